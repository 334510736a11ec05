#include <QApplication>

#include "gui/shell/SingleInstance.h"
#include "gui/shell/TableApp.h"
#include "gui/shell/frmSplash.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlora BlackJack"));

    // A second copy ends at once, without a word.
    SingleInstance instance;
    if (!instance.TryAcquire())
        return 0;

    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QApplication::processEvents();

    TableApp table;
    if (!table.Start(splash))
        return 1;
    return QApplication::exec();
}
