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

// Where the play check looks a hand up: table 0 hard, 1 soft, 2 pairs, cell 1..100;
// table -1 for a hand it always hits without a lookup. pairValue: the value of two
// cards of equal value, else 0.
struct StrategyCell {
    int table = -1;
    int cell = 0;
};

inline StrategyCell CellOf(int hard, bool hasAce, int pairValue, int up)
{
    const int column = up == 1 ? 10 : up == 10 ? 9 : up - 1;
    auto at = [&](int table, int row) { return StrategyCell{table, (row - 1) * 10 + column}; };
    if (pairValue > 0)
        return at(2, pairValue == 1 ? 1 : 12 - pairValue);
    if (hasAce && hard + 10 <= 21) {
        const int soft = hard + 10;
        if (soft < 12) return {};
        return at(1, soft == 12 ? 1 : soft == 21 ? 2 : 23 - soft);
    }
    if (hard <= 8) return {};
    return at(0, hard >= 17 ? 1 : 18 - hard);
}

}  // namespace exact::rules
