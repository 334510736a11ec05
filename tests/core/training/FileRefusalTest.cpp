#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "core/settings/CIniManager.h"
#include "core/table/SettingsLoad.h"
#include "core/training/CheckPlay.h"
#include "core/training/CountingSystem.h"
#include "core/training/CountingSystemsDialog.h"
#include "core/training/StrategyCodes.h"
#include "core/training/StrategyFiles.h"
#include "core/training/cStrategyEditor.h"
#include "support/Fakes.h"
#include "support/LooseCard.h"
#include "support/TempFolder.h"

// Strategy and counting files that can't be read, brought in through the
// same steps as the Load buttons: refused with the file and the reason, and
// what is in force stays exactly as it was.

namespace {

struct Folder {
    TempFolder dir;
    FakeTable t;
    Folder() { t.game.Files.AppFolder = dir.Str(); }
    GameState& g() { return t.game; }
};

using Tables = std::array<std::array<StrategyCell, 101>, 3>;
Tables TablesOf(const GameState& g) { return {g.Training.HardStrategy, g.Training.SoftStrategy, g.Training.PairStrategy}; }

// A strategy file holding every cell: H everywhere but hard 10 against a 6 (cell 75), Dh.
std::string WholeStrategy(const char* hard75 = "Dh")
{
    std::string text;
    for (const char* section : {"Soft", "Pairs", "Hard"}) {
        text += std::string("[") + section + "]\r\n";
        for (int i = 1; i <= 100; ++i)
            text += std::to_string(i) + "=" + (std::string(section) == "Hard" && i == 75 ? hard75 : "H") + "\r\n";
    }
    return text;
}

std::string Utf16LeWithoutMark(const std::string& ascii)
{
    std::string out;
    for (char c : ascii) { out += c; out += '\0'; }
    return out;
}

std::string Binary(std::size_t n)
{
    std::string b(n, '\0');
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<char>((i * 131 + 7) % 256);
    return b;
}

TEST(StrategyRefusal, AFileThatIsNotAStrategyIsRefusedAndTheStrategyInForceStays)
{
    struct Case { const char* name; std::string bytes; const char* reason; } cases[] = {
        {"binary", Binary(4096), "It is not a text file."},
        {"plain text", "Dear player,\nthis is a letter.\n", "It holds text but no [section] of settings."},
        {"empty", "", "It is empty."},
        {"UTF-16 without a byte-order mark", Utf16LeWithoutMark(WholeStrategy()), "It is not a text file."},
        {"a settings file", "[Options]\r\nTrainingMode=True\r\n", "it has none of the sections [Soft], [Pairs] and [Hard]"},
        {"sections without a single code", "[Hard]\r\n1=stand\r\n2=x\r\n", "none of its cells holds a code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        const std::string good = f.dir.Write("good.TVR", WholeStrategy());
        cStrategyEditor e(f.g());
        ASSERT_EQ(e.Load(good), std::nullopt);
        e.SetView(StrategyTable::Pair);
        const Tables before = TablesOf(f.g());
        const std::string bad = f.dir.Write("bad.TVR", c.bytes);

        const auto told = e.Load(bad);
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->rfind("The basic strategy file\n" + bad + "\ncould not be loaded: ", 0), 0u) << *told;
        EXPECT_NE(told->find(bad), std::string::npos);
        EXPECT_NE(told->find(c.reason), std::string::npos) << *told;
        // Nothing changed: tables, path, name and view.
        EXPECT_EQ(TablesOf(f.g()), before);
        EXPECT_EQ(f.g().Training.BasicStrategy, good);
        EXPECT_EQ(e.NameLabel(), "Name: good.TVR");
        EXPECT_EQ(e.View(), StrategyTable::Pair);
        // A load never changes the file.
        EXPECT_EQ(f.dir.Read("bad.TVR"), c.bytes);
    }
}

TEST(StrategyRefusal, AFolderAPipeOrAMissingFileIsRefusedAtOnce)
{
    Folder f;
    const std::string good = f.dir.Write("good.TVR", WholeStrategy());
    ASSERT_EQ(LoadStrategy(f.g(), good), std::nullopt);
    const Tables before = TablesOf(f.g());
    std::filesystem::create_directory(f.dir.Path() / "folder.TVR");
    ASSERT_EQ(::mkfifo(f.dir.File("pipe.TVR").c_str(), 0600), 0);
    struct Case { const char* name; const char* reason; } cases[] = {
        {"gone.TVR", "It was not found."},
        {"folder.TVR", "It is a folder, not a file."},
        {"pipe.TVR", "It is not a regular file"},
    };
    for (const auto& c : cases) {
        const auto told = LoadStrategy(f.g(), f.dir.File(c.name));
        ASSERT_TRUE(told.has_value()) << c.name;
        EXPECT_NE(told->find(c.reason), std::string::npos) << *told;
        EXPECT_EQ(TablesOf(f.g()), before) << c.name;
        EXPECT_EQ(f.g().Training.BasicStrategy, good) << c.name;
    }
}

TEST(StrategyRefusal, CodesReadInAnyCaseAndBadCellsAreListedMarkedAndNeverStand)
{
    Folder f;
    std::string text = WholeStrategy();
    auto put = [&](const std::string& from, const std::string& to) { text.replace(text.rfind(from), from.size(), to); };
    put("\r\n74=H\r\n", "\r\n74=dh\r\n");           // hard 10 against a 5
    put("\r\n73=H\r\n", "\r\n73=s\r\n");
    put("\r\n72=H\r\n", "\r\n72=h\r\n");
    put("\r\n76=H\r\n", "\r\n76=X\r\n");            // hard 10 against a 7
    put("\r\n77=H\r\n", "\r\n77=" + std::string(300, 'Q') + "\r\n");
    put("\r\n78=H\r\n", "\r\n78=\r\n");             // an empty value
    const std::string path = f.dir.Write("mixed.TVR", text);
    cStrategyEditor e(f.g());
    const auto told = e.Load(path);
    ASSERT_TRUE(told.has_value());
    EXPECT_NE(told->find("was loaded"), std::string::npos) << *told;
    EXPECT_NE(told->find("[Hard] 76: \"X\""), std::string::npos) << *told;
    EXPECT_NE(told->find("[Hard] 77: \"QQQ"), std::string::npos) << *told;
    EXPECT_NE(told->find("[Hard] 78: no value"), std::string::npos) << *told;
    EXPECT_EQ(told->find("[Hard] 74"), std::string::npos) << *told;
    EXPECT_EQ(e.NameLabel(), "Name: mixed.TVR");

    auto& hard = f.g().Training.HardStrategy;
    EXPECT_EQ(hard[74], StrategyCode::DoubleHit);
    EXPECT_EQ(hard[73], StrategyCode::Stand);
    EXPECT_EQ(hard[72], StrategyCode::Hit);
    EXPECT_EQ(e.CellText(74), "Dh");  // shown in the case the codes are written in
    EXPECT_EQ(e.CellText(76), "X");
    EXPECT_EQ(e.CellText(78), "?");
    for (int cell : {76, 77, 78}) EXPECT_EQ(e.CellLook(cell).Cell, (Rgb{192, 192, 192})) << cell;

    // Saved back, the codes are written as the tables name them.
    ASSERT_EQ(SaveStrategy(f.g(), f.dir.File("again.TVR")), std::nullopt);
    EXPECT_EQ(CIniManager(f.dir.File("again.TVR")).GetSetting("Hard", "74"), "Dh");

    // At the table: hard 10 against a 7 holds "X", so no play is refused there.
    f.g().OnTable.PlayerHands->Clear();
    HandPtr h = f.g().OnTable.PlayerHands->Add();
    h->Add(LooseCard("6"));
    h->Add(LooseCard("4"));
    h->Bet(10_cur);
    f.g().OnTable.DealerHand->Reset();
    f.g().OnTable.DealerHand->Add(LooseCard("2"));
    f.g().OnTable.DealerHand->Add(LooseCard("7"));
    f.g().Round.CurrentHand = 1;
    f.g().Money.SitDown(100_cur);
    f.g().Round.HandInPlay = true;
    f.g().Training.TrainingMode = true;
    for (PlayerAction a : {PlayerAction::Stand, PlayerAction::Hit, PlayerAction::Double}) {
        f.t.agent.spoken.clear();
        EXPECT_TRUE(CheckPlay(f.g(), a));
        ASSERT_EQ(f.t.agent.spoken.size(), 1u);
        EXPECT_NE(f.t.agent.spoken[0].find("holds \"X\", which is no play, so this play is not checked"), std::string::npos)
            << f.t.agent.spoken[0];
    }
    // A click in the editor gives the cell a code; the check judges again.
    e.SetView(StrategyTable::Hard);
    e.Click(76, true);
    EXPECT_EQ(hard[76], StrategyCode::Hit);
    f.t.agent.spoken.clear();
    EXPECT_FALSE(CheckPlay(f.g(), PlayerAction::Stand));
}

TEST(StrategySave, OnlyAStrategyFileIsWrittenOverAndTheNameIsTheFilesOwn)
{
    Folder f;
    f.g().Training.HardStrategy[5] = StrategyCode::DoubleHit;
    const std::string bin = f.dir.Write("bytes.TVR", Binary(4096));
    const std::string settings = f.dir.Write("TVL.DAT", "[Options]\r\nTrainingMode=True\r\n");
    const std::string gambler = f.dir.Write("Ann.GAM.TVR", "[Gambler]\r\nCurrentBalance=10\r\n");
    f.g().Training.BasicStrategy = "before.TVR";
    cStrategyEditor e(f.g());
    struct Refused { const char* name; std::string path; std::string bytes; const char* reason; } refused[] = {
        {"binary", bin, Binary(4096), "It is not a text file."},
        {"settings", settings, "[Options]\r\nTrainingMode=True\r\n", "it has none of the sections"},
        {"gambler", gambler, "[Gambler]\r\nCurrentBalance=10\r\n", "it has none of the sections"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const auto told = SaveStrategy(f.g(), c.path);
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->rfind("The basic strategy could not be saved to\n" + c.path, 0), 0u) << *told;
        EXPECT_NE(told->find(c.reason), std::string::npos) << *told;
        EXPECT_EQ(f.g().Training.BasicStrategy, "before.TVR");
        EXPECT_EQ(std::filesystem::file_size(c.path), c.bytes.size());
    }
    // The settings file as a name is saved beside it as a strategy file.
    ASSERT_EQ(e.Save(settings), std::nullopt);
    EXPECT_EQ(f.dir.Read("TVL.DAT"), "[Options]\r\nTrainingMode=True\r\n");
    EXPECT_EQ(e.NameLabel(), "Name: TVL.DAT.TVR");

    struct Named { const char* typed; const char* file; } named[] = {
        {"x.", "x.TVR"}, {"name.txt", "name.txt.TVR"}, {"a\\b", "a\\b.TVR"}, {"plain", "plain.TVR"}};
    for (const auto& n : named) {
        ASSERT_EQ(e.Save(f.dir.File(n.typed)), std::nullopt) << n.typed;
        EXPECT_TRUE(std::filesystem::is_regular_file(f.dir.File(n.file))) << n.file;
        EXPECT_EQ(e.NameLabel(), std::string("Name: ") + n.file);
        EXPECT_EQ(f.g().Training.BasicStrategy, f.dir.File(n.file));
    }

    // A folder as the name: the save says so.
    std::filesystem::create_directory(f.dir.Path() / "sub");
    for (const std::string& folder : {f.dir.File(".."), f.dir.File("sub/"), f.dir.File("sub/.")}) {
        const auto told = e.Save(folder);
        ASSERT_TRUE(told.has_value()) << folder;
        EXPECT_EQ(told->rfind("The basic strategy could not be saved to\n", 0), 0u) << *told;
        EXPECT_NE(told->find("It is a folder, not a file."), std::string::npos) << *told;
    }
    // A cancelled dialog changes nothing.
    const std::string before = f.g().Training.BasicStrategy;
    EXPECT_EQ(e.Save(""), std::nullopt);
    EXPECT_EQ(f.g().Training.BasicStrategy, before);
    EXPECT_EQ(e.NameLabel(), "Name: plain.TVR");
}

// Generated or edited tables put in use without a save are kept: the next
// start has them and judges plays by them.
TEST(StrategyInUse, UseWithoutSaveThenARestartThenAPlayCheck)
{
    TempFolder dir;
    {
        FakeTable t;
        t.game.Files.AppFolder = dir.Str();
        cStrategyEditor e(t.game);
        e.Open();
        e.Generate();
        t.game.Training.HardStrategy[76] = StrategyCode::SurrenderHit;  // an edit: hard 10 against a 7
        EXPECT_EQ(e.Use(), std::nullopt);
        EXPECT_EQ(t.view.labels[TableLabel::CurrentStatus], "The strategy in use was saved as \"In use.TVR\".");
        EXPECT_EQ(t.game.Training.BasicStrategy, dir.File("In use.TVR"));
    }
    FakeTable t;
    t.game.Files.AppFolder = dir.Str();
    SettingsLoadHooks hooks;
    hooks.LoadBasicStrategy = LoadStrategyAtStartup;
    LoadSettings(t.game, hooks);
    EXPECT_TRUE(t.dialogs.informed.empty()) << t.dialogs.informed.front();
    EXPECT_TRUE(t.game.Training.TrainingMode);
    EXPECT_EQ(t.game.Training.HardStrategy[76], StrategyCode::SurrenderHit);
    // Hard 14 against a 10 hits (row 4, column 9): standing is refused.
    EXPECT_EQ(t.game.Training.HardStrategy[39], StrategyCode::Hit);
    t.game.OnTable.PlayerHands->Clear();
    HandPtr h = t.game.OnTable.PlayerHands->Add();
    h->Add(LooseCard("10"));
    h->Add(LooseCard("4"));
    h->Bet(10_cur);
    t.game.OnTable.DealerHand->Reset();
    t.game.OnTable.DealerHand->Add(LooseCard("2"));
    t.game.OnTable.DealerHand->Add(LooseCard("K"));
    t.game.Round.CurrentHand = 1;
    t.game.Money.SitDown(100_cur);
    t.game.Round.HandInPlay = true;
    t.game.Options.TellPlayCost = 0;
    EXPECT_FALSE(CheckPlay(t.game, PlayerAction::Stand));
    ASSERT_EQ(t.agent.spoken.size(), 1u);
    EXPECT_EQ(t.agent.spoken[0].rfind("You must hit on a Hard 14", 0), 0u) << t.agent.spoken[0];

    // Use again, tables unchanged: nothing is saved anew.
    std::filesystem::remove(dir.File("In use.TVR"));
    ASSERT_EQ(SaveStrategy(t.game, dir.File("mine.TVR")), std::nullopt);
    EXPECT_EQ(UseStrategy(t.game), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir.File("In use.TVR")));
}

// ---------------------------------------------------------------- counting files

CountingValues Some()
{
    CountingValues v;
    v.StartCount = -4;
    v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    return v;
}

TEST(CountingRefusal, AFileThatIsNotACountingSystemIsRefusedAndTheSystemStays)
{
    struct Case { const char* name; std::string bytes; const char* reason; } cases[] = {
        {"binary", Binary(2048), "It is not a text file."},
        {"empty", "", "It is empty."},
        {"plain text", "hello\n", "no [section]"},
        {"without [System]", "[Other]\r\n1=2\r\n", "it has no [System] values"},
        {"UTF-16 without a byte-order mark", Utf16LeWithoutMark("[System]\r\n1=-1\r\n"), "It is not a text file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        const std::string good = f.dir.File("Good.TVK");
        ASSERT_EQ(WriteCountingFile(good, Some()), "");
        CountingSystemsDialog d(f.g());
        d.Load(good);
        const std::string bad = f.dir.Write("Bad.TVK", c.bytes);
        f.t.dialogs.informed.clear();
        d.Load(bad);
        ASSERT_EQ(f.t.dialogs.informed.size(), 1u);
        EXPECT_NE(f.t.dialogs.informed[0].find(bad), std::string::npos);
        EXPECT_NE(f.t.dialogs.informed[0].find(c.reason), std::string::npos) << f.t.dialogs.informed[0];
        EXPECT_EQ(d.Values(), Some());
        EXPECT_EQ(d.SystemLabel(), "Good.TVK");
        EXPECT_EQ(d.SystemPath(), good);
        EXPECT_EQ(f.dir.Read("Bad.TVK"), c.bytes);
    }
}

TEST(CountingRefusal, ValuesThatAreNotWholeNumbersAreToldWithTheValueUsed)
{
    Folder f;
    const std::string path = f.dir.Write("Odd.TVK",
        "[System]\r\nStartCount=1e30\r\n1=abc\r\n2=0x10\r\n3=--1\r\n4=\xEF\xBC\x91\r\n5=1,5\r\n6=0.5\r\n7=1.5\r\n8=2.0\r\n10=-1\r\n");
    const CountingFileRead r = ReadCountingFile(path);
    ASSERT_EQ(r.Refused, "");
    CountingValues want;
    want.Values = {0, 0, 0, 0, 0, 2, 0, 2, 2, 0, -1};
    EXPECT_EQ(r.Values, want);
    struct Row { const char* row; const char* text; int used; } rows[] = {
        {"Start Count", "1e30", 0}, {"Ace", "abc", 0}, {"Two", "0x10", 0}, {"Three", "--1", 0},
        {"Four", "\xEF\xBC\x91", 0}, {"Five", "1,5", 2}, {"Six", "0.5", 0}, {"Seven", "1.5", 2}, {"Nine", "", 0},
    };
    ASSERT_EQ(r.Unclear.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(r.Unclear[i].Row, rows[i].row);
        EXPECT_EQ(r.Unclear[i].Text, rows[i].text);
        EXPECT_EQ(r.Unclear[i].Used, rows[i].used) << rows[i].row;
    }
    const std::string told = CountingReadMessage(path, r);
    EXPECT_NE(told.find("whole points, so a half-point system is rounded"), std::string::npos);
    EXPECT_NE(told.find("Seven: \"1.5\", 2 used"), std::string::npos) << told;
    EXPECT_NE(told.find("Nine: no value, 0 used"), std::string::npos) << told;
}

TEST(CountingRefusal, AtStartUpABadFileIsToldOnceAndCountingStartsOff)
{
    struct Case { const char* name; std::string bytes; bool counting; const char* said; } cases[] = {
        {"binary", Binary(512), false, "could not be loaded: It is not a text file."},
        {"missing", "", false, "could not be loaded: It was not found."},
        {"half points", "[System]\r\nStartCount=0\r\n1=-1\r\n2=0.5\r\n3=1\r\n4=1\r\n5=1\r\n6=1\r\n7=0\r\n8=0\r\n9=0\r\n10=-1\r\n",
         true, "Two: \"0.5\", 0 used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        const std::string path = f.dir.File("In use.TVK");
        if (!c.bytes.empty()) f.dir.Write("In use.TVK", c.bytes);
        const std::string settings = "[Options]\r\nCountingMode=True\r\nCountingSystem=" + path + "\r\n";
        f.dir.Write("TVL.DAT", settings);
        LoadSettings(f.g(), {nullptr, UseCountingSystemAtStartUp});
        ASSERT_EQ(f.t.dialogs.informed.size(), 1u);
        EXPECT_NE(f.t.dialogs.informed[0].find(c.said), std::string::npos) << f.t.dialogs.informed[0];
        EXPECT_EQ(f.g().Counting.CountingMode, c.counting);
        EXPECT_EQ(f.t.view.labels[TableLabel::TrainingMode], c.counting ? "Counting" : "OFF");
        if (!c.counting) EXPECT_EQ(f.dir.Read("TVL.DAT"), settings);
        EXPECT_EQ(f.dir.Read("In use.TVK"), c.bytes);
    }
}

} // namespace
