#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/rules/HandClass.h"

struct GameState;

// The action codes a strategy cell holds, and how the editor shows them.
namespace StrategyCodes {
inline constexpr const char* Stand = "S";
inline constexpr const char* Hit = "H";
inline constexpr const char* DoubleHit = "Dh";
inline constexpr const char* DoubleStand = "Ds";
inline constexpr const char* SplitHit = "Ph";
inline constexpr const char* SplitStand = "Ps";
inline constexpr const char* SurrenderHit = "Rh";
inline constexpr const char* SurrenderStand = "Rs";
} // namespace StrategyCodes

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One entry of the editor's legend: the code, its caption and its colours.
struct StrategyCodeLook {
    const char* Code;
    const char* Caption;
    Rgb Cell;
    Rgb Text;
};

// The eight codes in the legend's order: "H", "S", "Dh", "Ds", "Ph", "Ps", "Rh", "Rs".
const std::array<StrategyCodeLook, 8>& StrategyLegend();
// The look of a code; a code that is none of the eight gets a grey cell.
const StrategyCodeLook& LookOf(const std::string& code);
bool IsStrategyCode(const std::string& code);

inline constexpr const char* kLegendNote = "Dh - Rs  If you can't Double Down, Split or Surrender then Hit or Stand";

// The code a cell shows: "S" for an empty cell.
std::string ShownCode(const std::string& cell);
// One step through "S" "H" "Ds" "Dh" "Ph" "Ps" "Rh" "Rs", forward or backward;
// a code outside the cycle stays as it is.
std::string NextCode(const std::string& shown, bool forward);

// The table of a view, cells 1 to 100.
std::array<std::string, 101>& StrategyCells(GameState& game, StrategyTable table);
const std::array<std::string, 101>& StrategyCells(const GameState& game, StrategyTable table);
// The cell a classified hand is looked up in; empty text when it has none.
const std::string& StrategyCellOf(const GameState& game, const HandClass& hand);

// "Hard Totals", "Soft Totals", "Pairs".
const char* StrategyTitle(StrategyTable table);
// Row captions top to bottom: hard "17".."8", soft "AA", "AT", "A9".."A2", pairs "AA", "TT", "99".."22".
const char* StrategyRowCaption(StrategyTable table, int row);
// "2".."10", "A".
const char* StrategyColumnCaption(int column);
