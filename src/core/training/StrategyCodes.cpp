#include "core/training/StrategyCodes.h"

#include <stdexcept>

#include "core/table/GameState.h"

namespace {

using C = StrategyCode;
const std::array<StrategyCodeLook, kStrategyCodeCount> kLegend{{
    {CodeText(C::Hit), "Hit", {0, 192, 0}, {255, 255, 255}},
    {CodeText(C::Stand), "Stand", {255, 0, 0}, {255, 255, 255}},
    {CodeText(C::DoubleHit), "Double/Hit", {0, 0, 255}, {255, 255, 255}},
    {CodeText(C::DoubleStand), "Double/Stand", {0, 0, 128}, {255, 255, 255}},
    {CodeText(C::SplitHit), "Split Pair/Hit", {255, 255, 0}, {0, 0, 0}},
    {CodeText(C::SplitStand), "Split Pair/Stand", {192, 192, 0}, {0, 0, 0}},
    {CodeText(C::SurrenderHit), "Surrender/Hit", {255, 192, 255}, {0, 0, 0}},
    {CodeText(C::SurrenderStand), "Surrender/Stand", {255, 128, 255}, {0, 0, 0}},
    // Between the surrenders' pink and the splits' yellow.
    {CodeText(C::SurrenderSplit), "Surrender/Split Pair", {255, 176, 96}, {0, 0, 0}},
}};

// A code read from a file that the editor does not know.
const StrategyCodeLook kUnknown{"", "", {192, 192, 192}, {0, 0, 0}};

const StrategyCode kCycle[9] = {C::Stand,     C::Hit,        C::DoubleStand,    C::DoubleHit,     C::SplitHit,
                               C::SplitStand, C::SurrenderHit, C::SurrenderStand, C::SurrenderSplit};

const char* const kRowCaptions[3][10] = {
    {"17", "16", "15", "14", "13", "12", "11", "10", "9", "8"},
    {"AA", "AT", "A9", "A8", "A7", "A6", "A5", "A4", "A3", "A2"},
    {"AA", "TT", "99", "88", "77", "66", "55", "44", "33", "22"},
};

const char* const kColumnCaptions[10] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};

} // namespace

const std::array<StrategyCodeLook, kStrategyCodeCount>& StrategyLegend() { return kLegend; }

const StrategyCodeLook& LookOf(const std::string& text)
{
    for (const auto& l : kLegend)
        if (text == l.Code) return l;
    return kUnknown;
}

bool IsStrategyCode(const std::string& text) { return CodeOfText(text).has_value(); }

std::string ShownText(const StrategyCell& cell)
{
    if (cell.IsMissing()) return kMissingCellText;
    return cell.Empty() ? std::string(CodeText(StrategyCode::Stand)) : cell.Text();
}

StrategyCode NextCode(StrategyCode shown, bool forward, StrategyTable table)
{
    const int n = table == StrategyTable::Pair ? 9 : 8;
    for (int i = 0; i < n; ++i)
        if (shown == kCycle[i]) return kCycle[(i + (forward ? 1 : n - 1)) % n];
    // "Rp" outside the pair table (from a file) steps on as "Rs" would.
    if (shown == C::SurrenderSplit) return forward ? C::Stand : C::SurrenderStand;
    return shown;
}

std::array<StrategyCell, 101>& StrategyCells(GameState& game, StrategyTable table)
{
    switch (table) {
    case StrategyTable::Hard: return game.Training.HardStrategy;
    case StrategyTable::Soft: return game.Training.SoftStrategy;
    case StrategyTable::Pair: return game.Training.PairStrategy;
    }
    throw std::invalid_argument("There is no such strategy table.");
}

const std::array<StrategyCell, 101>& StrategyCells(const GameState& game, StrategyTable table)
{
    return StrategyCells(const_cast<GameState&>(game), table);
}

const char* StrategyTitle(StrategyTable table)
{
    switch (table) {
    case StrategyTable::Hard: return "Hard Totals";
    case StrategyTable::Soft: return "Soft Totals";
    case StrategyTable::Pair: return "Pairs";
    }
    return "";
}

const char* StrategyRowCaption(StrategyTable table, int row)
{
    if (row < 1 || row > 10) return "";
    return kRowCaptions[static_cast<int>(table)][row - 1];
}

const char* StrategyColumnCaption(int column) { return column >= 1 && column <= 10 ? kColumnCaptions[column - 1] : ""; }

const StrategyCell& StrategyCellOf(const GameState& game, const HandClass& hand)
{
    static const StrategyCell none;
    if (!hand.HasCell() || hand.Cell > 100) return none;
    return StrategyCells(game, hand.Table)[static_cast<std::size_t>(hand.Cell)];
}

std::string NoPlayText(const HandClass& hand, const StrategyCell& cell)
{
    const int row = (hand.Cell - 1) / 10 + 1, column = (hand.Cell - 1) % 10 + 1;
    const std::string what = cell.IsMissing() || cell.Empty() ? std::string("has no play")
                                                              : "holds \"" + cell.Text() + "\", which is no play";
    return std::string("The strategy's cell for ") + StrategyRowCaption(hand.Table, row) + " against " +
           StrategyColumnCaption(column) + " (" + StrategyTitle(hand.Table) + ") " + what +
           ", so this play is not checked. Set the cell in the strategy editor.";
}
