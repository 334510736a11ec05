#include <gtest/gtest.h>

#include <filesystem>

#include "core/history/LazyHistory.h"
#include "core/history/MyProgress.h"
#include "core/training/DrillSession.h"
#include "HistoryFixtures.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

using namespace historytest;

namespace {

std::int64_t Count(HistoryStore& s, const char* table)
{
    return std::stoll(Rows(*s.Db(), std::string("SELECT COUNT(*) FROM ") + table).at(0));
}

// The store is opened at the first record, not before; what the table plays
// lands in it under the player it was told.
TEST(LazyHistory, OpensAtTheFirstRecordAndKeepsWhatTheTablePlays)
{
    TempFolder dir;
    std::vector<std::string> told;
    {
        LazyHistory history(dir.Str(), [&](const std::string& why) { told.push_back(why); });
        TableFixture t;
        t.game.ports.History = &history;
        history.SetPlayer(HistoryPlayer::Gambler("Ann"));
        t.StartWithBet("10");
        EXPECT_FALSE(history.Opened());
        EXPECT_FALSE(std::filesystem::exists(HistoryStore::PathIn(dir.Str())));
        t.Deal({"10", "K", "8", "Q"});
        t.table.Stand();
        EXPECT_TRUE(history.Opened());
        t.Deal({"10", "6", "9", "Q", "K"});
        t.table.DealToPlayer();
        t.game.ReleasePort(&Ports::History, &history);
    }
    EXPECT_TRUE(told.empty());
    HistoryStore store(dir.Str());
    // The table told the store its own player (house money here), not the one set before.
    EXPECT_EQ(store.Players(), std::vector<HistoryPlayer>{HistoryPlayer::House()});
    EXPECT_EQ(Count(store, "round"), 2);
    // Won 10, then the 20 left on the felt was the next bet and was lost.
    EXPECT_EQ(HistorySeries::BankrollOverRounds(store, HistoryPlayer::House()).back().Balance, Currency::FromUnits(490));
}

TEST(LazyHistory, AStoreThatCantBeOpenedIsToldOnceAndPlayGoesOn)
{
    TempFolder dir;
    dir.Write(HistoryStore::FileName, "this is not a database, and it is long enough to be read as a header...........");
    std::vector<std::string> told;
    LazyHistory history(dir.Str(), [&](const std::string& why) { told.push_back(why); });
    TableFixture t;
    t.game.ports.History = &history;
    for (int i = 0; i < 3; ++i) {
        t.StartWithBet("10");
        t.Deal({"10", "K", "8", "Q"});
        t.table.Stand();
        EXPECT_FALSE(t.game.Round.HandInPlay);
    }
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(t.Money(), Currency::FromUnits(510));
    t.game.ReleasePort(&Ports::History, &history);
}

// The weak-spots drill weighs the classes the history holds against the
// player: table mistakes and missed drill answers, less the right answers.
TEST(WeakSpotsFromHistory, TableMistakesAndDrillMissesWeighLikeTheDrillsOwn)
{
    TempFolder dir;
    {
        HistoryStore s(dir.Str());
        s.SetPlayer(HistoryPlayer::Gambler("Ann"));
        RoundRecord r = SimpleRound(10, -10, 990);
        r.Mistakes = {{0, "H16v10", 'S', "H", Currency::FromUnits(1)}};
        for (int i = 0; i < 3; ++i) s.RoundSettled(r);
        DrillRecord d{"Random", "S18v9", 1, 7, 9, 'S', "H", false, 1200};
        s.DrillAnswered(d);
        d.Right = true;
        d.Answer = 'H';
        s.DrillAnswered(d);
        // Someone else's mistakes are not Ann's.
        s.SetPlayer(HistoryPlayer::House());
        r.Mistakes = {{0, "P8v10", 'S', "P", Currency::FromUnits(1)}};
        s.RoundSettled(r);
    }
    DrillWeakSpots spots;
    MyProgress::WeighWeakSpots(dir.Str(), HistoryPlayer::Gambler("ann"), spots);
    EXPECT_EQ(spots.Weight("H16v10"), 3 * DrillWeakSpots::MissWeight);
    EXPECT_EQ(spots.Weight("S18v9"), DrillWeakSpots::MissWeight - 1);
    EXPECT_EQ(spots.Weight("P8v10"), 0);
    // The drill's own weight counts where it is the larger.
    for (int i = 0; i < 5; ++i) spots.Missed({1, 7, 9});
    EXPECT_EQ(spots.Weight("S18v9"), 5 * DrillWeakSpots::MissWeight);
    // Never above the top weight.
    spots.FromHistory("H13v2", 100, 0);
    EXPECT_EQ(spots.Weight("H13v2"), DrillWeakSpots::MaxWeight);
}

TEST(WeakSpotsFromHistory, NoStoreIsMadeJustToReadIt)
{
    TempFolder dir;
    DrillWeakSpots spots;
    MyProgress::WeighWeakSpots(dir.Str(), HistoryPlayer::House(), spots);
    EXPECT_FALSE(std::filesystem::exists(HistoryStore::PathIn(dir.Str())));
    EXPECT_EQ(spots.Weight("H16v10"), 0);
}

} // namespace
