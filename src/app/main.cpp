#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "core/shell/CommandLine.h"
#include "gui/shell/ProgramFolders.h"
#include "gui/shell/SingleInstance.h"
#include "gui/shell/TableApp.h"
#include "gui/shell/frmSplash.h"

int main(int argc, char* argv[])
{
    // --help and --version answer before any window system is touched.
    if (const auto answer = AnswerCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc))) {
        std::fputs(answer->Text.c_str(), stdout);
        return answer->ExitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlora BlackJack"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));

    // A second copy ends at once, without a word.
    SingleInstance instance;
    if (!instance.TryAcquire())
        return 0;

    const AppFolders folders = ChooseProgramFolders();
    if (!folders.Problem.empty())
        QMessageBox::information(nullptr, QStringLiteral("Attention"),
                                 QString::fromStdString(folders.Problem + "\nSettings and gamblers cannot be saved."));

    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QApplication::processEvents();

    TableApp table(QString::fromStdString(folders.Player), QString::fromStdString(folders.Ready));
    if (!table.Start(splash))
        return 1;
    return QApplication::exec();
}
