#include "core/rules/Rules.h"

#include <algorithm>

namespace {

// n / d to the nearest whole, a half to the even neighbour; d > 0.
std::int64_t divideHalfEven(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) { r += d; --q; }
    const std::int64_t twice = r * 2;
    if (twice > d || (twice == d && q % 2 != 0))
        ++q;
    return q;
}

} // namespace

bool DealerMustDraw(const HouseRules& r, int hard, int soft)
{
    if (hard >= 21)
        return false;
    // A soft 17 to 21 stands, but a soft 17 draws when the house hits it.
    if (soft >= 17 && hard <= 11)
        return soft == 17 && r.HitSoft17;
    return hard <= 16;
}

const char* RefusalText(Refusal why)
{
    switch (why) {
    case Refusal::None: return "";
    case Refusal::DoubleOnlyNineToEleven: return "House rules only allow Doubling Down on 9, 10 or 11.";
    case Refusal::DoubleOnlyTenOrEleven: return "House rules only allow Doubling Down on 10 or 11.";
    case Refusal::DoubleOnlyFirstTwoCards: return "House rules only allow Doubling Down on the first 2 cards.";
    case Refusal::DoubleNotAfterSplit: return "House rules do not allow Doubling Down after a Split.";
    case Refusal::DoubleNotSoft: return "House rules do not allow Doubling Down on Soft Hands.";
    case Refusal::DoubleNotOnSplitAce:
        return "Sorry, You can't Double Down because House Rules don't allow Drawing to a Split Ace.";
    case Refusal::SplitOnlyPairs: return "You can only split pairs.";
    case Refusal::SplitNoMoreHands: return "You can not split any more hands.";
    case Refusal::SplitNotEnoughMoney: return "Sorry, You don't have enough money to split this hand.";
    case Refusal::SplitNoResplitAces: return "Sorry, House Rules don't allow resplitting of Aces.";
    case Refusal::SurrenderNever: return "House Rules do not allow Surrendering.";
    case Refusal::SurrenderOnlyFirstTwoCards: return "Sorry, You can only Surrender on your first 2 cards.";
    case Refusal::NoDrawToSplitAce: return "Sorry, House Rules don't allow Drawing to a Split Ace.";
    }
    return "";
}

namespace {

bool fromSplitAces(const HouseRules& r, const HandFacts& h, int hands)
{
    return !r.DrawToSplitAce && hands >= 2 && h.Cards >= 2 && h.FirstIsAce;
}

} // namespace

Refusal MayDouble(const HouseRules& r, const HandFacts& h, int hands)
{
    if (r.DoubleDown == HouseRules::DoubleOn::NineToEleven && (h.Hard < 9 || h.Hard > 11))
        return Refusal::DoubleOnlyNineToEleven;
    if (r.DoubleDown == HouseRules::DoubleOn::TenOrEleven && h.Hard != 10 && h.Hard != 11)
        return Refusal::DoubleOnlyTenOrEleven;
    if (!r.DoubleAnyNumber && h.Cards >= 3)
        return Refusal::DoubleOnlyFirstTwoCards;
    if (!r.DoubleAfterSplit && hands >= 2)
        return Refusal::DoubleNotAfterSplit;
    // Any Ace makes the hand soft here, even one whose soft count passed 21.
    if (!r.DoubleSoft && h.Soft != 0)
        return Refusal::DoubleNotSoft;
    if (fromSplitAces(r, h, hands))
        return Refusal::DoubleNotOnSplitAce;
    return Refusal::None;
}

bool IsSplitPair(const HouseRules& r, const HandFacts& h)
{
    if (h.Cards < 2)
        return false;
    if (r.SplitBase == HouseRules::SplitBy::Index)
        return h.FirstRank == h.SecondRank;
    return h.FirstValue == h.SecondValue;
}

Refusal MaySplit(const HouseRules& r, const HandFacts& h, int hands, int handIndex, Currency balance, Currency bet)
{
    if (!IsSplitPair(r, h))
        return Refusal::SplitOnlyPairs;
    if (hands > r.NumSplits)
        return Refusal::SplitNoMoreHands;
    if (balance < bet)
        return Refusal::SplitNotEnoughMoney;
    // Only hands made by a split count as resplitting.
    if (!r.ResplitAces && handIndex > 1 && h.FirstIsAce)
        return Refusal::SplitNoResplitAces;
    return Refusal::None;
}

Refusal MaySurrender(const HouseRules& r, int hands, int firstHandCards)
{
    if (hands > 1 || firstHandCards > 2)
        return Refusal::SurrenderOnlyFirstTwoCards;
    if (!r.Surrender)
        return Refusal::SurrenderNever;
    return Refusal::None;
}

Refusal MayHit(const HouseRules& r, const HandFacts& h, int hands)
{
    return fromSplitAces(r, h, hands) ? Refusal::NoDrawToSplitAce : Refusal::None;
}

Currency BlackJackReturn(const HouseRules& r, Currency bet)
{
    if (r.BlackJackPaysDen <= 0 || r.BlackJackPaysNum < 0)
        return bet.Times2_5();  // a broken ratio pays the usual three to two
    const std::int64_t den = r.BlackJackPaysDen;
    return Currency::FromTicks(divideHalfEven(bet.Times(r.BlackJackPaysNum + den).Ticks(), den));
}

Settlement Settle(const HouseRules& r, const HandFacts& h, int hands, int dealerTotal, Currency bet)
{
    Settlement s;
    if (IsBust(h)) {
        s.Result = Outcome::PlayerBusts;
        return s;
    }
    const int P = BestTotal(h);
    // Only the hand dealt can be a blackjack; after a split a two-card 21 is 21.
    const bool blackJack = P == 21 && hands == 1 && h.Cards == 2;
    if (dealerTotal > 21 || P > dealerTotal) {
        s.Result = dealerTotal > 21 ? Outcome::DealerBusts : Outcome::PlayerWins;
        s.BlackJackPaid = blackJack;
        s.Returned = blackJack ? BlackJackReturn(r, bet) : WinReturn(bet);
    } else if (P < dealerTotal || r.PlayerLosesTie) {
        s.Result = Outcome::DealerWins;
    } else {
        s.Result = Outcome::Push;
        s.Returned = bet;
    }
    return s;
}

Currency InsuranceCost(Currency bet, Currency balance) { return std::min(bet.Half(), balance); }

Currency DoubleStake(Currency bet, Currency balance)
{
    return bet > balance ? std::max(balance, Currency()) : bet;
}

Settlement SettleAgainstDealerBlackJack(const HouseRules& r, const HandFacts& h, Currency bet)
{
    Settlement s;
    s.Result = Outcome::DealerWins;
    if (IsBlackJack(h) && !r.PlayerLosesTie) {
        s.Result = Outcome::Push;
        s.Returned = bet;
    }
    return s;
}
