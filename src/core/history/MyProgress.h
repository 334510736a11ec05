#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/history/HistorySeries.h"
#include "core/table/HistoryPort.h"

struct GameState;
class DrillWeakSpots;

// The "My Progress" window's model: whose history it shows, the series it
// draws (worked out by HistorySeries, read from a store opened for the
// purpose, off the window thread), and its export and clearing.
namespace MyProgress {

namespace Text {
inline constexpr const char* Caption = "My Progress";
inline constexpr const char* Heading = "How am I doing? Every round, drill answer and count check you make is kept here...";
inline constexpr const char* BankrollTitle = "Is my bankroll growing?";
inline constexpr const char* DaysTitle = "How did each day go?";
inline constexpr const char* MistakesTitle = "Am I making fewer mistakes?";
inline constexpr const char* CostliestTitle = "Which mistakes cost me most?";
inline constexpr const char* DrillAccuracyTitle = "Am I getting the drills right?";
inline constexpr const char* DrillSpeedTitle = "Am I answering the drills faster?";
inline constexpr const char* CountAccuracyTitle = "Is my count right?";
inline constexpr const char* CountSpeedTitle = "Am I counting faster?";
inline constexpr const char* House = "House";
inline constexpr const char* ClearQuestion =
    "Clear the whole history of %s?\nEvery round, drill answer and count check kept for this player is deleted; "
    "the money in the gambler's file stays.";
inline constexpr const char* Off = "History is off";
}  // namespace Text

// The player the table plays for now: the current gambler of the settings
// file, or house money when there is none.
HistoryPlayer CurrentPlayer(const GameState& game);

// "Ann", or "House" for house money.
std::string PlayerName(const HistoryPlayer& player);

struct Choice {
    HistoryPlayer Player;
    std::string Label;  // "Ann (playing now)", "House"
    friend bool operator==(const Choice&, const Choice&) = default;
};
// The chooser: the player at the table first (with or without a history),
// then house money, then every gambler with anything kept, as the store lists them.
std::vector<Choice> Choices(const HistoryPlayer& current, const std::vector<HistoryPlayer>& withHistory);

struct Data {
    HistoryPlayer Player;
    bool Off = false;           // the store could not be used
    std::string Problem;        // why, as the store reported it
    std::vector<HistoryPlayer> Players;  // with anything kept
    bool Kept = false;          // this player has anything kept
    // The first chart, read first.
    std::vector<HistorySeries::BankrollPoint> Rounds;
    // The others, once Complete.
    bool Complete = false;
    std::vector<HistorySeries::BankrollDay> Days;
    std::vector<HistorySeries::DayResult> Results;
    std::vector<HistorySeries::MistakeCostPoint> Mistakes;
    std::vector<HistorySeries::ClassMistakes> Costliest;
    std::vector<HistorySeries::DrillDay> Drills;
    std::vector<HistorySeries::CountDay> Counts;
};

// Opens the store in the folder (made when missing) and reads the players
// and the bankroll over rounds.
Data LoadFirst(const std::string& folder, const HistoryPlayer& player);
// Reads every other series into what LoadFirst gave.
Data LoadRest(const std::string& folder, Data first);

// "12,345 rounds on 23 days, 456 drill answers and 78 count checks kept." (once Complete).
std::string Summary(const Data& data);

// "H16v10" -> "Hard 16 v 10", "S18v1" -> "Soft 18 v A", "P8v10" -> "8,8 v 10"; anything else as it is.
std::string HandClassText(const std::string& handClass);

// "2024-03-05" for days since 1970-01-01.
std::string DayText(std::int32_t day);

// Writes the player's history as CSV to path through a temporary file beside
// it, renamed over it when whole: a failure leaves no half file and the old
// file as it was. Empty on success, else why.
std::string Export(const std::string& folder, const HistoryPlayer& player, const std::string& path);

// Deletes everything kept for the player. Empty on success, else why.
std::string Clear(const std::string& folder, const HistoryPlayer& player);

// Asked after a gambler's deletion was confirmed: yes clears his history too.
inline constexpr const char* DeleteHistoryQuestion =
    "Delete the history of %s too?\nEvery round, drill answer and count check kept for this gambler is deleted.";
std::string DeleteHistoryQuestionFor(const std::string& gambler);

// The weak-spots drill's weights from the player's history (the table's
// mistakes and the drills' answers); nothing when the store can't be read.
void WeighWeakSpots(const std::string& folder, const HistoryPlayer& player, DrillWeakSpots& spots);

}  // namespace MyProgress
