/*
 * Gathers the platform's folder locations through Qt and passes them, with the program's own
 * folder, to ChooseAppFolders, which decides the folders this run uses.
 */
#include "gui/shell/ProgramFolders.h"

#include <QCoreApplication>
#include <QStandardPaths>

AppFolders ChooseProgramFolders()
{
    // Every generic data location Qt reports, converted for the core.
    std::vector<std::string> system;
    for (const QString& s : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        system.push_back(s.toStdString());
    return ChooseAppFolders(QCoreApplication::applicationDirPath().toStdString(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(), system);
}
