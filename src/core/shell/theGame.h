#pragma once
#include <optional>
#include <string>
#include <vector>

// Shared procedures of the table that need no window: file names, number
// text and the key filters of the text boxes, as pure functions.

// The text after the last "\" or "/" (one in the first position does not
// count), after trailing spaces and one trailing NUL are removed.
std::string FileNameFromPath(const std::string& path);

// True only for a regular file; a blank path or any error gives false.
bool FileExists(const std::string& path);

// 0 gives "0"; otherwise rounded to the decimals, no 0 before the point, no
// point without decimals: (0.5, 2) -> ".50", (-0.25, 2) -> "-.25", (3, 0) -> "3".
std::string FormatDecimal(double value, int decimals);

// Plain fixed-point text with exactly the given decimals, halves rounded away
// from zero on the shortest decimal form of the value: (45.665, 2) -> "45.67".
std::string RoundedDecimalText(double value, int decimals);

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
