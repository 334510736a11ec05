#include "core/training/exact/HouseEdge.h"
#include "core/shared/TextFormat.h"

#include <cmath>
#include <cstdio>

#include "core/rules/HouseRulesOf.h"
#include "core/table/GameState.h"
#include "core/training/exact/ExactEngine.h"

namespace exact {

HouseRules RulesOfForm(const GameState& game, const HouseRulesForm& form)
{
    HouseRuleSettings settings = game.Rules;
    ApplyHouseRulesForm(settings, form);
    return HouseRulesOf(settings, game.Options.NumDecks);
}

double TablesEdge(const HouseRules& rules)
{
    // The face-up hole card changes only the edge of play that uses it, which costs the most to work out.
    HouseRules r = rules;
    r.HoleCardFaceUp = false;
    return ComputeExact(r).EdgeTables;
}

std::string HouseEdgeText(std::optional<double> edgePercent)
{
    const std::string caption = "House edge with basic strategy: ";
    if (!edgePercent) return caption + "\xE2\x80\xA6";
    double shown = std::round(*edgePercent * 100.0) / 100.0;
    if (shown == 0) shown = 0;  // no "-0.00"
    const std::string text = FixedPointText(shown, 2) + " %";
    return caption + text;
}

HouseRuleSettings CommonRules(const HouseRuleSettings& current)
{
    HouseRuleSettings r;  // every check clear
    r.SplitBase = current.SplitBase;
    r.DealerBlackJackAutoWin = current.DealerBlackJackAutoWin;
    r.DoubleDown = 1;   // "Any Value"
    r.NumSplits = 3;    // "Three"
    r.DealerPeeks = 2;  // "Under Ace and 10"
    r.Surrender = 1;    // "Never"
    r.DoubleDownAfterSplit = 1;
    r.DoubleDownSoft = 1;
    r.PlayerBlackJackAutoWin = 1;
    return r;
}

}  // namespace exact
