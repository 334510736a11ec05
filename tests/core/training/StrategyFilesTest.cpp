#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/CIniManager.h"
#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/training/StrategyCodes.h"
#include "core/training/StrategyFiles.h"
#include "core/training/cStrategyEditor.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

struct StrategyFolder {
    TempFolder dir;
    FakeTable t;
    StrategyFolder() { t.game.Files.AppFolder = dir.Str(); }
    GameState& g() { return t.game; }
    std::string Label() { return t.view.labels[TableLabel::TrainingMode]; }
};

const char* const kCodes[9] = {"S", "H", "Dh", "Ds", "Ph", "Ps", "Rh", "Rs", ""};

// Every cell a different code, the empty one included, so that any mix-up of
// tables or cells shows.
void FillDistinct(GameState& g)
{
    for (int i = 1; i <= 100; ++i) {
        g.Training.SoftStrategy[static_cast<std::size_t>(i)] = StrategyCell::FromText(kCodes[i % 9]);
        g.Training.PairStrategy[static_cast<std::size_t>(i)] = StrategyCell::FromText(kCodes[(i + 3) % 9]);
        g.Training.HardStrategy[static_cast<std::size_t>(i)] = StrategyCell::FromText(kCodes[(i + 6) % 9]);
    }
}

TEST(StrategyFiles, SaveAndLoadRestoreEveryCell)
{
    StrategyFolder s;
    FillDistinct(s.g());
    const std::string path = s.dir.File("mine.TVR");
    EXPECT_EQ(SaveStrategy(s.g(), path), std::nullopt);
    EXPECT_EQ(s.g().Training.BasicStrategy, path);

    StrategyFolder r;
    // The empty cells come back as cells without a play, and are named.
    const auto told = LoadStrategy(r.g(), path);
    ASSERT_TRUE(told.has_value());
    EXPECT_NE(told->find("[Soft] 8: no value"), std::string::npos) << *told;
    EXPECT_EQ(r.g().Training.BasicStrategy, path);
    for (int i = 1; i <= 100; ++i) {
        const auto c = static_cast<std::size_t>(i);
        EXPECT_EQ(r.g().Training.SoftStrategy[c].Text(), kCodes[i % 9]) << "soft " << i;
        EXPECT_EQ(r.g().Training.PairStrategy[c].Text(), kCodes[(i + 3) % 9]) << "pair " << i;
        EXPECT_EQ(r.g().Training.HardStrategy[c].Text(), kCodes[(i + 6) % 9]) << "hard " << i;
        EXPECT_EQ(r.g().Training.HardStrategy[c].IsMissing(), *kCodes[(i + 6) % 9] == '\0') << "hard " << i;
    }
}

TEST(StrategyFiles, FileTextHasSectionsAndPlainKeys)
{
    StrategyFolder s;
    FillDistinct(s.g());
    s.g().Training.HardStrategy[7] = StrategyCode::DoubleHit;
    s.g().Training.HardStrategy[8] = StrategyCell{};
    ASSERT_EQ(SaveStrategy(s.g(), s.dir.File("k.TVR")), std::nullopt);
    const std::string text = s.dir.Read("k.TVR");
    EXPECT_NE(text.find("[Soft]"), std::string::npos);
    EXPECT_NE(text.find("[Pairs]"), std::string::npos);
    EXPECT_NE(text.find("[Hard]"), std::string::npos);
    EXPECT_LT(text.find("[Soft]"), text.find("[Pairs]"));
    EXPECT_LT(text.find("[Pairs]"), text.find("[Hard]"));
    EXPECT_NE(text.find("\n7=Dh"), std::string::npos);
    EXPECT_EQ(text.find("07="), std::string::npos);
    // An empty cell is written with an empty value.
    const CIniManager file(s.dir.File("k.TVR"));
    EXPECT_EQ(file.GetSetting("Hard", "8", "missing"), "missing");
    EXPECT_TRUE(text.find("\n8=\r\n") != std::string::npos || text.find("\n8=\n") != std::string::npos);
    EXPECT_EQ(file.GetSetting("Hard", "100"), kCodes[(100 + 6) % 9]);
}

TEST(StrategyFiles, AFileWithoutSomeSectionsLoadsWithThemMarkedAndNamed)
{
    StrategyFolder s;
    FillDistinct(s.g());
    const std::string path = s.dir.Write("hard.TVR", "[Hard]\r\n1=H\r\n7 = Ds \r\n100=Rh\r\n");
    const auto told = LoadStrategy(s.g(), path);
    ASSERT_TRUE(told.has_value());
    EXPECT_NE(told->find("[Soft]: the whole section is missing"), std::string::npos) << *told;
    EXPECT_NE(told->find("[Pairs]: the whole section is missing"), std::string::npos) << *told;
    EXPECT_NE(told->find("[Hard] 2: no value"), std::string::npos) << *told;
    EXPECT_NE(told->find("and 85 more."), std::string::npos) << *told;  // 97 missing hard cells, 12 listed
    for (int i = 1; i <= 100; ++i) {
        const auto c = static_cast<std::size_t>(i);
        // Never read as Stand: no code at all.
        EXPECT_TRUE(s.g().Training.SoftStrategy[c].IsMissing()) << i;
        EXPECT_TRUE(s.g().Training.PairStrategy[c].IsMissing()) << i;
        EXPECT_FALSE(s.g().Training.PairStrategy[c].Code().has_value()) << i;
    }
    EXPECT_EQ(s.g().Training.HardStrategy[1].Text(), "H");
    EXPECT_EQ(s.g().Training.HardStrategy[7].Text(), "Ds");  // read trimmed
    EXPECT_TRUE(s.g().Training.HardStrategy[2].IsMissing());
    EXPECT_EQ(s.g().Training.HardStrategy[100].Text(), "Rh");
    EXPECT_EQ(s.g().Training.BasicStrategy, path);
}

TEST(StrategyFiles, KeysWithLeadingZerosAreNotRead)
{
    StrategyFolder s;
    const std::string path = s.dir.Write("z.TVR", "[Hard]\n07=H\n8=Dh\n");
    ASSERT_TRUE(LoadStrategy(s.g(), path).has_value());
    EXPECT_TRUE(s.g().Training.HardStrategy[7].IsMissing());
    EXPECT_EQ(s.g().Training.HardStrategy[8].Text(), "Dh");
}

TEST(StrategyFiles, SaveKeepsTheRestOfAnExistingFile)
{
    StrategyFolder s;
    const std::string path = s.dir.Write("old.TVR", "; my notes\r\n[Notes]\r\nby=me\r\n[Hard]\r\n1=Rs\r\n");
    s.g().Training.HardStrategy[1] = StrategyCode::Hit;
    ASSERT_EQ(SaveStrategy(s.g(), path), std::nullopt);
    const CIniManager file(path);
    EXPECT_EQ(file.GetSetting("Notes", "by"), "me");
    EXPECT_EQ(file.GetSetting("Hard", "1"), "H");
    EXPECT_NE(s.dir.Read("old.TVR").find("; my notes"), std::string::npos);
}

TEST(StrategyFiles, CancelledDialogsChangeNothing)
{
    StrategyFolder s;
    FillDistinct(s.g());
    const std::string path = s.dir.File("a.TVR");
    ASSERT_EQ(SaveStrategy(s.g(), path), std::nullopt);
    s.g().Training.HardStrategy[5] = StrategyCode::SurrenderStand;

    EXPECT_EQ(LoadStrategy(s.g(), ""), std::nullopt);
    EXPECT_EQ(s.g().Training.BasicStrategy, path);
    EXPECT_EQ(s.g().Training.HardStrategy[5].Text(), "Rs");  // tables as they were

    EXPECT_EQ(SaveStrategy(s.g(), ""), std::nullopt);
    EXPECT_EQ(s.g().Training.BasicStrategy, path);
    EXPECT_EQ(CIniManager(path).GetSetting("Hard", "5"), kCodes[(5 + 6) % 9]);

    // Use then keeps a path: the edited tables go to the player's folder.
    EXPECT_EQ(UseStrategy(s.g()), std::nullopt);
    const CIniManager settings(s.dir.File("TVL.DAT"));
    EXPECT_EQ(settings.GetSetting("Options", "TrainingMode"), "True");
    EXPECT_EQ(settings.GetSetting("Options", "BasicStrategy"), s.dir.File("In use.TVR"));
}

TEST(StrategyFiles, FailedSaveIsReportedAndKeepsThePath)
{
    StrategyFolder s;
    s.g().Training.BasicStrategy = "before.TVR";
    const std::string path = (s.dir.Path() / "no such folder" / "x.TVR").string();
    auto problem = SaveStrategy(s.g(), path);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->rfind("The basic strategy could not be saved to\n" + path, 0), 0u) << *problem;
    EXPECT_EQ(s.g().Training.BasicStrategy, "before.TVR");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(StrategyFiles, ExtensionAddedOnlyWhenMissing)
{
    struct Case { const char* in; const char* out; } cases[] = {
        {"/a/b/mine", "/a/b/mine.TVR"},
        {"/a/b/mine.TVR", "/a/b/mine.TVR"},
        {"/a/b/mine.tvr", "/a/b/mine.tvr"},
        {"/a.b/mine", "/a.b/mine.TVR"},
        {"/a/x.", "/a/x.TVR"},
        {"/a/name.txt", "/a/name.txt.TVR"},
        {"/a/TVL.DAT", "/a/TVL.DAT.TVR"},
        {"/a/a\\b", "/a/a\\b.TVR"},
        {"/a/..", "/a/.."},
        {"/a/sub/", "/a/sub/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithStrategyExtension(c.in), c.out) << c.in;
}

TEST(StrategyFiles, UseAndStopUsing)
{
    struct Case { bool counting; const char* useLabel; const char* stopLabel; } cases[] = {
        {false, "Basic", "OFF"},
        {true, "Basic/Counting", "Counting"},
    };
    for (const auto& c : cases) {
        StrategyFolder s;
        s.g().Counting.CountingMode = c.counting;
        s.g().Training.HardStrategy[3] = StrategyCode::DoubleHit;
        ASSERT_EQ(SaveStrategy(s.g(), s.dir.File("x.TVR")), std::nullopt);
        EXPECT_EQ(UseStrategy(s.g()), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(s.dir.File("In use.TVR")));  // the tables are in their file
        EXPECT_TRUE(s.g().Training.TrainingMode);
        EXPECT_EQ(s.Label(), c.useLabel);
        const CIniManager settings(s.dir.File("TVL.DAT"));
        EXPECT_EQ(settings.GetSetting("Options", "TrainingMode"), "True");
        EXPECT_EQ(settings.GetSetting("Options", "BasicStrategy"), s.dir.File("x.TVR"));

        StopUsingStrategy(s.g());
        EXPECT_FALSE(s.g().Training.TrainingMode);
        EXPECT_EQ(s.g().Training.BasicStrategy, "");
        EXPECT_EQ(s.Label(), c.stopLabel);
        EXPECT_EQ(settings.GetSetting("Options", "TrainingMode"), "False");
        // The settings file keeps the last strategy used; the tables stay.
        EXPECT_EQ(settings.GetSetting("Options", "BasicStrategy"), s.dir.File("x.TVR"));
        EXPECT_EQ(s.g().Training.HardStrategy[3].Text(), "Dh");
    }
}

TEST(StrategyFiles, StartUpLoadsTheStrategyInUse)
{
    StrategyFolder s;
    FillDistinct(s.g());
    s.g().Training.PairStrategy[18] = StrategyCode::SplitStand;
    s.g().Training.HardStrategy[18] = StrategyCode::Stand;
    const std::string path = s.dir.File("use.TVR");
    ASSERT_EQ(SaveStrategy(s.g(), path), std::nullopt);
    s.dir.Write("TVL.DAT", "[Options]\nTrainingMode=True\nBasicStrategy=" + path + "\n");
    StrategyFolder r;
    r.t.game.Files.AppFolder = s.dir.Str();
    SettingsLoadHooks hooks;
    hooks.LoadBasicStrategy = LoadStrategyAtStartup;
    LoadSettings(r.g(), hooks);
    EXPECT_TRUE(r.g().Training.TrainingMode);
    EXPECT_EQ(r.g().Training.PairStrategy[18].Text(), "Ps");
    EXPECT_EQ(r.g().Training.HardStrategy[18].Text(), "S");
    EXPECT_EQ(r.Label(), "Basic");
    EXPECT_EQ(r.g().Training.StandIn, "");
    // The file's empty cells are named once.
    ASSERT_EQ(r.t.dialogs.informed.size(), 1u);
    EXPECT_NE(r.t.dialogs.informed[0].find("no value"), std::string::npos);
}

// A strategy named in the settings file that can't be read, or none named:
// told once, and the exact strategy for the table's rules takes its place.
TEST(StrategyFiles, StartUpWithAStrategyThatCantBeReadUsesTheExactStrategy)
{
    struct Case { const char* name; std::string bytes; bool named; const char* said; } cases[] = {
        {"missing", "", true, "It was not found."},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true, "It is not a text file."},
        {"plain text", "just some words\n", true, "no [section]"},
        {"none named", "", false, "No basic strategy file is named"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StrategyFolder s;
        const std::string path = s.dir.File("bad.TVR");
        if (!c.bytes.empty()) s.dir.Write("bad.TVR", c.bytes);
        s.dir.Write("TVL.DAT", "[Options]\nTrainingMode=True\nBasicStrategy=" + std::string(c.named ? path : "") +
                                   "\n[House Rules]\nSurrender=1\n");
        SettingsLoadHooks hooks;
        hooks.LoadBasicStrategy = LoadStrategyAtStartup;
        LoadSettings(s.g(), hooks);
        ASSERT_EQ(s.t.dialogs.informed.size(), 1u) << s.t.dialogs.informed[0] << "\n" << s.t.dialogs.informed[1];
        EXPECT_NE(s.t.dialogs.informed[0].find(c.said), std::string::npos) << s.t.dialogs.informed[0];
        EXPECT_NE(s.t.dialogs.informed[0].find("exact strategy"), std::string::npos);
        EXPECT_FALSE(s.g().Training.StandIn.empty());
        // Published basic strategy: hard 16 against a 10 hits without
        // surrender, hard 11 against a 6 doubles, hard 12 against a 4
        // stands, soft 18 against a 9 hits.
        EXPECT_EQ(s.g().Training.HardStrategy[19], StrategyCode::Hit);
        EXPECT_EQ(s.g().Training.HardStrategy[65], StrategyCode::DoubleHit);
        EXPECT_EQ(s.g().Training.HardStrategy[53], StrategyCode::Stand);
        EXPECT_EQ(s.g().Training.SoftStrategy[48], StrategyCode::Hit);
        // The editor says what it shows, and does not report again.
        cStrategyEditor e(s.g());
        EXPECT_EQ(e.Open(), std::nullopt);
        EXPECT_EQ(e.NameLabel(), cStrategyEditor::StandIn);
        EXPECT_EQ(s.t.dialogs.informed.size(), 1u);
        // The bad file is left as it was.
        EXPECT_EQ(s.dir.Read("bad.TVR"), c.bytes);
    }
}

// ---------------------------------------------------------------- the editor without its window

TEST(StrategyEditor, CodesAndColours)
{
    struct Case { const char* code; const char* caption; Rgb cell; Rgb text; } cases[] = {
        {"H", "Hit", {0, 192, 0}, {255, 255, 255}},
        {"S", "Stand", {255, 0, 0}, {255, 255, 255}},
        {"Dh", "Double/Hit", {0, 0, 255}, {255, 255, 255}},
        {"Ds", "Double/Stand", {0, 0, 128}, {255, 255, 255}},
        {"Ph", "Split Pair/Hit", {255, 255, 0}, {0, 0, 0}},
        {"Ps", "Split Pair/Stand", {192, 192, 0}, {0, 0, 0}},
        {"Rh", "Surrender/Hit", {255, 192, 255}, {0, 0, 0}},
        {"Rs", "Surrender/Stand", {255, 128, 255}, {0, 0, 0}},
        {"Rp", "Surrender/Split Pair", {255, 176, 96}, {0, 0, 0}},
    };
    ASSERT_EQ(StrategyLegend().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_STREQ(StrategyLegend()[i].Code, c.code);
        EXPECT_STREQ(LookOf(c.code).Caption, c.caption);
        EXPECT_EQ(LookOf(c.code).Cell, c.cell) << c.code;
        EXPECT_EQ(LookOf(c.code).Text, c.text) << c.code;
    }
    EXPECT_FALSE(IsStrategyCode("h"));
    EXPECT_FALSE(IsStrategyCode(""));
}

TEST(StrategyEditor, ClicksCycleAndStoreIntoTheView)
{
    FakeTable t;
    cStrategyEditor e(t.game);
    ASSERT_EQ(e.Open(), std::nullopt);
    EXPECT_EQ(e.NameLabel(), "Name: User Defined");
    EXPECT_EQ(e.View(), StrategyTable::Hard);
    // An empty cell shows "S" and stays empty until clicked.
    EXPECT_EQ(e.CellText(1), "S");
    EXPECT_TRUE(t.game.Training.HardStrategy[1].Empty());

    const char* forward[9] = {"S", "H", "Ds", "Dh", "Ph", "Ps", "Rh", "Rs", "S"};
    for (int i = 1; i <= 8; ++i) {
        e.Click(1, true);
        EXPECT_EQ(e.CellText(1), forward[i]);
        EXPECT_EQ(t.game.Training.HardStrategy[1].Text(), forward[i]);
    }
    for (int i = 7; i >= 0; --i) {
        e.Click(1, false);
        EXPECT_EQ(t.game.Training.HardStrategy[1].Text(), forward[i]);
    }
    e.Click(2, false);
    EXPECT_EQ(t.game.Training.HardStrategy[2], StrategyCode::SurrenderStand);
    e.Click(2, false);
    EXPECT_EQ(t.game.Training.HardStrategy[2], StrategyCode::SurrenderHit);

    // Another view edits its own table; the hard table is untouched.
    e.SetView(StrategyTable::Pair);
    EXPECT_STREQ(e.Title(), "Pairs");
    EXPECT_STREQ(e.RowCaption(2), "TT");
    EXPECT_EQ(e.CellText(2), "S");
    e.Click(2, true);
    EXPECT_EQ(t.game.Training.PairStrategy[2], StrategyCode::Hit);
    e.SetView(StrategyTable::Hard);
    EXPECT_EQ(e.CellText(2), "Rh");
    EXPECT_STREQ(e.Title(), "Hard Totals");
    EXPECT_STREQ(e.RowCaption(1), "17");

    // A cell without a code (a text that is none, or one a file left out)
    // is marked grey, and a click gives it a code as from "S".
    t.game.Training.HardStrategy[9] = StrategyCell::FromText("X");
    t.game.Training.HardStrategy[10] = StrategyCell::Missing();
    EXPECT_EQ(e.CellText(10), "?");
    EXPECT_EQ(e.CellLook(9).Cell, (Rgb{192, 192, 192}));
    EXPECT_EQ(e.CellLook(10).Cell, (Rgb{192, 192, 192}));
    e.Click(9, true);
    EXPECT_EQ(t.game.Training.HardStrategy[9], StrategyCode::Hit);
    e.Click(10, false);
    EXPECT_EQ(t.game.Training.HardStrategy[10], StrategyCode::SurrenderStand);
}

// "Rp" is read and written as a code of its own; in the pair view it follows "Rs".
TEST(StrategyFiles, SurrenderElseSplitRoundTripsAndCyclesInThePairView)
{
    StrategyFolder s;
    const std::string path = s.dir.Write("rp.TVR", "[Pairs]\n40=Rp\n[Hard]\n19=Rp\n");
    // Loaded; the cells the file leaves out are reported, the two "Rp" are not.
    const std::optional<std::string> report = LoadStrategy(s.g(), path);
    ASSERT_TRUE(report.has_value());
    EXPECT_NE(report->find("was loaded"), std::string::npos) << *report;
    EXPECT_EQ(report->find("[Pairs] 40:"), std::string::npos) << *report;
    EXPECT_EQ(s.g().Training.PairStrategy[40], StrategyCode::SurrenderSplit);
    EXPECT_EQ(s.g().Training.HardStrategy[19], StrategyCode::SurrenderSplit);
    ASSERT_EQ(SaveStrategy(s.g(), s.dir.File("again.TVR")), std::nullopt);
    const CIniManager file(s.dir.File("again.TVR"));
    EXPECT_EQ(file.GetSetting("Pairs", "40"), "Rp");
    // Case counts, as for every code.
    EXPECT_FALSE(IsStrategyCode("RP"));
    EXPECT_FALSE(IsStrategyCode("rp"));

    cStrategyEditor e(s.g());
    e.SetView(StrategyTable::Pair);
    e.Click(39, false);  // S back to Rp
    EXPECT_EQ(s.g().Training.PairStrategy[39], StrategyCode::SurrenderSplit);
    e.Click(39, false);
    EXPECT_EQ(s.g().Training.PairStrategy[39], StrategyCode::SurrenderStand);
    e.Click(39, true);
    e.Click(39, true);
    EXPECT_EQ(s.g().Training.PairStrategy[39].Text(), "S");
    // Nine left clicks bring a pair cell back.
    for (int i = 0; i < 9; ++i) e.Click(38, true);
    EXPECT_EQ(s.g().Training.PairStrategy[38].Text(), "S");
    // In the hard view the cycle keeps its eight codes; an "Rp" from a file steps on to "S".
    e.SetView(StrategyTable::Hard);
    e.Click(18, false);
    EXPECT_EQ(s.g().Training.HardStrategy[18], StrategyCode::SurrenderStand);
    e.Click(19, true);
    EXPECT_EQ(s.g().Training.HardStrategy[19], StrategyCode::Stand);
}

TEST(StrategyEditor, RowCaptionsByView)
{
    const char* hard[10] = {"17", "16", "15", "14", "13", "12", "11", "10", "9", "8"};
    const char* soft[10] = {"AA", "AT", "A9", "A8", "A7", "A6", "A5", "A4", "A3", "A2"};
    const char* pair[10] = {"AA", "TT", "99", "88", "77", "66", "55", "44", "33", "22"};
    for (int r = 1; r <= 10; ++r) {
        EXPECT_STREQ(StrategyRowCaption(StrategyTable::Hard, r), hard[r - 1]);
        EXPECT_STREQ(StrategyRowCaption(StrategyTable::Soft, r), soft[r - 1]);
        EXPECT_STREQ(StrategyRowCaption(StrategyTable::Pair, r), pair[r - 1]);
    }
    EXPECT_STREQ(StrategyTitle(StrategyTable::Soft), "Soft Totals");
    EXPECT_STREQ(StrategyColumnCaption(9), "10");
    EXPECT_STREQ(StrategyColumnCaption(10), "A");
}

TEST(StrategyEditor, OpenWithTrainingOnRereadsTheFile)
{
    StrategyFolder s;
    for (std::size_t i = 1; i <= 100; ++i)
        s.g().Training.HardStrategy[i] = s.g().Training.SoftStrategy[i] = s.g().Training.PairStrategy[i] = StrategyCode::Hit;
    s.g().Training.HardStrategy[1] = StrategyCode::SurrenderStand;
    const std::string path = s.dir.File("in use.TVR");
    ASSERT_EQ(SaveStrategy(s.g(), path), std::nullopt);
    s.g().Training.TrainingMode = true;
    s.g().Training.BasicStrategy = path;
    s.g().Training.HardStrategy[1] = StrategyCode::Hit;  // an unsaved edit
    cStrategyEditor e(s.g());
    e.SetView(StrategyTable::Soft);
    EXPECT_EQ(e.Open(), std::nullopt);
    EXPECT_EQ(e.View(), StrategyTable::Hard);
    EXPECT_EQ(s.g().Training.HardStrategy[1].Text(), "Rs");
    EXPECT_EQ(e.NameLabel(), "Name: in use.TVR");
}

// Training off from a fresh start: the tables were never filled, so the
// editor opened from the menu shows the strategy generated for the house
// rules in force (the one start-up stands in when no strategy file is
// named) and says so. Published basic strategy for six decks, dealer stands
// on soft 17, peek under an Ace and a ten: hard 16 against a 10 hits, or
// where surrender is allowed surrenders (a 16 that may not surrender has
// three cards or more, and stands), hard 12 against a 4 stands, hard 11
// against a 6 doubles, soft 18 against a 9 hits.
TEST(StrategyEditor, AFreshStartWithoutTrainingOpensOnTheGeneratedStrategy)
{
    struct Case { const char* name; std::string options, rules; const char* hard16v10; } cases[] = {
        {"no settings file", "", "", nullptr},
        {"six decks", "NumDecks=6\n", "[House Rules]\nDealerPeeks=2\nSurrender=1\n", "H"},
        {"six decks, surrender", "NumDecks=6\n", "[House Rules]\nDealerPeeks=2\nSurrender=2\n", "Rs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsLoadHooks hooks;
        hooks.LoadBasicStrategy = LoadStrategyAtStartup;
        StrategyFolder s;
        if (!c.options.empty()) s.dir.Write("TVL.DAT", "[Options]\n" + c.options + c.rules);
        LoadSettings(s.g(), hooks);
        ASSERT_FALSE(s.g().Training.TrainingMode);
        EXPECT_TRUE(s.g().Training.HardStrategy[19].Empty());  // start-up without training fills nothing

        cStrategyEditor e(s.g());
        EXPECT_EQ(e.Open(), std::nullopt);
        EXPECT_EQ(e.NameLabel(), cStrategyEditor::UserDefined);
        EXPECT_TRUE(e.GenerateWhenNoneHeld());
        EXPECT_EQ(e.NameLabel(), "Name: Generated for the house rules");
        EXPECT_EQ(e.View(), StrategyTable::Hard);
        EXPECT_EQ(e.CellText(53), "S");
        if (c.hard16v10) {
            EXPECT_EQ(e.CellText(19), c.hard16v10);
            EXPECT_EQ(e.CellText(65), "Dh");
            EXPECT_EQ(s.g().Training.SoftStrategy[48], StrategyCode::Hit);
        }
        // The same tables as start-up stands in with training on and no file named.
        StrategyFolder standIn;
        standIn.dir.Write("TVL.DAT", "[Options]\nTrainingMode=True\nBasicStrategy=\n" + c.options + c.rules);
        LoadSettings(standIn.g(), hooks);
        ASSERT_FALSE(standIn.g().Training.StandIn.empty());
        for (StrategyTable table : {StrategyTable::Hard, StrategyTable::Soft, StrategyTable::Pair})
            for (int cell = 1; cell <= 100; ++cell)
                EXPECT_EQ(StrategyCells(s.g(), table)[static_cast<std::size_t>(cell)],
                          StrategyCells(standIn.g(), table)[static_cast<std::size_t>(cell)])
                    << static_cast<int>(table) << " " << cell;

        // Tables that hold a strategy are the player's to see as they are.
        e.Click(19, true);
        const StrategyCell edited = s.g().Training.HardStrategy[19];
        cStrategyEditor again(s.g());
        again.Open();
        EXPECT_FALSE(again.GenerateWhenNoneHeld());
        EXPECT_EQ(s.g().Training.HardStrategy[19], edited);
        EXPECT_EQ(again.NameLabel(), cStrategyEditor::UserDefined);
    }
    // With training on the strategy in use is shown, never replaced.
    StrategyFolder on;
    on.g().Training.TrainingMode = true;
    cStrategyEditor e(on.g());
    EXPECT_FALSE(e.GenerateWhenNoneHeld());
    EXPECT_TRUE(on.g().Training.HardStrategy[53].Empty());
}

TEST(StrategyEditor, LoadAndSaveShowTheName)
{
    StrategyFolder s;
    cStrategyEditor e(s.g());
    e.Open();
    e.SetView(StrategyTable::Pair);
    EXPECT_EQ(e.Load(""), std::nullopt);  // cancelled
    EXPECT_EQ(e.View(), StrategyTable::Pair);
    EXPECT_EQ(e.NameLabel(), "Name: User Defined");

    e.Click(5, true);
    ASSERT_EQ(e.Save(s.dir.File("new one")), std::nullopt);
    EXPECT_EQ(e.NameLabel(), "Name: new one.TVR");
    EXPECT_EQ(s.g().Training.BasicStrategy, s.dir.File("new one.TVR"));
    EXPECT_EQ(CIniManager(s.dir.File("new one.TVR")).GetSetting("Pairs", "5"), "H");

    cStrategyEditor other(s.g());
    EXPECT_TRUE(other.Load(s.dir.File("new one.TVR")).has_value());  // its empty cells are named
    EXPECT_EQ(other.NameLabel(), "Name: new one.TVR");
    EXPECT_EQ(other.View(), StrategyTable::Hard);
}

} // namespace
