#pragma once
#include "core/shell/AppFolders.h"

// The folders of this run: the program's folder, the user's application data
// folder and the system's data folders, as the platform names them. Call
// after the application name is set.
AppFolders ChooseProgramFolders();
