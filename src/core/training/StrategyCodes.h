#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/rules/HandClass.h"
#include "core/rules/StrategyCode.h"

struct GameState;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One entry of the editor's legend: the code's text, its caption and its colours.
struct StrategyCodeLook {
    const char* Code;
    const char* Caption;
    Rgb Cell;
    Rgb Text;
};

// The codes in the legend's order: "H", "S", "Dh", "Ds", "Ph", "Ps", "Rh", "Rs", "Rp".
const std::array<StrategyCodeLook, kStrategyCodeCount>& StrategyLegend();
// The look of a cell's text; a text that is none of the codes gets a grey cell.
const StrategyCodeLook& LookOf(const std::string& text);
bool IsStrategyCode(const std::string& text);

inline constexpr const char* kLegendNote = "Dh - Rs  If you can't Double Down, Split or Surrender then Hit or Stand";
// "Rp" has a third play, so the legend says it on a line of its own.
inline constexpr const char* kLegendNoteSurrenderSplit = "Rp  If you can't Surrender then Split, if you can't Split then Hit";

// What a cell a file left out shows (on the grey of a text that is no code).
inline constexpr const char* kMissingCellText = "?";
// The text a cell shows: "S" for an empty cell, "?" for one a file left out.
std::string ShownText(const StrategyCell& cell);
// One step through "S" "H" "Ds" "Dh" "Ph" "Ps" "Rh" "Rs", forward or backward;
// in the pair table "Rp" comes after "Rs" (only a pair can split after a refused surrender).
StrategyCode NextCode(StrategyCode shown, bool forward, StrategyTable table = StrategyTable::Hard);

// The table of a view, cells 1 to 100.
std::array<StrategyCell, 101>& StrategyCells(GameState& game, StrategyTable table);
const std::array<StrategyCell, 101>& StrategyCells(const GameState& game, StrategyTable table);
// The cell a classified hand is looked up in; an empty cell when it has none.
const StrategyCell& StrategyCellOf(const GameState& game, const HandClass& hand);

// Why a hand whose cell holds no code is not judged, for the player.
std::string NoPlayText(const HandClass& hand, const StrategyCell& cell);

// "Hard Totals", "Soft Totals", "Pairs".
const char* StrategyTitle(StrategyTable table);
// Row captions top to bottom: hard "17".."8", soft "AA", "AT", "A9".."A2", pairs "AA", "TT", "99".."22".
const char* StrategyRowCaption(StrategyTable table, int row);
// "2".."10", "A".
const char* StrategyColumnCaption(int column);
