#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <stdexcept>

#include "core/shell/theGameShared.h"
#include <cstdio>

#include "core/shell/CommandLine.h"
#include "gui/common/ArtAhead.h"
#include "gui/common/CoreText.h"
#include "gui/common/ProgramStyle.h"
#include "gui/shell/ProgramFolders.h"
#include "gui/shell/SingleInstance.h"
#include "gui/shell/TableApp.h"
#include "gui/shell/Translations.h"
#include "gui/shell/frmMain.h"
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
        QMessageBox::information(nullptr, QCoreApplication::translate("main", "Attention"),
                                 CoreText(ErrorReportText(where.toStdString(), ex)));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // --help, --version and usage errors answer before any window system is touched.
    if (const auto answer = AnswerCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc))) {
        std::FILE* out = answer->ToStandardError ? stderr : stdout;
        std::fputs(answer->Text.c_str(), out);
        const bool written = std::fflush(out) == 0 && !std::ferror(out);
        return written || answer->ExitCode != 0 ? answer->ExitCode : 1;
    }

    // The fonts' set-up and the table's pictures go to another thread.
    ArtAhead::Begin();
    GuardedApplication app(argc, argv);
    const ArtAhead::EndOnLeaving endArtAhead;
    QApplication::setApplicationName(QStringLiteral("Tavlora BlackJack"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    InstallProgramStyle(app);
    InstallTranslations(app);

    // A second copy ends at once, without a word, after asking the first to
    // show its window. A lock that can't be made is no reason not to play:
    // the game starts and says so once.
    SingleInstance instance;
    const SingleInstance::Outcome lock = instance.Acquire();
    if (lock == SingleInstance::Outcome::HeldByOther) {
        SingleInstance::AskToShow(SingleInstance::DefaultLockPath(), 2000, qgetenv("XDG_ACTIVATION_TOKEN"));
        return 0;
    }
    // A second copy paints nothing.
    frmMain::PaintFirstPicturesAhead();
    // Requests that come while the table is being made find no window yet:
    // it is about to show anyway.
    TableApp* running = nullptr;
    instance.Listen([&running](const QByteArray& token) { if (running) running->ShowWindow(token); });

    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);

    const AppFolders folders = ChooseProgramFolders();
    if (!folders.Problem.empty())
        QMessageBox::information(nullptr, QCoreApplication::translate("main", "Attention"),
                                 QCoreApplication::translate("main", "%1\nSettings and gamblers cannot be saved.")
                                     .arg(CoreText(folders.Problem)));

    splash->show();
    QApplication::processEvents();

    TableApp table(QString::fromStdString(folders.Player), QString::fromStdString(folders.Ready));
    if (!table.Start(splash))
        return 1;
    running = &table;
    if (lock == SingleInstance::Outcome::Unavailable)
        table.Game().ports.Dialog->Inform(instance.UnavailableText().toStdString(),
                                         QCoreApplication::translate("main", "Attention").toStdString());
    return QApplication::exec();
}
