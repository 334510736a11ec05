/*
 * Tests the Game Options dialog logic. OpenGameOptions reads the [Options] section into the game's
 * in-memory options and a GameOptionsForm, CheckOptionsDialog validates the table limits,
 * ConfirmGameOptions validates and then writes the form back and updates memory, and
 * ChooseDeckBack applies a card back at once. Each test uses a SettingsFolder: its g is the game,
 * t is the fake table, and Write/Read handle the settings file text. Opening never writes the
 * file; only an accepted OK does, and a refused OK leaves both the file and memory unchanged.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/settings/GameOptions.h"
#include "core/settings/CIniManager.h"
#include "core/table/TableSettings.h"
#include "support/Fakes.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"

namespace {

using OptionsFile = SettingsFolder;
// Compares written files line by line, with blank lines dropped.
constexpr auto Lines = NonBlankLines;

// Keys missing from the file take their defaults in memory even when memory held other values. The
// shuffle point and tough-hands controls instead show what memory held: "1/2 Cards Remaining"
// selects index 1, and ToughHands 1 ticks the box.
TEST(GameOptions, EmptyFileOpensWithEveryDefaultAndWritesNothing)
{
    OptionsFile f;
    f.g.Options.NumDecks = 4;
    f.g.Options.DealSpeed = "Fast";
    f.g.Options.TableMin = 50;
    f.g.Options.DeckBack = 2;
    f.g.Options.ShufflePointText = "1/2 Cards Remaining";  // from memory
    f.g.Options.ToughHands = 1;                             // from memory
    GameOptionsForm form = OpenGameOptions(f.g);
    EXPECT_EQ(f.g.Options.NumDecks, 1);
    EXPECT_EQ(f.g.Options.NumPlayers, 1);
    EXPECT_EQ(f.g.Options.DealSpeed, "Normal");
    EXPECT_EQ(f.g.Options.TableMin, 5);
    EXPECT_EQ(f.g.Options.TableMax, 10000);
    EXPECT_EQ(f.g.Options.Sounds, 1);
    EXPECT_EQ(f.g.Options.DeckBack, 6);
    EXPECT_EQ(form.DeckBack, 6);
    EXPECT_EQ(form.DeckIndex, 0);
    EXPECT_EQ(form.SpeedIndex, 1);
    EXPECT_EQ(form.ShufflePointIndex, 1);
    EXPECT_EQ(form.TableMinText, "5");
    EXPECT_EQ(form.TableMaxText, "10000");
    EXPECT_TRUE(form.Sound);
    EXPECT_TRUE(form.ToughHands);
    // The selected back takes hold at once, as its click does.
    EXPECT_EQ(f.t.cards.currentBack, 6);
    EXPECT_EQ(f.Read(), "");
}

// Values present in the file replace memory: NumDecks=6 selects deck index 5, and Slow selects
// speed index 0. ShufflePointText and ToughHands in the file are ignored, so memory's "1/8 Cards
// Remaining" gives index 5.
TEST(GameOptions, FullFileOpensWithItsValues)
{
    OptionsFile f;
    f.Write("[Options]\nNumDecks=6\nNumPlayers=3\nDealSpeed=Slow\nTableMin=25\nTableMax=500\nSounds=0\nDeckBack=3\n"
            "ToughHands=1\nShufflePointText=0 Cards Remaining\nTellPlayCost=0\n");
    f.g.Options.ShufflePointText = "1/8 Cards Remaining";
    GameOptionsForm form = OpenGameOptions(f.g);
    EXPECT_EQ(f.g.Options.NumDecks, 6);
    EXPECT_EQ(f.g.Options.NumPlayers, 3);
    EXPECT_EQ(f.g.Options.DealSpeed, "Slow");
    EXPECT_EQ(f.g.Options.TableMin, 25);
    EXPECT_EQ(f.g.Options.TableMax, 500);
    EXPECT_EQ(f.g.Options.Sounds, 0);
    EXPECT_EQ(f.g.Options.DeckBack, 3);
    EXPECT_EQ(f.g.Options.ToughHands, 0);  // not re-read
    EXPECT_EQ(form.DeckIndex, 5);
    EXPECT_EQ(form.SpeedIndex, 0);
    EXPECT_EQ(form.ShufflePointIndex, 5);  // from memory, not the file
    EXPECT_EQ(form.TableMinText, "25");
    EXPECT_EQ(form.TableMaxText, "500");
    EXPECT_FALSE(form.Sound);
    EXPECT_EQ(form.DeckBack, 3);
    EXPECT_EQ(f.t.cards.currentBack, 3);
    EXPECT_EQ(f.g.Options.TellPlayCost, 0);
    EXPECT_FALSE(form.PlayCost);
}

// Each file holds one value that cannot be used, and the form shows the default in its place while
// the file stays as it was. Deck counts 0, 9 or "four", the speeds "Turbo" and "fast", and
// DeckBack 0 or 7 all fall back. TableMin=0, a minimum above the maximum, or a maximum beyond the
// int range show 5 and 10000. A memory shuffle text not on the list shows index 2, the same as
// "1/3 Cards Remaining".
TEST(GameOptions, StoredValuesNoEntryHoldsShowTheDefault)
{
    struct Case { const char* file; const char* memoryShufflePoint; int deckIndex, speedIndex, shuffleIndex, back; const char* min; const char* max; };
    const Case cases[] = {
        {"NumDecks=9", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"NumDecks=0", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"NumDecks=four", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"DealSpeed=Turbo", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"DealSpeed=fast", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"DeckBack=7", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"DeckBack=0", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"", "Every Other Round", 0, 1, 2, 6, "5", "10000"},
        {"TableMin=0", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"TableMin=50\nTableMax=10", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
        {"TableMax=99999999999", "1/3 Cards Remaining", 0, 1, 2, 6, "5", "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        OptionsFile f;
        f.Write(std::string("[Options]\n") + c.file + "\n");
        const std::string before = f.Read();
        f.g.Options.ShufflePointText = c.memoryShufflePoint;
        GameOptionsForm form = OpenGameOptions(f.g);
        EXPECT_EQ(form.DeckIndex, c.deckIndex);
        EXPECT_EQ(form.SpeedIndex, c.speedIndex);
        EXPECT_EQ(form.ShufflePointIndex, c.shuffleIndex);
        EXPECT_EQ(form.DeckBack, c.back);
        EXPECT_EQ(form.TableMinText, c.min);
        EXPECT_EQ(form.TableMaxText, c.max);
        EXPECT_EQ(f.Read(), before);  // written back only on OK
    }
}

// LeadingNumber skips leading spaces, takes an optional sign and the digits after it, and stops at
// the first other character. So "12.7" gives 12, "1 000" gives 1, and text with no digits gives 0.
// An over-long number is not clamped to the int range; the last check only requires it to exceed
// 2147483647.
TEST(GameOptions, LeadingNumber)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {"+", 0}, {"25", 25}, {"25abc", 25}, {"12.7", 12}, {" 40", 40},
        {"-5", -5}, {"+7", 7}, {"1 000", 1}, {"99999999999999999999999", LeadingNumber("99999999999999999999999")},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(LeadingNumber(text), n) << text;
    EXPECT_GT(LeadingNumber("99999999999999999999999"), 2147483647);
}

// CheckOptionsDialog returns one message, or an empty string when the limits pass. Where several
// checks fail the cases fix which one wins: "5" / "-100" is both below the minimum and below 1 and
// gets the "at least 1" message, while "3000000000" / "2147483647" gets the minimum's upper-bound
// message. Text after the digits is accepted.
TEST(GameOptions, ChecksOnOkInOrder)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", "Please enter a value for the Table Minimum."},
        {"abc", "100", "Please enter a value for the Table Minimum."},
        {"5", "", "Please enter a value for the Table Maximum."},
        {"5", "-", "Please enter a value for the Table Maximum."},
        {"25", "10", "The Table Maximum can't be less than the Table Minimum."},
        {"-5", "100", "The Table Minimum must be at least 1."},
        {"5", "-100", "The Table Maximum must be at least 1."},
        {"5", "2147483648", "The Table Maximum can't be more than 2147483647."},
        {"3000000000", "2147483647", "The Table Minimum can't be more than 2147483647."},
        {"10", "10", ""},
        {"5", "10000", ""},
        {"25abc", "100xyz", ""},
        {"1", "2147483647", ""},
    };
    for (const auto& [lo, hi, message] : cases) EXPECT_EQ(CheckOptionsDialog(lo, hi), message) << lo << " / " << hi;
}

// Keys already in the file are updated where they stand, keys it lacks are appended in a fixed
// order, and unrelated keys such as TrainingMode stay. The form maps back as follows: deck index 3
// to NumDecks=4, speed 0 to Slow, shuffle 6 to "0 Cards Remaining", table size 3 to TableSize=0,
// and "250abc" to 250. Slow also sets the long and short pauses to 2000 and 1000.
TEST(GameOptions, OkWritesTheTenKeysInOrderAndSetsThePauses)
{
    OptionsFile f;
    f.Write("[Options]\nNumPlayers=2\nTrainingMode=True\n");
    OpenGameOptions(f.g);
    // The back is clicked first, before OK writes DeckBack=3.
    ChooseDeckBack(f.g, 3);
    GameOptionsForm form;
    form.DeckBack = 3;
    form.DeckIndex = 3;
    form.SpeedIndex = 0;
    form.ShufflePointIndex = 6;
    form.TableMinText = "10";
    form.TableMaxText = "250abc";
    form.Sound = false;
    form.ToughHands = true;
    form.HandTotals = true;
    form.PlayCost = false;
    form.TableSizeIndex = 3;  // the largest that fits
    form.IndexPlays = true;
    form.AfterRoundIndex = 0;  // let winnings ride
    EXPECT_EQ(ConfirmGameOptions(f.g, form), "");
    EXPECT_EQ(Lines(f.Read()), (std::vector<std::string>{
                                   "[Options]", "NumPlayers=2", "TrainingMode=True", "NumDecks=4", "DeckBack=3",
                                   "DealSpeed=Slow", "TableMin=10", "TableMax=250", "Sounds=0", "ToughHands=1",
                                   "ShufflePointText=0 Cards Remaining", "ShowHandTotals=1", "TellPlayCost=0", "TableSize=0", "CheckIndexPlays=1",
                                   "AfterRound=Let winnings ride"}));
    EXPECT_EQ(f.g.Options.AfterRound, "Let winnings ride");
    EXPECT_EQ(f.g.Options.TableSize, 0);
    EXPECT_EQ(f.g.Options.ShowHandTotals, 1);
    EXPECT_EQ(f.g.Options.TellPlayCost, 0);
    EXPECT_EQ(f.g.Options.CheckIndexPlays, 1);
    EXPECT_EQ(f.g.Options.NumDecks, 4);
    EXPECT_EQ(f.g.Options.DealSpeed, "Slow");
    EXPECT_EQ(f.g.Pace.LongDelay, 2000);
    EXPECT_EQ(f.g.Pace.ShortDelay, 1000);
    EXPECT_EQ(f.g.Options.TableMin, 10);
    EXPECT_EQ(f.g.Options.TableMax, 250);
    EXPECT_EQ(f.g.Options.Sounds, 0);
    EXPECT_EQ(f.g.Options.ToughHands, 1);
    EXPECT_EQ(f.g.Options.ShufflePointText, "0 Cards Remaining");

    // Into an empty file the keys go in the order of the settings file.
    OptionsFile e;
    OpenGameOptions(e.g);
    EXPECT_EQ(ConfirmGameOptions(e.g, OpenGameOptions(e.g)), "");
    EXPECT_EQ(Lines(e.Read()), (std::vector<std::string>{
                                   "[Options]", "NumDecks=1", "NumPlayers=1", "DeckBack=6", "DealSpeed=Normal",
                                   "TableMin=5", "TableMax=10000", "Sounds=1", "ToughHands=0",
                                   "ShufflePointText=1/3 Cards Remaining", "ShowHandTotals=0", "TellPlayCost=1",
                                   "TableSize=100", "CheckIndexPlays=0", "AfterRound=Same bet again"}));
}

// A settings file without the key (a new one, or one written before the
// option) plays "Same bet again"; a listed text is taken, another refused.
TEST(GameOptions, AfterARoundDefaultsToTheSameBetAgain)
{
    // An empty line means the file has no AfterRound key. The form's index is 0 for "Let winnings
    // ride" and 1 otherwise.
    const std::tuple<const char*, const char*> cases[] = {
        {"", "Same bet again"},
        {"AfterRound=Let winnings ride\n", "Let winnings ride"},
        {"AfterRound=Same bet again\n", "Same bet again"},
    };
    for (const auto& [line, want] : cases) {
        OptionsFile f;
        f.Write(std::string("[Options]\nNumDecks=2\n") + line);
        const GameOptionsForm form = OpenGameOptions(f.g);
        EXPECT_EQ(f.g.Options.AfterRound, want) << line;
        EXPECT_EQ(form.AfterRoundIndex, std::string(want) == "Let winnings ride" ? 0 : 1) << line;
    }
    // ReadKey on the AfterRound entry of OptionKeys refuses text not on its list with NotListed
    // and leaves the default in place.
    GameOptions options;
    for (const OptionKey& key : OptionKeys)
        if (std::string(key.Key) == "AfterRound") {
            EXPECT_EQ(ReadKey(options, key, "Let it ride"), KeyVerdict::NotListed);
            EXPECT_EQ(options.AfterRound, "Same bet again");
        }
}

// TableSize 0 is the last list entry, index 3.
TEST(GameOptions, TableSizeFromTheFileSelectsItsEntry)
{
    // file value -> list entry; values the list doesn't offer show 100 %.
    const std::pair<const char*, int> cases[] = {{"100", 0}, {"150", 1}, {"200", 2}, {"0", 3}, {"125", 0}, {"big", 0}, {"-150", 0}};
    for (auto [value, index] : cases) {
        OptionsFile f;
        f.Write(std::string("[Options]\nTableSize=") + value + "\n");
        EXPECT_EQ(OpenGameOptions(f.g).TableSizeIndex, index) << value;
    }
}

// TableScale takes size/100, or the fit itself when size is 0, limits that to fit, and never goes
// below 1.0. A size not on the list scales 1.0. For example, 200 with fit 1.7 gives 1.7, and 0
// with fit 0.8 gives 1.0.
TEST(GameOptions, TableScaleKeepsTheChosenSizeWithinTheScreen)
{
    struct Case { int size; double fit; double scale; };
    const Case cases[] = {
        {100, 2.6, 1.0}, {150, 2.6, 1.5}, {200, 2.6, 2.0}, {0, 2.6, 2.6},
        {200, 1.7, 1.7},  // too large for the screen: as large as fits
        {150, 0.8, 1.0}, {0, 0.8, 1.0},  // a screen smaller than the table: 100 % still
        {125, 2.6, 1.0},  // no size of the list
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TableScale(c.size, c.fit), c.scale) << c.size << " " << c.fit;
}

// The refused OK applies nothing from the form: deck index 7 is dropped, and NumDecks and TableMin
// keep the values opened from the file and defaults.
TEST(GameOptions, RefusedOkWritesNothingAndChangesNothing)
{
    OptionsFile f;
    f.Write("[Options]\nNumDecks=2\n");
    GameOptionsForm form = OpenGameOptions(f.g);
    form.DeckIndex = 7;
    form.TableMinText = "25";
    form.TableMaxText = "10";
    EXPECT_EQ(ConfirmGameOptions(f.g, form), "The Table Maximum can't be less than the Table Minimum.");
    EXPECT_EQ(f.Read(), "[Options]\nNumDecks=2\n");
    EXPECT_EQ(f.g.Options.NumDecks, 2);
    EXPECT_EQ(f.g.Options.TableMin, 5);
}

// ChooseDeckBack applies the back to memory and the table at once without writing, so with no OK
// afterwards the file keeps DeckBack=1.
TEST(GameOptions, BackClickHoldsAlthoughCancelled)
{
    OptionsFile f;
    f.Write("[Options]\nDeckBack=1\n");
    OpenGameOptions(f.g);
    ChooseDeckBack(f.g, 3);  // "Red", then Cancel: nothing more runs
    EXPECT_EQ(f.g.Options.DeckBack, 3);
    EXPECT_EQ(f.t.cards.currentBack, 3);
    EXPECT_EQ(f.Read(), "[Options]\nDeckBack=1\n");
}

} // namespace
