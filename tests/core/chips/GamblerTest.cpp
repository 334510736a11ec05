#include <gtest/gtest.h>

#include <filesystem>

#include "core/chips/Gambler.h"
#include "core/table/UpdateStatistics.h"
#include "core/settings/Settings.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

Currency C(const char* s) { return Currency::Parse(s); }

TEST(Gambler, NameRule)
{
    for (const char* ok : {"Ann", "José Müller", "O'Brien", "Ann-Marie", "Mr. Smith", "CONSOLE", "COM10", "LPT",
                           "Nully", "a.b", "李小龙", "Ann.", "Sammy Jr.", "0123456789012345678901234567890123456789"})
        EXPECT_EQ(GamblerNameProblem(ok), std::nullopt) << ok;

    struct Case { std::string name; const char* says; } refused[] = {
        {"", "enter a Name"}, {"   ", "enter a Name"},
        {"a/b", "these characters"}, {"a\\b", "these characters"}, {"C:", "these characters"},
        {"a*b", "these characters"}, {"a?b", "these characters"}, {"a\"b", "these characters"},
        {"a<b", "these characters"}, {"a>b", "these characters"}, {"a|b", "these characters"},
        {"A=B", "these characters"},
        {"..", "two dots"}, {"a..b", "two dots"},
        {"Tab\there", "control characters"}, {"Line\nbreak", "control characters"}, {"del\x7F", "control characters"},
        {"Ann ", "space"}, {" Ann", "space"}, {"Jr..", "two dots"},
        {";Ann", "begin with ;"}, {"[Ann]", "begin with ;"},
        {"CON", "device"}, {"con", "device"}, {"CON.txt", "device"}, {"Nul", "device"}, {"PRN", "device"},
        {"AUX.GAM", "device"}, {"COM1", "device"}, {"com9", "device"}, {"LPT1", "device"}, {"lpt9.x.y", "device"},
        {"01234567890123456789012345678901234567890", "longer than 40"},
        {"Jos\xE9", "plain text"},
    };
    for (const auto& c : refused) {
        auto problem = GamblerNameProblem(c.name);
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_NE(problem->find(c.says), std::string::npos) << c.name << ": " << *problem;
    }
    EXPECT_FALSE(OpenGamblerFile("/tmp", "../TVL").has_value());
    EXPECT_EQ(OpenGamblerFile("/opt/t", "Ann")->Path(), "/opt/t/Ann.GAM");
}

TEST(Gambler, EntryChecksInOrder)
{
    TempFolder dir;
    dir.Write("Bob.GAM", "[Gambler]\nName=Bob\n");
    const std::int16_t New = GamblerEditMode::New, Stakes = GamblerEditMode::ChangeStakes;
    struct Case { const char* name; const char* balance; const char* stake; std::int16_t mode; std::string message; } cases[] = {
        {"", "1000", "100", New, "You must enter a Name."},
        {"   ", "", "", New, "You must enter a Name."},
        {"a/b", "", "", New, "A Gambler's name can't hold any of these characters: \\ / : * ? \" < > | ="},
        {"Ann", "", "100", New, "You must enter a Starting Account Balance."},
        {"Ann", "  ", "", New, "You must enter a Starting Account Balance."},
        {"Ann", "1000", " ", New, "You must enter a Stake Amount."},
        {"Bob", "1000", "100", New, "A Gambler with this name already exists.  Please choose another name."},
        {"BOB", "1000", "100", New, "A Gambler with this name already exists.  Please choose another name."},
        {"Bob", "-", "x", New, "A Gambler with this name already exists.  Please choose another name."},
        {"Ann", "1000", "1500", New, "Your stake can't be greater than your Balance."},
        {"Ann", "-", "100", New, "The Bank Balance must be an amount of money, such as 1000."},
        {"Ann", "1000", "+", New, "The Current Stake must be an amount of money, such as 1000."},
        {"Ann", "12a", "1", New, "The Bank Balance must be an amount of money, such as 1000."},
        {"Ann", "1.2.3", "1", New, "The Bank Balance must be an amount of money, such as 1000."},
        {"Ann", "-5", "0", New, "The Bank Balance can't be negative."},
        {"Ann", "100", "-1", New, "The Current Stake can't be negative."},
        {"Ann", "99999999999999999999", "1", New, "The Bank Balance can't be more than 100000000000000."},
        {"Ann", "100000000000001", "1", New, "The Bank Balance can't be more than 100000000000000."},
        {"Ann", "1000", "1.23456", New, "The Current Stake can't have more than four decimals."},
        {"Ann", "1000", "100", New, ""},
        {"Ann", "1000", "1000", New, ""},
        {"Ann", " 1000.50 ", "0", New, ""},
        {"Bob", "0", "0", Stakes, ""},  // a change of stakes keeps the existing name
    };
    for (const auto& c : cases) {
        GamblerEntryCheck r = CheckGamblerEntry(c.name, c.balance, c.stake, c.mode, dir.Str());
        EXPECT_EQ(r.Message, c.message) << c.name << " / " << c.balance << " / " << c.stake;
        EXPECT_EQ(r.Ok(), c.message.empty());
    }
    GamblerEntryCheck ok = CheckGamblerEntry("Ann", " 1000.50 ", "25", New, dir.Str());
    EXPECT_EQ(ok.Entry.Name, "Ann");
    EXPECT_EQ(ok.Entry.Balance, C("1000.5"));
    EXPECT_EQ(ok.Entry.Stake, C("25"));
}

TEST(Gambler, NewGamblerThenStatisticsThenStakes)
{
    TempFolder dir;
    CIniManager settings(AppFilePath(dir.Str(), "TVL.DAT"));
    settings.SaveSetting("CurrentGambler", "CurrentGambler", "Ann");
    CIniManager ann = *OpenGamblerFile(dir.Str(), "Ann Lee");
    CreateGambler(settings, ann, {"Ann Lee", C("1000"), C("100")});
    EXPECT_EQ(dir.Read("TVL.DAT"), "[CurrentGambler]\nCurrentGambler=Ann\n[Gamblers]\nAnn Lee=Ann Lee\n");
    EXPECT_EQ(dir.Read("Ann Lee.GAM"),
              "[Gambler]\nName=Ann Lee\nCurrentBalance=1000\nBalanceHigh=1000\nBalanceLow=1000\nCurrentStake=100\n");

    FakeTable t;
    t.game.Files.GamblerIni.emplace(ann.Path());
    t.game.Money.BankChanged(C("100"), C("990"));
    UpdateStatistics(t.game, StatisticsOutcome::MoneyMoved, false);  // a bet placed: a new lowest balance
    EXPECT_EQ(dir.Read("Ann Lee.GAM"),
              "[Gambler]\nName=Ann Lee\nCurrentBalance=990\nBalanceHigh=1000\nBalanceLow=990\nCurrentStake=100\n"
              "Hands=0\nWins=0\nLosses=0\nPushes=0\nBlackJacks=0\nSurrenders=0\n");

    ChangeStakes(ann, C("50"), C("990"));
    GamblerEntry e = ReadGamblerEntry(ann);
    EXPECT_EQ(e.Name, "Ann Lee");
    EXPECT_EQ(e.Balance, C("990"));
    EXPECT_EQ(e.Stake, C("50"));
}

TEST(Gambler, ListAndDelete)
{
    TempFolder dir;
    std::string settingsPath = dir.Write("TVL.DAT",
        "[Gamblers]\nAnn=Ann\n../TVL=../TVL\nBob=Bob\n[CurrentGambler]\nCurrentGambler=Ann\n");
    dir.Write("Ann.GAM", "[Gambler]\nName=Ann\n");
    dir.Write("Bob.GAM", "[Gambler]\nName=Bob\n");
    CIniManager settings(settingsPath);

    GamblerList list = ReadGamblerList(settings);
    EXPECT_EQ(list.Names, (std::vector<std::string>{"Ann", "Bob"}));
    ASSERT_EQ(list.Refused.size(), 1u);
    EXPECT_NE(list.Refused[0].find("\"../TVL\""), std::string::npos) << list.Refused[0];

    DeleteGambler(settings, dir.Str(), "Ann");
    DeleteGambler(settings, dir.Str(), "../TVL");  // only the entry goes; no path is built from it
    DeleteGambler(settings, dir.Str(), "Nobody");
    EXPECT_FALSE(fs::exists(dir.File("Ann.GAM")));
    EXPECT_TRUE(fs::exists(dir.File("Bob.GAM")));
    EXPECT_EQ(dir.Read("TVL.DAT"), "[Gamblers]\nBob=Bob\n[CurrentGambler]\nCurrentGambler=Ann\n");
}

TEST(Gambler, StatisticsPanelFigures)
{
    GamblerFigures cleared = ClearedGamblerFigures();
    EXPECT_EQ(cleared.Name, "");
    for (const std::string* f : {&cleared.Hands, &cleared.Wins, &cleared.Losses, &cleared.Pushes, &cleared.Surrenders,
                                 &cleared.BlackJacks, &cleared.CurrentBalance, &cleared.CurrentStake,
                                 &cleared.BalanceHigh, &cleared.BalanceLow})
        EXPECT_EQ(*f, "0");

    TempFolder dir;
    CIniManager ann(dir.Write("Ann.GAM",
        "[Gambler]\nName=Ann\nHands=4\nWins=3\nLosses=1\nBlackJacks=1\nSurrenders=0\n"
        "CurrentBalance=1050.5\nCurrentStake=100\nBalanceHigh=1100\n"));
    GamblerFigures f = ReadGamblerFigures(ann, [](Currency c) { return "$" + c.ToString(); });
    EXPECT_EQ(f.Name, "Ann");
    EXPECT_EQ(f.Hands, "4");
    EXPECT_EQ(f.Wins, "3 (75 %)");
    EXPECT_EQ(f.Losses, "1 (25 %)");
    EXPECT_EQ(f.Pushes, "0 (0 %)");
    EXPECT_EQ(f.BlackJacks, "1 (25 %)");
    EXPECT_EQ(f.Surrenders, "0 (0 %)");
    EXPECT_EQ(f.CurrentBalance, "$1050.5");
    EXPECT_EQ(f.CurrentStake, "$100");
    EXPECT_EQ(f.BalanceHigh, "$1100");
    EXPECT_EQ(f.BalanceLow, "");  // missing

    GamblerFigures none = ReadGamblerFigures(CIniManager(dir.File("Gone.GAM")));
    EXPECT_EQ(none.Name, "");
    EXPECT_EQ(none.Hands, "0");
    EXPECT_EQ(none.Wins, "0 (0 %)");
    EXPECT_EQ(none.CurrentBalance, "");
}

TEST(Gambler, FormatRatio)
{
    struct Case { double ratio; const char* out; } cases[] = {
        {0.4567, "45.67 %"}, {0.005, "0.5 %"}, {0.5, "50 %"}, {0, "0 %"}, {1, "100 %"}, {1.0 / 3, "33.33 %"},
        {2.0 / 3, "66.67 %"}, {0.00004, "0 %"}, {0.12345, "12.35 %"}, {0.999999, "100 %"}, {0.1, "10 %"},
        {0.2, "20 %"}, {0.105, "10.5 %"}, {0.0001, "0.01 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRatio(c.ratio), c.out) << c.ratio;
}

} // namespace
