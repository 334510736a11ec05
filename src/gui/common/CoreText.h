// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

// The core writes what it tells the player in English; this puts such a text
// in the player's language, with its numbers written as the player's system
// writes them. Every text of the core a window shows passes through here.
QString CoreText(std::string_view english);

// The parts of a core text that the catalogue of the core's phrases does not
// know (they would stay English); empty when all of it is translated.
QStringList CoreTextUnknownParts(std::string_view english);

// Told once the program's translations are installed: true when none of them
// was (the player reads English, the core's own language). Until told, every
// text goes through the catalogue.
void SetCoreTextsInSourceLanguage(bool source);
