#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/settings/SettingKey.h"

class CIniManager;

// The game options as the [Options] section keeps them. Each field's
// initializer is its key's default.
struct GameOptions {
    std::int16_t NumDecks = 1;
    std::int16_t NumPlayers = 1;
    std::string DealSpeed = "Normal";
    std::int32_t TableMin = 5;
    std::int32_t TableMax = 10000;
    std::int16_t Sounds = 1;
    std::int16_t DeckBack = 6;
    std::int16_t ToughHands = 0;
    std::string ShufflePointText = "1/3 Cards Remaining";
    // The totals of the player's hands and of the dealer's face-up cards on the felt.
    std::int16_t ShowHandTotals = 0;
    std::int16_t TellPlayCost = 1;  // the play check says what a wrong play costs
    std::int16_t TableSize = 100;   // percent; 0 is the largest that fits the screen
    // With a counting system in use the play check judges by the index play at the true count.
    std::int16_t CheckIndexPlays = 0;
    // What the betting box holds after a round: the winnings left riding, or
    // the last bet the player placed.
    std::string AfterRound = "Same bet again";

    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// The texts of the game options dialog and its lists, in list order.
namespace GameOptionsText {
inline constexpr const char* Caption = "Game Options";
inline constexpr const char* Heading = "Please enter Game Options below...";
inline constexpr const char* Decks = "Number of Decks:";
inline constexpr const char* Speed = "Play Speed:";
inline constexpr const char* ShufflePoint = "Shuffle Point:";
inline constexpr const char* TableMin = "Table Min:";
inline constexpr const char* TableMax = "Table Max:";
inline constexpr const char* Sound = "Sound ON:";
inline constexpr const char* ToughHands = "Practice Tough Hands:";
inline constexpr const char* HandTotals = "Show hand totals:";
inline constexpr const char* PlayCost = "Tell me what a wrong play costs";
inline constexpr const char* TableSize = "Table Size:";
inline constexpr const char* IndexPlays = "Check index plays";
inline constexpr std::array<const char*, 4> TableSizeEntries = {"100 %", "150 %", "200 %", "Largest that fits"};
// The file's value of each size entry.
inline constexpr std::array<std::int16_t, 4> TableSizeValues = {100, 150, 200, 0};
inline constexpr const char* AfterRound = "After a round:";
inline constexpr const char* LetItRide = "Let winnings ride";
inline constexpr const char* SameBet = "Same bet again";
inline constexpr std::array<const char*, 2> AfterRoundEntries = {LetItRide, SameBet};
inline constexpr std::array<const char*, 8> DeckEntries = {"1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr std::array<const char*, 3> SpeedEntries = {"Slow", "Normal", "Fast"};
inline constexpr std::array<const char*, 7> ShufflePointEntries = {
    "After Every Round",   "1/2 Cards Remaining", "1/3 Cards Remaining", "1/4 Cards Remaining",
    "1/6 Cards Remaining", "1/8 Cards Remaining", "0 Cards Remaining",
};
inline constexpr std::array<const char*, 6> BackCaptions = {"Dots", "Blue", "Red", "Mountain", "Checks", "Piano"};
} // namespace GameOptionsText

// [Options], one row per key of the record, in the order the file has them
// (the order the dialog writes them). The dialog's load step reads again the
// keys marked so; the others it takes from memory.
using OptionKey = SettingKey<GameOptions>;
inline constexpr std::array<OptionKey, 14> OptionKeys = {{
    {"NumDecks", &GameOptions::NumDecks, KeyKind::Number, 1, 8},
    {"NumPlayers", &GameOptions::NumPlayers, KeyKind::Number, std::numeric_limits<std::int16_t>::min(),
     std::numeric_limits<std::int16_t>::max()},
    {"DeckBack", &GameOptions::DeckBack, KeyKind::Number, 1, 6},
    {"DealSpeed", &GameOptions::DealSpeed, KeyKind::Choice, 0, 0, GameOptionsText::SpeedEntries},
    {"TableMin", &GameOptions::TableMin, KeyKind::Number, 1, std::numeric_limits<std::int32_t>::max()},
    {"TableMax", &GameOptions::TableMax, KeyKind::Number, 1, std::numeric_limits<std::int32_t>::max()},
    {"Sounds", &GameOptions::Sounds, KeyKind::Switch, 0, 1},
    {"ToughHands", &GameOptions::ToughHands, KeyKind::Switch, 0, 1, {}, {}, nullptr, false},
    {"ShufflePointText", &GameOptions::ShufflePointText, KeyKind::Choice, 0, 0, GameOptionsText::ShufflePointEntries, {},
     nullptr, false},
    {"ShowHandTotals", &GameOptions::ShowHandTotals, KeyKind::Switch, 0, 1, {}, {}, nullptr, false},
    {"TellPlayCost", &GameOptions::TellPlayCost, KeyKind::Number, 0, 1},
    {"TableSize", &GameOptions::TableSize, KeyKind::Number, 0, 200, {}, GameOptionsText::TableSizeValues,
     "100, 150, 200 or 0 (the largest that fits)"},
    {"CheckIndexPlays", &GameOptions::CheckIndexPlays, KeyKind::Switch, 0, 1, {}, {}, nullptr, false},
    {"AfterRound", &GameOptions::AfterRound, KeyKind::Choice, 0, 0, GameOptionsText::AfterRoundEntries},
}};

// True when the winnings of a round stay in the betting box as the next bet.
inline bool LetsWinningsRide(const GameOptions& options) { return options.AfterRound == GameOptionsText::LetItRide; }

// The table limits leave room for a bet: a minimum above the maximum takes
// both defaults. True when they fit as they were.
bool LimitsFit(GameOptions& options);

// What the dialog shows: list positions from 0, the back from 1 to 6.
struct GameOptionsForm {
    int DeckBack = 6;
    int DeckIndex = 0;
    int SpeedIndex = 1;
    int ShufflePointIndex = 2;
    std::string TableMinText = "5";
    std::string TableMaxText = "10000";
    bool Sound = true;
    bool ToughHands = false;
    bool HandTotals = false;
    bool PlayCost = true;
    int TableSizeIndex = 0;
    bool IndexPlays = false;
    int AfterRoundIndex = 1;
};

// A TableSize the file may hold: a value of TableSizeValues.
bool IsTableSize(std::int64_t value);

// The Table Size list's text of entry `index` on a screen where at most
// `fitsPercent` fits: a size that doesn't fit says what is given instead
// ("200 % \u2014 195 % fits"), the largest that fits says how large it is.
std::string TableSizeEntryText(std::size_t index, int fitsPercent);

// How many times the table is drawn larger: the chosen size, but never more
// than the largest that fits (a window past the screen's edge can't be
// played) and never less than 100 %.
double TableScale(int tableSize, double largestThatFits);

// The card backs of the preview: back i at (BackLeft(i), BackTop).
inline constexpr int BackTop = 16;
inline constexpr int BackLeft(int back) { return 16 + 87 * (back - 1); }

// The load step: the keys OptionKeys marks from the file into options (a
// missing key or a value the dialog can't show gives that key's default); the
// others are taken as they are. Returns what the dialog shows.
GameOptionsForm LoadOptionsDialog(const CIniManager& settings, GameOptions& options);

// The number a limit box holds: its leading whole number ("25abc" gives 25),
// 0 when it starts with none; beyond the range of a long it saturates.
std::int64_t LeadingNumber(const std::string& text);

// The checks of "&OK" on the two limit boxes: the first failing message, or
// empty text when both limits can be taken.
std::string CheckOptionsDialog(const std::string& tableMinText, const std::string& tableMaxText);

// The save step after the checks passed: the form into options, then every
// key of OptionKeys in one write, in its order.
void SaveOptionsDialog(CIniManager& settings, GameOptions& options, const GameOptionsForm& form);
