#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/shell/theGameStartup.h"
#include "core/training/CountingSystem.h"
#include "core/training/CountingSystemsDialog.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

// Start count -4; Ace -1, Two to Six +1, Seven to Nine 0, tens -1.
CountingValues MinusFour()
{
    CountingValues v;
    v.StartCount = -4;
    v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    return v;
}

CountingValues HiLo()
{
    CountingValues v = MinusFour();
    v.StartCount = 0;
    return v;
}

struct CountingTable : TableFixture {
    TempFolder folder;
    CountingTable()
    {
        game.Files.AppFolder = folder.Str();
        BindSettings(game);
    }
    std::string Setting(const char* key) { return game.Files.SettingsIni->GetSetting("Options", key); }
};

} // namespace

TEST(LeadingWholeNumber, ReadsTheNumberAtTheStartRoundedHalfToEven)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"4", 4}, {"-1", -1}, {"+3", 3}, {" 7", 7},
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-3.5", -4}, {"2.50001", 3}, {"2.49", 2}, {"0.5", 0},
        {"1.5", 2}, {".7", 1}, {"-.5", 0}, {"5x", 5}, {"6 apples", 6}, {"1e3", 1}, {"&H10", 0},
        {"12", 12}, {"-300", -300}, {"99999999999999999999999", INT64_MAX}, {"-99999999999999999999999", INT64_MIN},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(LeadingWholeNumber(text), value) << '"' << text << '"';
}

TEST(CountingFile, RoundTripWritesTheElevenKeysInOrder)
{
    TempFolder f;
    const std::string path = f.File("Mine.TVK");
    CountingValues v;
    v.StartCount = -10;
    v.Values = {0, 10, -9, 0, 4, -1, 2, 3, -3, 7, -10};
    EXPECT_EQ(WriteCountingFile(path, v), "");
    const std::string text = f.Read("Mine.TVK");
    const std::string keys[] = {"StartCount=-10", "1=10", "2=-9", "3=0", "4=4", "5=-1",
                                "6=2", "7=3", "8=-3", "9=7", "10=-10"};
    std::size_t at = text.find("[System]");
    ASSERT_NE(at, std::string::npos);
    for (const std::string& k : keys) {
        std::size_t next = text.find(k, at);
        ASSERT_NE(next, std::string::npos) << k << " in\n" << text;
        at = next + k.size();
    }
    const CountingFileRead r = ReadCountingFile(path);
    EXPECT_EQ(r.Values, v);
    EXPECT_TRUE(r.Clamped.empty());

    // Saving over a file whose keys stand in another order puts them in order.
    f.Write("Old.TVK", "[System]\n10=1\n1=2\nStartCount=3\nExtra=x\n");
    EXPECT_EQ(WriteCountingFile(f.File("Old.TVK"), v), "");
    const std::string again = f.Read("Old.TVK");
    EXPECT_LT(again.find("StartCount="), again.find("1="));
    EXPECT_LT(again.find("\n9="), again.find("\n10="));
    EXPECT_EQ(ReadCountingFile(f.File("Old.TVK")).Values, v);
}

TEST(CountingFile, MissingKeysReadZeroAndOutOfRangeValuesAreClampedAndListed)
{
    TempFolder f;
    EXPECT_EQ(ReadCountingFile(f.File("none.TVK")).Values, CountingValues{});
    f.Write("odd.TVK", "[System]\nStartCount=-20\n1=11\n2=2.5\n3=3.5abc\n4=\n6=x\n10=-10.5\n");
    const CountingFileRead r = ReadCountingFile(f.File("odd.TVK"));
    CountingValues want;
    want.StartCount = -10;
    want.Values = {0, 10, 2, 0, 0, 0, 0, 0, 0, 0, -10};  // "3.5abc" is no number: 0
    EXPECT_EQ(r.Values, want);
    ASSERT_EQ(r.Clamped.size(), 2u);  // -10.5 reads as -10, within the range
    EXPECT_EQ(r.Clamped[0].Row, "Start Count");
    EXPECT_EQ(r.Clamped[0].Read, -20);
    EXPECT_EQ(r.Clamped[0].Kept, -10);
    EXPECT_EQ(r.Clamped[1].Row, "Ace");
    EXPECT_EQ(r.Clamped[1].Read, 11);
    EXPECT_EQ(r.Clamped[1].Kept, 10);
    // The file itself is left as it was.
    EXPECT_NE(f.Read("odd.TVK").find("StartCount=-20"), std::string::npos);
}

TEST(CountingFile, AFailedWriteGivesTheReason)
{
    TempFolder f;
    EXPECT_NE(WriteCountingFile(f.File("no such folder/x.TVK"), HiLo()), "");
}

TEST(CountingDialog, LoadFillsTheBarsAndTellsWhichValuesWereChanged)
{
    CountingTable t;
    CountingSystemsDialog d(t.game);
    EXPECT_EQ(d.SystemLabel(), "User Defined");
    for (int row = 0; row <= 10; ++row) EXPECT_EQ(d.Label(row), "0");

    const std::string path = t.folder.Write("Odd Count.TVK", "[System]\nStartCount=-20\n1=-1\n2=0\n3=0\n4=0\n5=14\n6=0\n7=0\n8=0\n9=0\n10=0\n");
    d.Load(path);
    EXPECT_EQ(d.SystemPath(), path);
    EXPECT_EQ(t.game.Counting.CountingSystem, "");  // not in use before Use
    EXPECT_EQ(d.SystemLabel(), "Odd Count.TVK");
    EXPECT_EQ(d.Label(0), "-10");
    EXPECT_EQ(d.Label(1), "-1");
    EXPECT_EQ(d.Label(5), "10");
    ASSERT_EQ(t.dialogs.informed.size(), 1u);
    EXPECT_EQ(t.dialogs.informed[0], "The counting system \"Odd Count.TVK\" holds values outside -10 to 10. "
                                     "They were changed to:\nStart Count: -20 became -10\nFive: 14 became 10");

    // A cancelled open dialog changes nothing.
    d.Load("");
    EXPECT_EQ(d.SystemPath(), path);
    EXPECT_EQ(d.Label(0), "-10");
    EXPECT_EQ(d.SystemLabel(), "Odd Count.TVK");

    d.SetBar(3, 25);
    EXPECT_EQ(d.Label(3), "10");
    d.SetBar(3, -11);
    EXPECT_EQ(d.Label(3), "-10");
}

TEST(CountingDialog, SaveWritesTheBarsAndReportsAFailure)
{
    CountingTable t;
    CountingSystemsDialog d(t.game);
    for (int row = 0; row <= 10; ++row) d.SetBar(row, row - 5);
    const std::string path = t.folder.File("Steps.TVK");
    EXPECT_TRUE(d.Save(path));
    EXPECT_EQ(d.SystemLabel(), "Steps.TVK");
    EXPECT_EQ(d.SystemPath(), path);
    EXPECT_EQ(ReadCountingFile(path).Values, d.Values());
    EXPECT_TRUE(t.dialogs.informed.empty());

    EXPECT_FALSE(d.Save(t.folder.File("missing/Steps.TVK")));
    ASSERT_EQ(t.dialogs.informed.size(), 1u);
    EXPECT_EQ(t.dialogs.informed[0].rfind("The counting system could not be saved to\n", 0), 0u);
    EXPECT_EQ(d.SystemLabel(), "Steps.TVK");

    EXPECT_FALSE(d.Save(""));
    EXPECT_EQ(d.SystemPath(), path);
    EXPECT_EQ(t.game.Counting.CountingSystem, "");
}

TEST(CountingDialog, ACancelledDialogLeavesTheSystemInUse)
{
    CountingTable t;
    const std::string inUse = t.folder.File("Minus Four.TVK");
    const std::string other = t.folder.File("Hi-Lo.TVK");
    ASSERT_EQ(WriteCountingFile(inUse, MinusFour()), "");
    ASSERT_EQ(WriteCountingFile(other, HiLo()), "");
    {
        CountingSystemsDialog d(t.game);
        d.Load(inUse);
        d.Use();
    }
    {
        CountingSystemsDialog d(t.game);  // Load another, then Cancel
        d.Load(other);
        d.Load("");
        EXPECT_EQ(d.SystemLabel(), "Hi-Lo.TVK");
    }
    EXPECT_EQ(t.game.Counting.CountingSystem, inUse);
    CountingSystemsDialog again(t.game);
    EXPECT_EQ(again.SystemLabel(), "Minus Four.TVK");
    EXPECT_EQ(again.Values(), MinusFour());

    // With counting off, a system named in the settings is not taken up
    // by a Use of bars that never came from it.
    StopUsingCountingSystem(t.game);
    t.game.Counting.CountingSystem = other;
    CountingSystemsDialog off(t.game);
    EXPECT_EQ(off.SystemLabel(), "User Defined");
    off.Use();
    EXPECT_EQ(t.game.Counting.CountingSystem, "");
    EXPECT_EQ(t.Setting("CountingSystem"), "");
}

TEST(CountingDialog, UseAndStopUsing)
{
    CountingTable t;
    t.table.NewGame();
    const std::string path = t.folder.File("Minus Four.TVK");
    ASSERT_EQ(WriteCountingFile(path, MinusFour()), "");
    {
        CountingSystemsDialog d(t.game);
        d.Load(path);
        d.Use();
    }
    EXPECT_TRUE(t.game.Counting.CountingMode);
    EXPECT_EQ(t.game.Counting.StartCount, -4);
    EXPECT_EQ(t.game.Counting.RunningCount, -4);
    EXPECT_EQ(t.game.Counting.CountValues[1], -1);
    EXPECT_EQ(t.game.Counting.CountValues[10], -1);
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running -4");
    EXPECT_EQ(t.view.labels[TableLabel::TrainingMode], "Counting");
    EXPECT_EQ(t.Setting("CountingMode"), "True");
    EXPECT_EQ(t.Setting("CountingSystem"), path);

    // Opening the dialog again reads the file in use into the bars.
    CountingSystemsDialog again(t.game);
    EXPECT_EQ(again.SystemLabel(), "Minus Four.TVK");
    EXPECT_EQ(again.Values(), MinusFour());

    t.game.Training.TrainingMode = true;
    again.Use();
    EXPECT_EQ(t.view.labels[TableLabel::TrainingMode], "Basic/Counting");

    t.game.Counting.RunningCount = 3;
    t.view.labels[TableLabel::CurrentCount] = "Running 3 \u00B7 True 3";
    again.StopUsing();
    EXPECT_FALSE(t.game.Counting.CountingMode);
    EXPECT_EQ(t.game.Counting.RunningCount, 0);
    EXPECT_EQ(t.game.Counting.StartCount, 0);
    EXPECT_EQ(t.game.Counting.CountingSystem, "");
    EXPECT_EQ(t.game.Counting.CountValues[1], -1);  // the values stay
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running 3 \u00B7 True 3");  // the last text stays
    EXPECT_EQ(t.view.labels[TableLabel::TrainingMode], "Basic");
    EXPECT_EQ(t.Setting("CountingMode"), "False");
    EXPECT_EQ(t.Setting("CountingSystem"), path);  // not written by Stop Using
    t.game.Training.TrainingMode = false;
    StopUsingCountingSystem(t.game);
    EXPECT_EQ(t.view.labels[TableLabel::TrainingMode], "OFF");

    // Closed with counting off, the dialog opens at zero.
    CountingSystemsDialog fresh(t.game);
    EXPECT_EQ(fresh.SystemLabel(), "User Defined");
    EXPECT_EQ(fresh.Values(), CountingValues{});
}

TEST(CountingDialog, StartUpPutsTheSystemInUse)
{
    CountingTable t;
    const std::string path = t.folder.File("Minus Four.TVK");
    ASSERT_EQ(WriteCountingFile(path, MinusFour()), "");
    t.game.Files.SettingsIni->SaveSetting("Options", "CountingMode", "True");
    t.game.Files.SettingsIni->SaveSetting("Options", "CountingSystem", path);
    LoadSettings(t.game, {nullptr, UseCountingSystemAtStartUp});
    EXPECT_TRUE(t.game.Counting.CountingMode);
    EXPECT_EQ(t.game.Counting.StartCount, -4);
    EXPECT_EQ(t.game.Counting.CountValues[2], 1);
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running -4");
    EXPECT_EQ(t.view.labels[TableLabel::TrainingMode], "Counting");
}

TEST(CountRule, ThePartsExampleFromAFreshShoe)
{
    FakeTable t;
    UseCountingSystem(t.game, MinusFour());
    t.game.OnTable.Deck = std::make_unique<cDeck>(t.game);
    t.game.OnTable.Deck->Init(1);
    EXPECT_EQ(t.game.Counting.RunningCount, -4);
    StackShoe(*t.game.OnTable.Deck, {"5", "King", "Ace"});
    for (int i = 0; i < 3; ++i) t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);
    EXPECT_EQ(t.game.Counting.RunningCount, -5);
    // 49 cards: 0.94 of a deck counts as 1; -5 / 1.
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running -5 \u00B7 True -5");
}

TEST(CountRule, TheHoleCardCountsOnlyWhenTurned)
{
    CountingTable t;
    UseCountingSystem(t.game, HiLo());
    t.StartWithBet();
    // Player 10, 9; dealer hole 5, up 7, then a 6 drawn to 18.
    t.Deal({"10", "9", "5", "7", "6"});
    EXPECT_EQ(t.game.Counting.RunningCount, -1);  // 10 -1, 9 0, 7 0; the 5 is down
    t.table.Stand();
    EXPECT_EQ(t.game.Counting.RunningCount, 1);  // the 5 turned +1, the 6 drawn +1
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running 1 \u00B7 True 1");  // 47 cards: 0.90 -> 1 deck
}

TEST(CountRule, AFaceUpHoleCardCountsOnceAtTheDeal)
{
    CountingTable t;
    t.game.Rules.DealHoleCardFaceUp = 1;
    UseCountingSystem(t.game, HiLo());
    t.StartWithBet();
    t.Deal({"10", "9", "5", "7", "6"});
    EXPECT_EQ(t.game.Counting.RunningCount, 0);  // 10 -1, 9 0, 5 +1, 7 0
    t.table.Stand();
    EXPECT_EQ(t.game.Counting.RunningCount, 1);  // only the 6 drawn is new
}

TEST(CountRule, UseMidShoeRestampsOnlyTheUndealtCards)
{
    CountingTable t;
    UseCountingSystem(t.game, HiLo());
    t.table.NewGame();
    StackShoe(*t.game.OnTable.Deck, {"2", "3"});
    CardPtr two = t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);
    CardPtr three = t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);
    EXPECT_EQ(t.game.Counting.RunningCount, 2);

    CountingValues other;
    other.StartCount = 5;
    other.Values = {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    UseCountingSystem(t.game, other);
    EXPECT_EQ(t.game.Counting.RunningCount, 5);
    EXPECT_EQ(two->Count(), 1);  // dealt: keeps the old value
    EXPECT_EQ(three->Count(), 1);
    ASSERT_EQ(t.game.OnTable.Deck->CardsRemaining(), 50);
    for (const CardPtr& c : t.game.OnTable.Deck->Cards()) EXPECT_EQ(c->Count(), 3);
    t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);
    EXPECT_EQ(t.game.Counting.RunningCount, 8);
}

TEST(CountRule, NewGameShowsTheStartCountAlone)
{
    CountingTable t;
    UseCountingSystem(t.game, MinusFour());
    t.game.Counting.RunningCount = 9;
    t.table.NewGame();
    EXPECT_EQ(t.game.Counting.RunningCount, -4);
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running -4");
}

TEST(CountLabel, RunningAndTrueCountRoundedHalfToEven)
{
    const std::tuple<int, double, const char*> cases[] = {
        {7, 2, "Running 7 \u00B7 True 4"}, {-5, 2, "Running -5 \u00B7 True -2"}, {5, 2, "Running 5 \u00B7 True 2"}, {-7, 2, "Running -7 \u00B7 True -4"}, {0, 0.25, "Running 0 \u00B7 True 0"},
        {3, 0.25, "Running 3 \u00B7 True 12"}, {1, 4, "Running 1 \u00B7 True 0"}, {6, 4, "Running 6 \u00B7 True 2"}, {10, 4, "Running 10 \u00B7 True 2"}, {-1, 0.5, "Running -1 \u00B7 True -2"},
    };
    for (auto [running, decks, text] : cases)
        EXPECT_EQ(CurrentCountText(running, decks), text) << running << " " << decks;

    // At the table: 7 with two decks left.
    FakeTable t;
    UseCountingSystem(t.game, HiLo());
    t.game.OnTable.Deck = std::make_unique<cDeck>(t.game);
    t.game.OnTable.Deck->Init(3);
    for (int i = 0; i < 51; ++i) t.game.OnTable.Deck->Deal(0, 0, Face::Down, true);  // face down: not counted
    StackShoe(*t.game.OnTable.Deck, {"2", "King"});
    t.game.Counting.RunningCount = 6;
    t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);  // 104 left: 2 decks
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running 7 \u00B7 True 4");
    t.game.Counting.RunningCount = -4;
    t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);  // 103 left: 1.98 -> 2 decks
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running -5 \u00B7 True -2");
}

TEST(CountingDialog, TheLoadStepPutsTheSavedSystemInUse)
{
    TableFixture t;
    TempFolder folder;
    t.game.Files.AppFolder = folder.Str();
    const std::string path = folder.File("Minus Four.TVK");
    ASSERT_EQ(WriteCountingFile(path, MinusFour()), "");
    folder.Write("TVL.DAT", "[Options]\nCountingMode=True\nCountingSystem=" + path + "\n");
    LoadStepHooks hooks{[] { return true; }, nullptr, nullptr};
    EXPECT_TRUE(RunLoadStep(t.game, t.table, hooks));
    EXPECT_TRUE(t.game.Counting.CountingMode);
    EXPECT_EQ(t.game.Counting.RunningCount, -4);
    EXPECT_EQ(t.game.Counting.CountValues[10], -1);
    EXPECT_EQ(t.view.labels[TableLabel::TrainingMode], "Counting");
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running -4");
    EXPECT_TRUE(t.dialogs.informed.empty());
}
