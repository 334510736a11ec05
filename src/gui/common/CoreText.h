// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

// The core writes what it tells the player in English; this puts such a text
// in the player's language, with its numbers written as the player's system
// writes them. Every text of the core a window shows passes through here.
QString CoreText(std::string_view english);
