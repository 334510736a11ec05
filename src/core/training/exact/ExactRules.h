#pragma once
#include "core/rules/HouseRules.h"

// The few rule questions the exact engine asks, in card values (Ace 1, ten-valued 10).
// Kept in one place so they can be answered by the rules module once it offers them.
namespace exact::rules {

inline int SoftTotal(int hard, bool hasAce) { return hasAce && hard + 10 <= 21 ? hard + 10 : hard; }

// The dealer draws while below 17, and on a soft 17 when he hits it.
inline bool DealerDraws(const HouseRules& r, int hard, bool hasAce)
{
    if (hard >= 21)
        return false;
    if (hasAce && hard + 10 >= 17 && hard + 10 <= 21)
        return hard + 10 == 17 && r.HitSoft17;
    return hard <= 16;
}

// Whether the dealer's hole card is checked for a blackjack before the player acts.
inline bool DealerPeeks(const HouseRules& r, int up)
{
    if (r.DealerNoHoleCard)
        return false;
    return up == 1 || (up == 10 && r.DealerPeeks == HouseRules::Peek::UnderAceAndTen);
}

// Doubling, in the order the table refuses it; draws to split Aces are judged by MayHitSplitAce.
inline bool MayDouble(const HouseRules& r, int hard, bool hasAce, int cards, bool afterSplit)
{
    if (r.DoubleDown == HouseRules::DoubleOn::NineToEleven && (hard < 9 || hard > 11))
        return false;
    if (r.DoubleDown == HouseRules::DoubleOn::TenOrEleven && hard != 10 && hard != 11)
        return false;
    if (!r.DoubleAnyNumber && cards >= 3)
        return false;
    if (!r.DoubleAfterSplit && afterSplit)
        return false;
    if (!r.DoubleSoft && hasAce)
        return false;
    return true;
}

// A hand made by splitting Aces takes more cards (beyond its second) only when the house allows it.
inline bool MayHitSplitAce(const HouseRules& r) { return r.DrawToSplitAce; }

// Hands a pair of this value may end in by splitting and resplitting. Split by index compares
// ranks, so ten-valued pairs (which the engine holds as one value) are not split then.
inline int MaxSplitHands(const HouseRules& r, int value)
{
    if (value == 10 && r.SplitBase == HouseRules::SplitBy::Index)
        return 1;
    int hands = r.NumSplits + 1;
    if (value == 1 && !r.ResplitAces)
        hands = 2;
    return hands;
}

inline bool MaySurrender(const HouseRules& r) { return r.Surrender; }

}  // namespace exact::rules
