#pragma once
#include "core/rules/HouseRules.h"
#include "core/settings/HouseRuleSettings.h"
#include "core/table/GameState.h"

// The house rules of the table state or of a settings record, which name them
// alike. A value outside a setting's range reads as the table has always
// tested it (any surrender but 1 allows it).
template <class Fields>
inline HouseRules HouseRulesOfFields(const Fields& g, int numDecks)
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

// The table's rules. Inline, so a caller builds only the rules it reads.
inline HouseRules HouseRulesOf(const GameState& g)
{
    HouseRules r = HouseRulesOfFields(g, g.NumDecks);
    r.ShuffleAt = g.ShuffleAt;
    return r;
}

// A settings record's rules for a number of decks (no shuffle point).
inline HouseRules HouseRulesOf(const HouseRuleSettings& rules, int numDecks) { return HouseRulesOfFields(rules, numDecks); }
