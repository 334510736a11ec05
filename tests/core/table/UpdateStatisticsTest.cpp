#include <gtest/gtest.h>

#include <filesystem>

#include "core/table/UpdateStatistics.h"
#include "core/settings/WriteFailureReporter.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

Currency C(const char* s) { return Currency::Parse(s); }

const char* kCounters[] = {"Hands", "Wins", "Losses", "Pushes", "BlackJacks", "Surrenders"};

TEST(UpdateStatistics, RaisesTheCountersOfEachCode)
{
    using O = StatisticsOutcome;
    struct Case { O code; bool countHand; int raised[6]; } cases[] = {
        // the outcome, whether it settles a hand, then what it raises:
        // Hands Wins Losses Pushes BlackJacks Surrenders
        {O::Nothing, true, {1, 0, 0, 0, 0, 0}},
        {O::Nothing, false, {0, 0, 0, 0, 0, 0}},
        {O::Win, true, {1, 1, 0, 0, 0, 0}},
        {O::Loss, true, {1, 0, 1, 0, 0, 0}},
        {O::Push, true, {1, 0, 0, 1, 0, 0}},
        {O::BlackJack, true, {1, 1, 0, 0, 1, 0}},  // a blackjack paid: a hand won
        {O::BlackJack, false, {0, 1, 0, 0, 1, 0}},
        {O::MoneyMoved, false, {0, 0, 0, 0, 0, 0}},
        {O::Surrender, true, {1, 0, 1, 0, 0, 1}},  // a surrender is a hand lost
    };
    const int start[6] = {10, 5, 3, 2, 1, 1};
    for (const auto& c : cases) {
        TempFolder dir;
        FakeTable t;
        std::string file = "[Gambler]\nName=Ann\n";
        for (int i = 0; i < 6; ++i) file += std::string(kCounters[i]) + "=" + std::to_string(start[i]) + "\n";
        file += "BalanceHigh=1200\nBalanceLow=800\n";
        t.game.Files.GamblerIni.emplace(dir.Write("Ann.GAM", file));
        t.game.Money.BankChanged(C("100"), C("987.5"));

        UpdateStatistics(t.game, c.code, c.countHand);

        const CIniManager& g = *t.game.Files.GamblerIni;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(g.GetSetting("Gambler", kCounters[i]), std::to_string(start[i] + c.raised[i]))
                << "code " << static_cast<int>(c.code) << " " << kCounters[i];
        EXPECT_EQ(g.GetSetting("Gambler", "CurrentBalance"), "987.5");
        EXPECT_EQ(g.GetSetting("Gambler", "CurrentStake"), "100");
        EXPECT_EQ(g.GetSetting("Gambler", "BalanceHigh"), "1200");
        EXPECT_EQ(g.GetSetting("Gambler", "BalanceLow"), "800");
        EXPECT_EQ(g.GetSetting("Gambler", "Name"), "Ann");
    }
}

TEST(UpdateStatistics, TracksTheHighestAndLowestBalance)
{
    struct Case { const char* balance; const char* high; const char* low; } cases[] = {
        {"1000", "1200", "800"},
        {"1200.5", "1200.5", "800"},
        {"799", "1200", "799"},
        {"-10", "1200", "-10"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        FakeTable t;
        t.game.Files.GamblerIni.emplace(dir.Write("B.GAM", "[Gambler]\nBalanceHigh=1200\nBalanceLow=800\n"));
        t.game.Money.BankChanged(Currency(), C(c.balance));
        UpdateStatistics(t.game, StatisticsOutcome::MoneyMoved, false);
        EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "BalanceHigh"), c.high) << c.balance;
        EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "BalanceLow"), c.low) << c.balance;
    }
}

TEST(UpdateStatistics, WritesTheTenKeysInOrderIntoAMissingFile)
{
    TempFolder dir;
    FakeTable t;
    t.game.Files.GamblerIni.emplace(dir.File("New.GAM"));
    t.game.Money.BankChanged(C("100"), C("495"));
    UpdateStatistics(t.game, StatisticsOutcome::Loss);
    // A missing BalanceLow takes the balance: no lower balance was ever seen.
    EXPECT_EQ(dir.Read("New.GAM"),
        "[Gambler]\nHands=1\nWins=0\nLosses=1\nPushes=0\nBlackJacks=0\nSurrenders=0\n"
        "CurrentBalance=495\nCurrentStake=100\nBalanceHigh=495\nBalanceLow=495\n");
}

TEST(UpdateStatistics, UnreadableFiguresAreReportedAndNeverOverwritten)
{
    struct Case { const char* file; const char* says; } cases[] = {
        {"[Gambler]\nHands=lots\nCurrentBalance=10\n", "Error # 13\n\nType mismatch: the value \"lots\" of Hands"},
        {"[Gambler]\nBalanceHigh=a lot\n", "Error # 13\n\nType mismatch: the value \"a lot\" of BalanceHigh"},
        {"[Gambler]\nBalanceLow=1e30\n", "Type mismatch: the value \"1e30\" of BalanceLow"},
        {"[Gambler]\nCurrentBalance=922337203685477.5807\n", "Error # 6\n\nOverflow: the value \"922337203685477.5807\" of CurrentBalance"},
        {"[Gambler]\nWins=2147483648\n", "Error # 6\n\nOverflow: the value \"2147483648\" of Wins"},
        {"[Gambler]\nCurrentBalance=-500\n", "Error # 380\n\nInvalid value: the value \"-500\" of CurrentBalance"},
        {"[Gambler]\nCurrentStake=-50\nCurrentBalance=1000\n", "Invalid value: the value \"-50\" of CurrentStake"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        FakeTable t;
        t.game.Files.GamblerIni.emplace(dir.Write("X.GAM", c.file));
        t.game.Money.BankChanged(Currency(), C("10"));
        UpdateStatistics(t.game, StatisticsOutcome::Win);
        UpdateStatistics(t.game, StatisticsOutcome::Loss);
        EXPECT_EQ(dir.Read("X.GAM"), c.file);
        ASSERT_EQ(t.dialogs.informed.size(), 1u) << c.file;  // said once, then the file is left alone
        EXPECT_NE(t.dialogs.informed[0].find(c.says), std::string::npos) << t.dialogs.informed[0];
        EXPECT_NE(t.dialogs.informed[0].find(dir.File("X.GAM")), std::string::npos);
        EXPECT_NE(t.dialogs.informed[0].find("This error occurred in frmMain.UpdateStatistics."), std::string::npos);
        EXPECT_TRUE(t.game.Files.GamblerRefused);
    }
}

TEST(UpdateStatistics, CountersStopAtTheTopAndCommaDecimalsRead)
{
    TempFolder dir;
    FakeTable t;
    t.game.Files.GamblerIni.emplace(dir.Write("X.GAM", "[Gambler]\nWins=2147483647\nBalanceHigh=12,5\nBalanceLow=\n"));
    t.game.Money.BankChanged(Currency(), C("10"));
    UpdateStatistics(t.game, StatisticsOutcome::Win);
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "Hands"), "1");
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "Wins"), "2147483647");  // stays at the top of 32 bits
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "BalanceHigh"), "12.5");
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "BalanceLow"), "10");  // empty reads as missing: the balance
}

TEST(UpdateStatistics, WithoutAGamblerNothingIsWritten)
{
    TempFolder dir;
    FakeTable t;
    t.game.Files.AppFolder = dir.Str();
    UpdateStatistics(t.game, StatisticsOutcome::Win);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(UpdateStatistics, AFailedWriteIsShownOnceAndPlayGoesOn)
{
    TempFolder dir;
    FakeTable t;
    WriteFailureReporter reporter(t.dialogs);
    t.game.Files.GamblerIni.emplace(dir.File("gone/Ann.GAM"), &reporter);
    using O = StatisticsOutcome;
    for (O outcome : {O::Nothing, O::Win, O::Loss, O::Push, O::BlackJack, O::MoneyMoved, O::Surrender})
        EXPECT_NO_THROW(UpdateStatistics(t.game, outcome));
    ASSERT_EQ(t.dialogs.informed.size(), 1u);
    EXPECT_NE(t.dialogs.informed[0].find(dir.File("gone/Ann.GAM")), std::string::npos);
}

} // namespace
