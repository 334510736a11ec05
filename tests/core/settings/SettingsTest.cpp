#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/settings/GameOptions.h"
#include "core/settings/HouseRuleSettings.h"
#include "core/settings/Settings.h"
#include "core/settings/WriteFailureReporter.h"
#include "core/table/SettingsLoad.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

struct SettingsTable {
    TempFolder dir;
    FakeTable t;
    SettingsTable() { t.game.Files.AppFolder = dir.Str(); }
    std::string WriteSettings(const std::string& text) { return dir.Write("TVL.DAT", text); }
    std::string Label() { return t.view.labels[TableLabel::TrainingMode]; }
};

TEST(Settings, EmptyFolderGivesEveryDefault)
{
    SettingsTable s;
    BindSettings(s.t.game);
    EXPECT_EQ(s.t.game.Files.SettingsIni->Path(), s.dir.File("TVL.DAT"));
    LoadSettings(s.t.game);

    const GameState& g = s.t.game;
    EXPECT_EQ(g.Options.NumDecks, 1);
    EXPECT_EQ(g.Options.NumPlayers, 1);
    EXPECT_EQ(g.Options.DealSpeed, "Normal");
    EXPECT_EQ(g.Pace.LongDelay, 1000);
    EXPECT_EQ(g.Pace.ShortDelay, 500);
    EXPECT_EQ(g.Options.TableMin, 5);
    EXPECT_EQ(g.Options.TableMax, 10000);
    EXPECT_EQ(g.Options.Sounds, 1);
    EXPECT_EQ(g.Options.DeckBack, 6);
    EXPECT_EQ(g.Options.ToughHands, 0);
    EXPECT_EQ(g.Options.ShufflePointText, "1/3 Cards Remaining");
    EXPECT_FALSE(g.Training.TrainingMode);
    EXPECT_FALSE(g.Counting.CountingMode);
    EXPECT_EQ(g.Training.BasicStrategy, "");
    EXPECT_EQ(g.Counting.CountingSystem, "");
    EXPECT_EQ(g.Rules.SplitBase, 1);
    EXPECT_EQ(g.Rules.NumSplits, 1);
    EXPECT_EQ(g.Rules.DoubleDown, 1);
    EXPECT_EQ(g.Rules.DealerPeeks, 1);
    EXPECT_EQ(g.Rules.Surrender, 3);
    for (std::int16_t v : {g.Rules.DoubleDownAfterSplit, g.Rules.DoubleDownSoft, g.Rules.DoubleDownAnyNumber, g.Rules.HitSoft17, g.Rules.ResplitAces,
                           g.Rules.DrawToSplitAce, g.Rules.SixCardPlayerWin, g.Rules.PlayerLosesTie, g.Rules.PlayerBlackJackAutoWin,
                           g.Rules.DealerNoHoleCard, g.Rules.DealHoleCardFaceUp, g.Rules.DealerBlackJackAutoWin})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.Label(), "OFF");
    EXPECT_FALSE(g.Files.GamblerIni.has_value());
    EXPECT_TRUE(s.t.dialogs.informed.empty());
    EXPECT_TRUE(std::filesystem::is_empty(s.dir.Path()));  // reading writes nothing
}

TEST(Settings, RoundTripOfEveryKey)
{
    SettingsTable s;
    BindSettings(s.t.game);
    CIniManager& ini = *s.t.game.Files.SettingsIni;
    // In the orders the dialogs write them.
    for (auto [k, v] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NumDecks", "6"}, {"NumPlayers", "3"}, {"DeckBack", "2"}, {"DealSpeed", "Slow"}, {"TableMin", "25"},
             {"TableMax", "5000"}, {"Sounds", "0"}, {"ToughHands", "1"}, {"ShufflePointText", "After Every Round"}, {"ShowHandTotals", "1"}})
        ini.SaveSetting("Options", k, std::string(v));
    ini.SaveSetting("Options", "TrainingMode", true);
    ini.SaveSetting("Options", "BasicStrategy", "/strategies/Basic Vegas.TVR");
    ini.SaveSetting("Options", "CountingMode", true);
    ini.SaveSetting("Options", "CountingSystem", "/systems/Hi-Lo.TVK");
    const char* rules[] = {"SplitBase", "NumSplits", "DoubleDown", "DealerPeeks", "Surrender", "DoubleDownAfterSplit",
                           "DoubleDownSoft", "DoubleDownAnyNumber", "HitSoft17", "ResplitAces", "DrawToSplitAce",
                           "SixCardPlayerWin", "PlayerLosesTie", "PlayerBlackJackAutoWin", "DealerBlackJackAutoWin",
                           "DealHoleCardFaceUp", "DealerNoHoleCard"};
    const int ruleValues[] = {2, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (std::size_t i = 0; i < std::size(rules); ++i)
        ini.SaveSetting("House Rules", rules[i], ruleValues[i]);
    ini.SaveSetting("Gamblers", "Ann", "Ann");
    ini.SaveSetting("CurrentGambler", "CurrentGambler", "Ann");

    // A fresh table loads what was written.
    FakeTable fresh;
    fresh.game.Files.AppFolder = s.dir.Str();
    std::vector<std::string> steps;
    SettingsLoadHooks hooks;
    hooks.LoadBasicStrategy = [&](GameState& g) { steps.push_back("strategy " + g.Training.BasicStrategy); };
    hooks.UseCountingSystem = [&](GameState& g) { steps.push_back("counting " + g.Counting.CountingSystem); };
    LoadSettings(fresh.game, hooks);

    const GameState& g = fresh.game;
    EXPECT_EQ(g.Options.NumDecks, 6);
    EXPECT_EQ(g.Options.NumPlayers, 3);
    EXPECT_EQ(g.Options.DeckBack, 2);
    EXPECT_EQ(g.Options.DealSpeed, "Slow");
    EXPECT_EQ(g.Pace.LongDelay, 2000);
    EXPECT_EQ(g.Pace.ShortDelay, 1000);
    EXPECT_EQ(g.Options.TableMin, 25);
    EXPECT_EQ(g.Options.TableMax, 5000);
    EXPECT_EQ(g.Options.Sounds, 0);
    EXPECT_EQ(g.Options.ToughHands, 1);
    EXPECT_EQ(g.Options.ShufflePointText, "After Every Round");
    EXPECT_EQ(g.Options.ShowHandTotals, 1);
    EXPECT_TRUE(g.Training.TrainingMode);
    EXPECT_TRUE(g.Counting.CountingMode);
    std::int16_t loaded[] = {g.Rules.SplitBase, g.Rules.NumSplits, g.Rules.DoubleDown, g.Rules.DealerPeeks, g.Rules.Surrender, g.Rules.DoubleDownAfterSplit,
                             g.Rules.DoubleDownSoft, g.Rules.DoubleDownAnyNumber, g.Rules.HitSoft17, g.Rules.ResplitAces, g.Rules.DrawToSplitAce,
                             g.Rules.SixCardPlayerWin, g.Rules.PlayerLosesTie, g.Rules.PlayerBlackJackAutoWin, g.Rules.DealerBlackJackAutoWin,
                             g.Rules.DealHoleCardFaceUp, g.Rules.DealerNoHoleCard};
    for (std::size_t i = 0; i < std::size(rules); ++i)
        EXPECT_EQ(loaded[i], ruleValues[i]) << rules[i];
    EXPECT_EQ(steps, (std::vector<std::string>{"strategy /strategies/Basic Vegas.TVR", "counting /systems/Hi-Lo.TVK"}));
    EXPECT_EQ(fresh.log.With("label training="),
              (std::vector<std::string>{"label training=Basic/Counting", "label training=Basic/Counting"}));
    ASSERT_TRUE(g.Files.GamblerIni.has_value());
    EXPECT_EQ(g.Files.GamblerIni->Path(), s.dir.File("Ann.GAM"));
    EXPECT_TRUE(fresh.dialogs.informed.empty());
}

TEST(Settings, TrainingModeLabelAndSwitchTexts)
{
    EXPECT_EQ(TrainingModeLabel(true, true), "Basic/Counting");
    EXPECT_EQ(TrainingModeLabel(true, false), "Basic");
    EXPECT_EQ(TrainingModeLabel(false, true), "Counting");
    EXPECT_EQ(TrainingModeLabel(false, false), "OFF");

    struct Case { const char* text; bool training; const char* label; } cases[] = {
        {"True", true, "Basic"}, {"true", true, "Basic"}, {"FALSE", false, "OFF"}, {"-1", true, "Basic"},
        {"1", true, "Basic"}, {"0", false, "OFF"}, {"", false, "OFF"},
    };
    for (const auto& c : cases) {
        SettingsTable s;
        s.WriteSettings(std::string("[Options]\nTrainingMode=") + c.text + "\n");
        LoadSettings(s.t.game);
        EXPECT_EQ(s.t.game.Training.TrainingMode, c.training) << c.text;
        EXPECT_EQ(s.Label(), c.label) << c.text;
        EXPECT_TRUE(s.t.dialogs.informed.empty()) << c.text;
    }
}

TEST(Settings, BadValuesAreReportedAndTheirDefaultsTaken)
{
    struct Bad { const char* section; const char* key; const char* value; int number; std::function<bool(const GameState&)> isDefault; };
    // Reported in the order of the file's keys: the options, then the training
    // and counting choices, then the house rules.
    const Bad bad[] = {
        {"Options", "NumDecks", "abc", 13, [](const GameState& g) { return g.Options.NumDecks == 1; }},
        {"Options", "NumPlayers", "70000", 6, [](const GameState& g) { return g.Options.NumPlayers == 1; }},
        {"Options", "DeckBack", "7", 380, [](const GameState& g) { return g.Options.DeckBack == 6; }},
        {"Options", "DealSpeed", "Turbo", 380, [](const GameState& g) { return g.Options.DealSpeed == "Normal" && g.Pace.LongDelay == 1000; }},
        {"Options", "TableMin", "0", 380, [](const GameState& g) { return g.Options.TableMin == 5; }},
        {"Options", "TableMax", "-100", 380, [](const GameState& g) { return g.Options.TableMax == 10000; }},
        {"Options", "Sounds", "2", 380, [](const GameState& g) { return g.Options.Sounds == 1; }},
        {"Options", "ToughHands", "on", 13, [](const GameState& g) { return g.Options.ToughHands == 0; }},
        {"Options", "ShufflePointText", "1/5 Cards Remaining", 380, [](const GameState& g) { return g.Options.ShufflePointText == "1/3 Cards Remaining"; }},
        {"Options", "ShowHandTotals", "yes", 13, [](const GameState& g) { return g.Options.ShowHandTotals == 0; }},
        {"Options", "TableSize", "125", 380, [](const GameState& g) { return g.Options.TableSize == 100; }},
        {"Options", "CheckIndexPlays", "2", 380, [](const GameState& g) { return g.Options.CheckIndexPlays == 0; }},
        {"Options", "TrainingMode", "maybe", 13, [](const GameState& g) { return !g.Training.TrainingMode; }},
        {"House Rules", "SplitBase", "3", 380, [](const GameState& g) { return g.Rules.SplitBase == 1; }},
        {"House Rules", "NumSplits", "99", 380, [](const GameState& g) { return g.Rules.NumSplits == 1; }},
        {"House Rules", "DoubleDown", "0", 380, [](const GameState& g) { return g.Rules.DoubleDown == 1; }},
        {"House Rules", "Surrender", "4", 380, [](const GameState& g) { return g.Rules.Surrender == 3; }},
        {"House Rules", "HitSoft17", "-1", 380, [](const GameState& g) { return g.Rules.HitSoft17 == 0; }},
        {"House Rules", "DealHoleCardFaceUp", "x", 13, [](const GameState& g) { return g.Rules.DealHoleCardFaceUp == 0; }},
    };
    std::string options = "[Options]\n", rules = "[House Rules]\n";
    for (const auto& b : bad)
        (std::string(b.section) == "Options" ? options : rules) += std::string(b.key) + "=" + b.value + "\n";
    // Good keys after the bad ones still load.
    options += "NumDecks=4\nCountingSystem=/x/Hi-Lo.TVK\n";  // a repeated key: the first line counts
    rules += "DealerPeeks=2\nDealerBlackJackAutoWin=1\n";

    SettingsTable s;
    std::string path = s.WriteSettings(options + rules + "[CurrentGambler]\nCurrentGambler=Ann\n");
    LoadSettings(s.t.game);

    const auto& informed = s.t.dialogs.informed;
    ASSERT_EQ(informed.size(), std::size(bad));
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        const Bad& b = bad[i];
        const std::string& m = informed[i];
        EXPECT_EQ(m.rfind("Error # " + std::to_string(b.number) + "\n\n", 0), 0u) << m;
        EXPECT_NE(m.find(std::string(" of ") + b.key + " in [" + b.section + "]"), std::string::npos) << m;
        EXPECT_NE(m.find(std::string("\"") + b.value + "\""), std::string::npos) << m;
        EXPECT_NE(m.find(path), std::string::npos) << m;
        EXPECT_TRUE(m.ends_with("\nThis error occurred in frmMain.Form_Load.")) << m;
        EXPECT_TRUE(b.isDefault(s.t.game)) << b.key;
    }
    EXPECT_EQ(s.t.log.With("inform Attention: ").size(), std::size(bad));
    EXPECT_EQ(s.t.game.Options.NumDecks, 1);
    EXPECT_EQ(s.t.game.Counting.CountingSystem, "/x/Hi-Lo.TVK");
    EXPECT_EQ(s.t.game.Rules.DealerPeeks, 2);
    EXPECT_EQ(s.t.game.Rules.DealerBlackJackAutoWin, 1);
    ASSERT_TRUE(s.t.game.Files.GamblerIni.has_value());
}

// Every key of the two key tables, holding a value just past what it allows,
// is reported once and takes its default; a new key is checked as it is added.
TEST(Settings, EveryKeyPastItsValuesIsReportedAndTakesItsDefault)
{
    auto past = [](const auto& key) {
        return key.Kind == KeyKind::Choice ? std::string("none of these") : std::to_string(key.Hi + 1);
    };
    auto check = [](const char* section, const auto& key, const std::string& value, const auto& record) {
        SettingsTable s;
        s.WriteSettings("[" + std::string(section) + "]\n" + key.Key + "=" + value + "\n");
        LoadSettings(s.t.game);
        ASSERT_EQ(s.t.dialogs.informed.size(), 1u) << key.Key;
        EXPECT_NE(s.t.dialogs.informed[0].find(std::string(" of ") + key.Key + " in [" + section + "]"), std::string::npos)
            << s.t.dialogs.informed[0];
        const std::remove_cvref_t<decltype(record(s.t.game))> defaults{};
        EXPECT_EQ(KeyText(record(s.t.game), key), KeyText(defaults, key)) << key.Key;
    };
    for (const OptionKey& key : OptionKeys)
        check("Options", key, past(key), [](GameState& g) -> GameOptions& { return g.Options; });
    for (const HouseRuleKey& key : HouseRuleKeys)
        check("House Rules", key, past(key), [](GameState& g) -> HouseRuleSettings& { return g.Rules; });
}

TEST(Settings, LimitsThatDoNotFitTakeBothDefaults)
{
    SettingsTable s;
    s.WriteSettings("[Options]\nTableMin=500\nTableMax=100\nDeckBack=3\n");
    LoadSettings(s.t.game);
    ASSERT_EQ(s.t.dialogs.informed.size(), 1u);
    const std::string& m = s.t.dialogs.informed[0];
    EXPECT_NE(m.find("TableMin (500)"), std::string::npos) << m;
    EXPECT_NE(m.find("TableMax (100)"), std::string::npos) << m;
    EXPECT_EQ(s.t.game.Options.TableMin, 5);
    EXPECT_EQ(s.t.game.Options.TableMax, 10000);
    EXPECT_EQ(s.t.game.Options.DeckBack, 3);
}

TEST(Settings, CurrentGamblerIsBoundOnlyForASafeName)
{
    struct Case { std::string value; std::optional<std::string> file; bool reported; } cases[] = {
        {"Ann", "Ann.GAM", false},
        {"None", {}, false},
        {"", {}, false},
        {"Jos\xE9", "José.GAM", false},  // a Windows-1252 name
        {"../../etc/passwd", {}, true},
        {"CON", {}, true},
        {"none", "none.GAM", false},     // only the exact word means no gambler
    };
    for (const auto& c : cases) {
        SettingsTable s;
        s.WriteSettings("[CurrentGambler]\r\nCurrentGambler=" + c.value + "\r\n");
        LoadSettings(s.t.game);
        EXPECT_EQ(s.t.game.Files.GamblerIni.has_value(), c.file.has_value()) << c.value;
        if (c.file && s.t.game.Files.GamblerIni)
            EXPECT_EQ(s.t.game.Files.GamblerIni->Path(), s.dir.File(*c.file));
        EXPECT_EQ(s.t.dialogs.informed.size(), c.reported ? 1u : 0u) << c.value;
        if (c.reported && !s.t.dialogs.informed.empty()) {
            EXPECT_EQ(s.t.dialogs.informed[0].rfind("Error # 52\n\n", 0), 0u);
            EXPECT_NE(s.t.dialogs.informed[0].find("[CurrentGambler]"), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(s.dir.File(c.value + ".GAM")));  // bound, never opened
    }
}

TEST(Settings, AFailingTrainingStepStillLoadsTheGambler)
{
    SettingsTable s;
    s.WriteSettings("[Options]\nTrainingMode=True\nCountingMode=True\n[CurrentGambler]\nCurrentGambler=Ann\n");
    SettingsLoadHooks hooks;
    bool counted = false;
    hooks.LoadBasicStrategy = [](GameState&) { throw std::runtime_error("strategy file damaged"); };
    hooks.UseCountingSystem = [&](GameState&) { counted = true; };
    EXPECT_THROW(LoadSettings(s.t.game, hooks), std::runtime_error);
    EXPECT_FALSE(counted);
    EXPECT_TRUE(s.t.game.Files.GamblerIni.has_value());
    EXPECT_EQ(s.Label(), "Basic/Counting");
}

TEST(Settings, LoadErrorTextAndPaths)
{
    EXPECT_EQ(LoadErrorText(13, "Type mismatch"), "Error # 13\n\nType mismatch\nThis error occurred in frmMain.Form_Load.");
    EXPECT_EQ(AppFilePath("/opt/tavlora", "TVL.DAT"), "/opt/tavlora/TVL.DAT");
    EXPECT_EQ(AppFilePath("/opt/tavlora/", "TVL.DAT"), "/opt/tavlora/TVL.DAT");
    EXPECT_EQ(AppFilePath("", "TVL.DAT"), "TVL.DAT");
}

} // namespace

TEST(Settings, TableSizeIsReadBeforeTheWindowShowsWithoutAWord)
{
    const std::pair<const char*, int> cases[] = {{"150", 150}, {"200", 200}, {"0", 0}, {"100", 100}, {"175", 100}, {"x", 100}, {"", 100}};
    for (auto [value, size] : cases) {
        SettingsTable s;
        s.WriteSettings(std::string("[Options]\nTableSize=") + value + "\n");
        EXPECT_EQ(StoredTableSize(s.dir.Str()), size) << value;
        EXPECT_TRUE(s.t.dialogs.informed.empty());
    }
    SettingsTable none;
    EXPECT_EQ(StoredTableSize(none.dir.Str()), 100);  // no file at all
}

namespace {

// A settings file that is no settings file: a picture's first bytes and noise.
std::string pictureBytes()
{
    std::string b("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    for (int i = 0; i < 64; ++i) b += static_cast<char>((i * 151 + 7) & 0xFF);
    return b;
}

} // namespace

TEST(Settings, AChangeOverAFileThatIsNoSettingsFileReplacesItAndSticks)
{
    const std::string garbage = pictureBytes();
    TempFolder dir;
    dir.Write("TVL.DAT", garbage);
    {
        FakeTable t;
        WriteFailureReporter reporter(t.dialogs);
        t.game.Files.AppFolder = dir.Str();
        t.game.Files.WriteFailures = &reporter;
        LoadSettings(t.game);
        ASSERT_EQ(t.dialogs.informed.size(), 1u);  // reported at the start, file left alone
        EXPECT_EQ(dir.Read("TVL.DAT"), garbage);

        GameOptionsForm form = LoadOptionsDialog(*t.game.Files.SettingsIni, t.game.Options);
        form.HandTotals = true;
        SaveOptionsDialog(*t.game.Files.SettingsIni, t.game.Options, form);
        ASSERT_EQ(t.dialogs.informed.size(), 2u);
        const std::string& said = t.dialogs.informed[1];
        EXPECT_NE(said.find("could not be read: It is not a text file."), std::string::npos) << said;
        EXPECT_NE(said.find("It is replaced by a new file"), std::string::npos) << said;
        EXPECT_NE(said.find(dir.File("TVL.DAT.bad")), std::string::npos) << said;
        EXPECT_EQ(dir.Read("TVL.DAT.bad"), garbage);

        // The next change goes into the new file, without a word.
        t.game.Files.SettingsIni->SaveSetting("Options", "NumDecks", 4);
        EXPECT_EQ(t.dialogs.informed.size(), 2u);
    }
    FakeTable next;
    next.game.Files.AppFolder = dir.Str();
    LoadSettings(next.game);
    EXPECT_TRUE(next.dialogs.informed.empty()) << next.dialogs.informed[0];
    EXPECT_TRUE(next.game.Options.ShowHandTotals);
    EXPECT_EQ(next.game.Options.NumDecks, 4);
    EXPECT_EQ(dir.Read("TVL.DAT.bad"), garbage);
}

TEST(Settings, AnEarlierKeptFileIsNeverOverwritten)
{
    TempFolder dir;
    dir.Write("TVL.DAT", "just some words\n");
    dir.Write("TVL.DAT.bad", "kept before");
    FakeTable t;
    WriteFailureReporter reporter(t.dialogs);
    t.game.Files.AppFolder = dir.Str();
    t.game.Files.WriteFailures = &reporter;
    LoadSettings(t.game);
    t.game.Files.SettingsIni->SaveSetting("Options", "NumDecks", 3);
    EXPECT_EQ(dir.Read("TVL.DAT.bad"), "kept before");
    EXPECT_EQ(dir.Read("TVL.DAT.bad2"), "just some words\n");
    EXPECT_EQ(CIniManager(dir.File("TVL.DAT")).GetSetting("Options", "NumDecks"), "3");
}

TEST(Settings, OtherFilesThatAreNoProfileFilesAreNeverEditedInPlace)
{
    TempFolder dir;
    const std::string garbage = pictureBytes();
    dir.Write("Basic.TVR", garbage);
    FakeTable t;
    WriteFailureReporter reporter(t.dialogs);
    CIniManager file(dir.File("Basic.TVR"), &reporter);
    file.SaveSetting("Hard", "1", "S");
    EXPECT_EQ(dir.Read("Basic.TVR"), garbage);
    ASSERT_EQ(t.dialogs.informed.size(), 1u);
    EXPECT_NE(t.dialogs.informed[0].find("It is not a profile file"), std::string::npos) << t.dialogs.informed[0];
}
