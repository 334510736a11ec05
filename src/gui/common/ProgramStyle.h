// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// The system's style, with one picture of our own: the menu bar's button for
// menus that do not fit. The style's own is a picture file, and reading the
// first picture file loads every picture format Qt has (a dozen libraries)
// before the table can show; the table's menus always fit.
void InstallProgramStyle(QApplication& app);
