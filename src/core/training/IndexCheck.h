#pragma once
#include <optional>
#include <vector>
#include <string>

#include "core/rules/HandClass.h"
#include "core/rules/PlayerAction.h"
#include "core/training/DrillSession.h"
#include "core/training/IndexFile.h"
#include "core/training/exact/IndexPlays.h"

struct GameState;
class cCard;
class RandomSource;

// Index plays the table holds, with what they were worked out for.
struct IndexPlaysInForce {
    IndexPlaysFor For;
    exact::IndexPlays Plays;
};

// What the index plays must be worked out for now: the counting system in use (its file's name),
// its values, the house rules and the decks of the options; nothing while no system is in use.
std::optional<IndexPlaysFor> IndexPlaysWanted(const GameState& game);
// Where they are kept: the player's folder, "indices".
std::string IndexPlaysPath(const GameState& game, const IndexPlaysFor& what);
// The plays the table holds when they were worked out for what is in force; else nothing.
const exact::IndexPlays* IndexPlaysInUse(const GameState& game);
// The play check judges by the index plays: the option is on, a system is in use and its plays
// are at hand.
bool IndexCheckOn(const GameState& game);

// The true count the count label shows.
int TableTrueCount(const GameState& game);

// The row an index play names for a hand: its table row, or the hard 8's row.
int IndexRowOf(const HandClass& hand);

// The entry of a cell that decides its play at a true count: the first that holds, else the
// cell's first entry (the index not reached); nothing when the cell has no index play.
struct IndexAtCount {
    exact::IndexPlayEntry Entry;
    bool Holds = false;
};
std::optional<IndexAtCount> IndexEntryAt(const exact::IndexPlays& plays, StrategyTable table, int row, int upCard, int trueCount);

// "At a true count of 0 or more, stand on 16 against a 10 (the count is +2)."; when the index is
// not reached, the basic play: "Below a true count of 0, hit 16 against a 10 (the count is -1)."
std::string IndexAdvice(const HandClass& hand, const IndexAtCount& at, PlayerAction play, const cCard& up, int trueCount);

// Insurance by its index: "At a true count of 3 or more, take insurance (the count is +4)." or,
// below it, "Below a true count of 3, don't take insurance (the count is +1).".
std::string InsuranceAdvice(const exact::InsuranceEntry& insurance, bool take, int trueCount);

// With the index check on: the advice when the answer to the insurance question is wrong, an
// empty text when it is right; nothing while the index check is off.
std::optional<std::string> JudgeInsurance(const GameState& game, bool taken);

// The hint: the right play for the hand in front of the player now, with the reason, as the
// assistant speaks it. No check is made and nothing is counted.
std::string HintText(GameState& game);
// Shows the hint through the assistant; when no hand is waiting for a play, says so.
void GiveHint(GameState& game, const char* where = "frmMain.mnuHint_Click");

// One line of the "Index Plays" chart.
struct IndexChartRow {
    std::string Cell;   // "16v10", or "Insurance"
    std::string Hand;   // "16", "A7", "TT", "Insurance"
    std::string UpCard; // "10", "A"
    std::string Play;   // "Stand", "Double", "Take insurance"; empty for the player's "never"
    std::string Index;  // "0 or more", "-1 or less", "always", "never"
    double GainPer100 = 0;
    bool Overridden = false;
    // The index of the entry among its cell's plays (for an override), -1 for insurance.
    int Entry = -1;
};

// Insurance and every play, the ones a player gains most from first.
std::vector<IndexChartRow> IndexChart(const exact::IndexPlays& plays);
// The chart as comma-separated values with a heading line.
std::string IndexChartCsv(const std::vector<IndexChartRow>& rows);

// The value the player's index gives the file for a cell whose entry `entry` he changed to the
// text typed ("2", "-1 or less", "always", "never"; empty: back to the computed index), or the
// message saying why the text is no index. Insurance when the row's Entry is -1.
struct IndexEdit {
    std::string Value;    // for SaveIndexOverride; empty: the player's index removed
    std::string Problem;  // empty when the text is an index
};
IndexEdit IndexEditOf(const exact::IndexPlays& plays, const IndexChartRow& row, const std::string& typed);

// The index drill's hands: for every index play of a hand the drills can show (not insurance,
// not surrender, not the player's "never"), the hand at its index, where the index play holds,
// and one count short of it, where the basic play does; the cards of a total drawn by rng.
std::vector<DrillHand> IndexDrillList(const exact::IndexPlays& plays, RandomSource& rng);
