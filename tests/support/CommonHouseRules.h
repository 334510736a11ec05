#pragma once
#include "core/rules/HouseRules.h"

// The common game without surrender: dealer stands on soft 17, double any two
// cards and after splits, split to four hands, no resplitting of or drawing to
// split Aces, peek under Ace and ten, blackjack 3 to 2 paid at once.
inline HouseRules CommonNoSurrender(int decks)
{
    HouseRules r;
    r.NumDecks = decks;
    r.DoubleAfterSplit = true;
    r.DoubleSoft = true;
    r.DealerPeeks = HouseRules::Peek::UnderAceAndTen;
    r.NumSplits = 3;
    r.Surrender = false;
    r.PlayerBlackJackAutoWin = true;
    return r;
}
