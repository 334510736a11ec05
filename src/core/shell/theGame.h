#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/shared/TextFormat.h"

// Shared procedures of the table that need no window: file names, number
// text and the key filters of the text boxes, as pure functions.

// Key codes as the text boxes deliver them: a character's code point, 8 for
// backspace, 22 for Ctrl+V. The result replaces the key; 0 drops it.
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyPaste = 22;

// A number box: digits, a sign at the very start, one "." where decimals are
// allowed (and no more decimals than maxDecimals), backspace and paste.
// selStart and selLength are in characters.
int NumericKeyFilter(int keyCode, const std::string& text, int selStart, int selLength,
                     bool decimalsAllowed, std::optional<int> maxDecimals = std::nullopt);

// The gambler name box: no leading space, capital first letters.
int NameKeyFilter(int keyCode, const std::string& text, int selStart, int selLength);

// Index of the first entry equal to text (letter case counts), -1 when none.
int SelectListEntry(const std::vector<std::string>& list, const std::string& text);
