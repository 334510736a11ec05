#include <QApplication>

#include "gui/shell/SingleInstance.h"
#include "gui/shell/TableApp.h"
#include "gui/shell/frmSplash.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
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
