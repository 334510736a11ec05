#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/HouseRules.h"
#include "core/shared/Currency.h"

// The player's history: the table reports each settled round, the drills each
// answer and the flash cards each count check. The history is never needed to
// play; a null port (tests, simulations, no store) records nothing.

// Whose history a record goes to. House money is kept under "House", apart
// from every gambler (a gambler may be named "House" too); a gambler whose
// file is refused records nothing.
struct HistoryPlayer {
    enum class Kind : std::uint8_t { House, Gambler, Refused };
    Kind Who = Kind::House;
    std::string Name;  // the gambler's name as the settings file holds it

    static HistoryPlayer House() { return {Kind::House, {}}; }
    static HistoryPlayer Gambler(std::string name) { return {Kind::Gambler, std::move(name)}; }
    static HistoryPlayer Refused() { return {Kind::Refused, {}}; }
    bool Records() const { return Who != Kind::Refused; }
    friend bool operator==(const HistoryPlayer&, const HistoryPlayer&) = default;
};

// How one player hand ended.
enum class HandResult : std::uint8_t { Win, BlackJack, Push, Loss, Bust, Surrender };

struct HistoryHand {
    std::vector<int> Cards;   // ranks in the order dealt: 1 Ace, 2..10, 11 Jack, 12 Queen, 13 King
    std::string Actions;      // the actions taken in order, each "H", "S", "D", "P" or "R": "HHS"
    HandResult Result = HandResult::Push;
    Currency Net;             // what the hand won (+) or lost (-)
};

// A play the check judged wrong.
struct HistoryMistake {
    int Hand = 0;             // index into the round's hands
    std::string HandClass;    // the strategy cell, as the drills key it: "H12v10", "S18v1", "P8v10"
    char Played = 'S';        // "H", "S", "D", "P" or "R"
    std::string RightPlay;    // the resolved code: "H", "S", "D", "P" or "R"
    // What the play would have cost against the best play, from the exact
    // values; none when it was not worked out.
    std::optional<Currency> Cost;
};

// The money a wrong play costs: percent of the hand's bet (as the play check
// works it out), to the ten-thousandth; none for a negative percent (not known).
inline std::optional<Currency> CostOfPlay(Currency bet, double percent)
{
    if (!(percent >= 0)) return std::nullopt;
    return Currency::FromTicks(std::llround(static_cast<double>(bet.Ticks()) * percent / 100.0));
}

struct RoundRecord {
    HouseRules Rules;                 // the rules in force
    Currency Bet;                     // the bet the round was dealt on
    std::vector<int> DealerCards;     // ranks, as HistoryHand::Cards
    std::vector<HistoryHand> Hands;   // one per player hand, in order of play
    Currency Insurance;               // the insurance bet taken; 0 without
    Currency Net;                     // the round's result, insurance included
    Currency Balance;                 // the bankroll after the round (house money: the table balance)
    // The counts as the bet was placed; none while counting is off.
    std::optional<int> RunningCount;
    std::optional<int> TrueCountTenths;   // the true count in tenths: 13 for 1.3
    std::vector<HistoryMistake> Mistakes;
};

struct DrillRecord {
    std::string Mode;         // the drill's style: "Ordered", "Random", "All hands", "Weak spots", "Index plays"
    std::string HandClass;    // as in HistoryMistake
    int First = 0, Second = 0, Up = 0;   // card values, 1 Ace .. 10
    char Answer = 'S';        // the button pressed: "H", "S", "D", "P", "R"
    std::string RightPlay;    // the resolved code the check expected
    bool Right = false;
    std::int64_t Milliseconds = 0;   // from the deal to the answer
};

struct CountCheckRecord {
    int Cards = 0;            // cards flipped in the run
    int Answer = 0;           // the running count the player gave
    int Expected = 0;
    // With the true count asked: both in tenths.
    std::optional<int> TrueAnswerTenths;
    std::optional<int> TrueExpectedTenths;
    bool Right = false;
    std::int64_t Milliseconds = 0;   // from the run's first flip to the answer
};

class HistoryPort {
public:
    virtual ~HistoryPort() = default;
    // The player the next records belong to, until told otherwise.
    virtual void SetPlayer(const HistoryPlayer& player) = 0;
    virtual void RoundSettled(const RoundRecord& round) = 0;
    virtual void DrillAnswered(const DrillRecord& answer) = 0;
    virtual void CountChecked(const CountCheckRecord& check) = 0;
};

class NullHistory final : public HistoryPort {
public:
    void SetPlayer(const HistoryPlayer&) override {}
    void RoundSettled(const RoundRecord&) override {}
    void DrillAnswered(const DrillRecord&) override {}
    void CountChecked(const CountCheckRecord&) override {}
};
