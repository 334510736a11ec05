// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

class QCoreApplication;

// Installs the program's translations and Qt's own for the system's language
// (English, the source language, needs none). Returns the locale chosen.
QLocale InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
