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

// A money box as the player types into it. A separator is never dropped in
// silence: where it can't stand, the key is refused, the box says why beside
// it, and digits are refused too until Backspace takes the refused separator
// away (so "12,5" never becomes 125).
class AmountBoxFilter {
public:
    // The table limits: whole units only.
    static AmountBoxFilter WholeUnits() { return AmountBoxFilter(0, '.'); }
    // A balance or a stake: up to two decimals after the point, or after the
    // comma where the system writes decimals with one (systemDecimal ',').
    static AmountBoxFilter Cents(char systemDecimal) { return AmountBoxFilter(2, systemDecimal); }

    static constexpr const char* WholeUnitsNote = "whole units only";
    static constexpr const char* TwoDecimalsNote = "two decimals at most";
    static constexpr const char* PointNote = "decimals after a point";
    static constexpr const char* OneSeparatorNote = "one decimal point only";

    // The key to put into the box (0: none), as NumericKeyFilter answers.
    int Key(int keyCode, const std::string& text, int selStart, int selLength);
    // What the box says beside it now; empty when nothing.
    const std::string& Note() const { return note_; }

private:
    AmountBoxFilter(int decimals, char systemDecimal) : decimals_(decimals), systemDecimal_(systemDecimal) {}
    int decimals_;
    char systemDecimal_;
    bool blocked_ = false;
    std::string note_;
};

// The gambler name box: no leading space, capital first letters.
int NameKeyFilter(int keyCode, const std::string& text, int selStart, int selLength);

// Index of the first entry equal to text (letter case counts), -1 when none.
int SelectListEntry(const std::vector<std::string>& list, const std::string& text);
