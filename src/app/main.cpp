#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <stdexcept>

#include "core/shell/theGameShared.h"

#include "gui/shell/SingleInstance.h"
#include "gui/shell/TableApp.h"
#include "gui/shell/frmSplash.h"

namespace {

// The last net under every window: an error that a handler did not trap
// itself is reported with the object it was sent to, and the program goes on.
class GuardedApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override
    {
        try {
            return QApplication::notify(receiver, e);
        } catch (const std::exception& ex) {
            report(receiver, ex);
        } catch (...) {
            report(receiver, std::runtime_error("An unexpected error occurred."));
        }
        return true;
    }

private:
    static void report(QObject* receiver, const std::exception& ex)
    {
        QString where = receiver ? receiver->objectName() : QString();
        if (where.isEmpty() && receiver) where = QString::fromLatin1(receiver->metaObject()->className());
        QMessageBox::information(nullptr, QStringLiteral("Attention"),
                                 QString::fromStdString(ErrorReportText(where.toStdString(), ex)));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlora BlackJack"));

    // A second copy ends at once, without a word. A lock that can't be made
    // is no reason not to play: the game starts and says so once.
    SingleInstance instance;
    const SingleInstance::Outcome lock = instance.Acquire();
    if (lock == SingleInstance::Outcome::HeldByOther)
        return 0;

    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QApplication::processEvents();

    TableApp table;
    if (!table.Start(splash))
        return 1;
    if (lock == SingleInstance::Outcome::Unavailable)
        table.Game().ports.Dialog->Inform(instance.UnavailableText().toStdString(), "Attention");
    return QApplication::exec();
}
