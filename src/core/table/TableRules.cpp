#include "core/table/TableRules.h"

#include "core/table/GameState.h"

namespace {

// The table state and a settings record name the rules alike.
template <class Fields>
HouseRules rulesOf(const Fields& g, int numDecks)
{
    HouseRules r;
    r.NumDecks = numDecks;
    r.SplitBase = g.SplitBase == 2 ? HouseRules::SplitBy::Index : HouseRules::SplitBy::Value;
    r.NumSplits = g.NumSplits;
    r.DoubleDown = g.DoubleDown == 2   ? HouseRules::DoubleOn::NineToEleven
                   : g.DoubleDown == 3 ? HouseRules::DoubleOn::TenOrEleven
                                       : HouseRules::DoubleOn::AnyTotal;
    r.DealerPeeks = g.DealerPeeks == 2 ? HouseRules::Peek::UnderAceAndTen : HouseRules::Peek::UnderAce;
    r.Surrender = g.Surrender != 1;
    // The refusals test these for 0, so any other value allows.
    r.DoubleAfterSplit = g.DoubleDownAfterSplit != 0;
    r.DoubleSoft = g.DoubleDownSoft != 0;
    r.DoubleAnyNumber = g.DoubleDownAnyNumber != 0;
    r.ResplitAces = g.ResplitAces != 0;
    r.DrawToSplitAce = g.DrawToSplitAce != 0;
    r.HitSoft17 = g.HitSoft17 == 1;
    r.SixCardWin = g.SixCardPlayerWin == 1;
    r.PlayerLosesTie = g.PlayerLosesTie == 1;
    r.PlayerBlackJackAutoWin = g.PlayerBlackJackAutoWin == 1;
    r.DealerNoHoleCard = g.DealerNoHoleCard == 1;
    r.HoleCardFaceUp = g.DealHoleCardFaceUp == 1;
    r.DealerBlackJackAutoWin = g.DealerBlackJackAutoWin == 1;
    return r;
}

} // namespace

HouseRules HouseRulesOf(const GameState& g)
{
    HouseRules r = rulesOf(g, g.NumDecks);
    r.ShuffleAt = g.ShuffleAt;
    return r;
}

HouseRules HouseRulesOf(const HouseRuleSettings& rules, int numDecks) { return rulesOf(rules, numDecks); }
