// The print module: the system's print dialog and printer with Qt Print
// Support. Built as a module of its own (see Modules.h), not into the program.
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/common/PrintModule.h"

class QtPrintModule final : public QObject, public PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVLORA_PRINT_MODULE_IID)
    Q_INTERFACES(PrintModule)
public:
    void Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& print) override
    {
        QPrinter printer;
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() == QDialog::Accepted)
            print(printer);
    }
};

#include "QtPrintModule.moc"
