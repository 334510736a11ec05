#pragma once
#include <cstdint>

#include "core/cards/cHand.h"
#include "core/rules/HouseRules.h"
#include "core/shared/Currency.h"

// The rules of blackjack as pure functions of plain values. The table, the
// play check, the drills, the strategy engine and the simulator all ask here,
// so a hand is judged the same way everywhere. Nothing here allocates.

// What the rules need to know of a hand.
struct HandFacts {
    int Hard = 0;          // Aces as 1
    int Soft = 0;          // the first Ace as 11; 0 without an Ace
    int Cards = 0;
    bool FirstIsAce = false;
    int FirstValue = 0;    // 1 for an Ace, 10 for tens and faces
    int SecondValue = 0;
    int FirstRank = 0;     // 1 Ace .. 13 King
    int SecondRank = 0;
};

inline HandFacts FactsOf(const cHand& h)
{
    HandFacts f;
    f.Hard = h.HardTotal();
    f.Soft = h.SoftTotal();
    f.Cards = h.Count();
    if (f.Cards >= 1) {
        const cCard& c = *h.Item(1);
        f.FirstIsAce = h.HasAce() && c.IsAce();
        f.FirstValue = c.Value();
        f.FirstRank = c.FaceValue();
    }
    if (f.Cards >= 2) {
        const cCard& c = *h.Item(2);
        f.SecondValue = c.Value();
        f.SecondRank = c.FaceValue();
    }
    return f;
}

// The soft total when it does not pass 21 and beats the hard one, else the hard total.
constexpr int BestTotal(int hard, int soft) { return (hard < soft && soft < 22) ? soft : hard; }
constexpr int BestTotal(const HandFacts& h) { return BestTotal(h.Hard, h.Soft); }

constexpr bool IsBust(const HandFacts& h) { return h.Hard > 21; }

// A hard 21 ends the hand's turn; a soft 21 plays on until the player stands.
constexpr bool HandDoneAt21(const HandFacts& h) { return h.Hard == 21; }

// Two cards making 21.
constexpr bool IsBlackJack(const HandFacts& h) { return h.Cards == 2 && h.Soft == 21; }

// Whether the dealer takes another card to this hand.
bool DealerMustDraw(const HouseRules& r, int hard, int soft);

// Why the table refuses an action; None lets it go ahead. The table checks in
// the order the values are listed for each action.
enum class Refusal : std::uint8_t {
    None,
    // Double down
    DoubleOnlyNineToEleven,
    DoubleOnlyTenOrEleven,
    DoubleOnlyFirstTwoCards,
    DoubleNotAfterSplit,
    DoubleNotSoft,
    DoubleNotOnSplitAce,
    // Split
    SplitOnlyPairs,
    SplitNoMoreHands,
    SplitNotEnoughMoney,
    SplitNoResplitAces,
    // Surrender
    SurrenderNever,
    SurrenderOnlyFirstTwoCards,
    // Hit
    NoDrawToSplitAce,
};

// The sentence the table speaks for a refusal; empty for None.
const char* RefusalText(Refusal why);

// `hands` is the number of hands in the round (2 or more after a split).
Refusal MayDouble(const HouseRules& r, const HandFacts& h, int hands);
// `handIndex` is the hand's place in the round, 1 for the hand dealt.
Refusal MaySplit(const HouseRules& r, const HandFacts& h, int hands, int handIndex, Currency balance, Currency bet);
// `firstHandCards`: cards in the hand dealt.
Refusal MaySurrender(const HouseRules& r, int hands, int firstHandCards);
// Another card to a hand that came from a split of Aces.
Refusal MayHit(const HouseRules& r, const HandFacts& h, int hands);

// Whether two cards make a pair for splitting under the house rules.
bool IsSplitPair(const HouseRules& r, const HandFacts& h);

// A hand that reaches six cards wins at once, whatever its total.
constexpr bool SixCardWins(const HouseRules& r, const HandFacts& h) { return r.SixCardWin && h.Cards == 6; }

// The dealer looks for a blackjack under a ten-valued up card at the deal.
constexpr bool PeeksUnderTen(const HouseRules& r) { return r.DealerPeeks == HouseRules::Peek::UnderAceAndTen; }

enum class Outcome : std::uint8_t { PlayerBusts, DealerBusts, DealerWins, Push, PlayerWins };

struct Settlement {
    Outcome Result = Outcome::Push;
    bool BlackJackPaid = false;
    // What lies on the felt for the hand afterwards: stake and winnings, the
    // stake alone on a push, nothing on a loss.
    Currency Returned;
};

// A hand at the dealer's settlement; `hands` in the round, `dealerTotal` the dealer's best total.
Settlement Settle(const HouseRules& r, const HandFacts& h, int hands, int dealerTotal, Currency bet);

// The hand dealt against a dealer's blackjack found at the deal: a blackjack
// pushes (or loses when the player loses ties), anything else loses.
Settlement SettleAgainstDealerBlackJack(const HouseRules& r, const HandFacts& h, Currency bet);

// Stake plus what a blackjack pays on it, a half tick rounded to even.
Currency BlackJackReturn(const HouseRules& r, Currency bet);
// Stake plus even money.
inline Currency WinReturn(Currency bet) { return bet.Times2(); }

// Insurance costs half the bet, or what the balance still holds.
Currency InsuranceCost(Currency bet, Currency balance);
// Insurance pays two to one: a won insurance gives back three times its stake.
inline Currency InsuranceReturn(Currency stake) { return stake.Times(3); }
// A double down adds the bet again, or what the balance still holds.
Currency DoubleStake(Currency bet, Currency balance);
// A surrender keeps half the bet.
inline Currency SurrenderKeeps(Currency bet) { return bet.Half(); }
