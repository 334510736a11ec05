#pragma once
#include <optional>
#include <string>
#include <string_view>

// Texts of file names and numbers as the windows show them, and whether a
// file is there; functions that every core folder may use.

// True only for a regular file; a blank path (spaces and tabs) or any error
// gives false.
bool FileExists(const std::string& path);

// The text after the last "\" or "/" (one in the first position does not
// count), after trailing spaces and one trailing NUL are removed.
std::string FileNameFromPath(const std::string& path);

// A figure as a player reads it. 0 gives "0"; otherwise rounded to the
// decimals with a 0 before the point, no point without decimals:
// (0.5, 2) -> "0.50", (-0.25, 2) -> "-0.25", (3, 0) -> "3".
std::string FormatDecimal(double value, int decimals);

// Plain fixed-point text with exactly the given decimals, halves rounded away
// from zero on the shortest decimal form of the value: (45.665, 2) -> "45.67".
std::string RoundedDecimalText(double value, int decimals);

// printf's "%.*f" and "%.*g" with a point whatever locale the program runs
// in (a GUI sets the system's, where "%.1f" may write "0,5"): for files and
// for texts a window puts in the player's format itself.
std::string FixedPointText(double value, int decimals);
std::string GeneralNumberText(double value, int significantDigits);

// A number written with a point ("0.5", "-3", "1e-05", "+2"), read alike
// under every locale; nothing unless the whole text is one.
std::optional<double> ParsePointNumber(std::string_view text);
