#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared/Currency.h"

struct GameState;
struct EventLog;

// An independent model of a round, written from the rules of the table. It is
// told what the player did and which cards came out of the shoe, plays the
// round forward itself and says what every settled hand must pay and count.
// It uses none of the table's totals, payouts or counters: hands are lists of
// ranks, money is whole ten-thousandths.
class Referee {
public:
    enum class Act { Hit, Stand, Double, Split, Surrender, Click, Other };
    struct Card { int rank; bool dealer; };  // rank 1 (Ace) .. 13 (King)
    struct Counters {
        long hands = 0, wins = 0, losses = 0, pushes = 0, blackjacks = 0, surrenders = 0;
        friend bool operator==(const Counters&, const Counters&) = default;
    };
    struct Expect {
        std::int64_t moneyChange = 0;  // ticks: what the player owns at the table
        Counters counted;              // raised this step (a surrender counts as a loss)
        bool inPlay = false;
        int currentHand = 0;           // 1-based, while in play
        int hands = 0;
        bool roundEnded = false;
        std::int64_t feltAfterRound = 0;  // ticks left on the felt when the round ended
        std::string error;                // a rule the table broke; empty when none
    };

    // One step. `felt` and `balance` as they were before it; `insure` is the
    // answer the player gives if insurance is offered.
    Expect Step(const GameState& rules, Act act, const std::vector<Card>& dealt, Currency felt, Currency balance, bool insure);
    // The player leaves in the middle of a round and accepts losing what is in play.
    Expect Leave();
    bool InPlay() const { return inPlay_; }

    // The cards a step dealt, read from the card library's log ("deal s card x y").
    static std::vector<Card> DealtIn(const EventLog& log);

    // Half of `ticks`, a half tick to even, as the table's money rounds.
    static std::int64_t HalfEven(std::int64_t ticks);

private:
    struct Hand { std::vector<int> ranks; std::int64_t stake = 0; bool settled = false; std::int64_t back = 0; };

    void Deal(const GameState& r, Currency felt, Currency balance, bool insure);
    void Hit(const GameState& r);
    void DoubleDown(const GameState& r, Currency balance);
    void Split(const GameState& r, Currency balance);
    void Surrender(const GameState& r);
    void DealerPlays(const GameState& r);
    void AfterLastHandSettled(const GameState& r);
    void EndRound();
    bool HitAllowed(const GameState& r) const;

    // Outcomes: what the hand gives back, and what it counts.
    void Lose(Hand& h);
    void Win(Hand& h, bool blackJack);
    void Push(Hand& h);

    int TakePlayer();
    int TakeDealer();

    static int Value(int rank) { return rank >= 10 ? 10 : rank; }
    static int Hard(const std::vector<int>& ranks);
    static bool HasAce(const std::vector<int>& ranks);
    static int Best(const std::vector<int>& ranks);
    static bool Natural(const std::vector<int>& ranks);

    std::vector<Hand> hands_;
    std::vector<int> dealer_;
    int cur_ = 0;
    bool inPlay_ = false;
    bool noHole_ = false;

    // Per step
    Expect e_;
    std::vector<int> playerQ_, dealerQ_;
    std::size_t pq_ = 0, dq_ = 0;
};
