#include <gtest/gtest.h>

#include <functional>

#include "core/training/CheckPlay.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

Currency M(const char* text) { return Currency::Parse(text); }

struct HandWant {
    std::vector<int> cards;
    const char* actions;
    HandResult result;
    const char* net;
};

struct RoundCase {
    const char* name;
    std::vector<std::string> cards;        // laid out before the deal
    std::deque<bool> answers;              // to the table's questions (insurance)
    std::function<void(cTable&)> play;
    std::vector<int> dealer;
    std::vector<HandWant> hands;
    const char* insurance;
    const char* net;
    const char* balance;                   // house money starts at 500
};

// Each round of a stacked shoe, played on house money with a bet of 10, is
// kept once with its cards, actions, results and money as the rules pay them.
TEST(RoundHistory, StackedRoundsAreKeptWithTheirMoney)
{
    const auto stand = [](cTable& t) { t.Stand(); };
    const std::vector<RoundCase> cases = {
        {"stand and win", {"10", "K", "8", "Q"}, {}, stand, {8, 12}, {{{10, 13}, "S", HandResult::Win, "10"}}, "0", "10", "510"},
        {"hit and bust", {"10", "6", "9", "Q", "K"}, {}, [](cTable& t) { t.DealToPlayer(); }, {9, 12},
         {{{10, 6, 13}, "H", HandResult::Bust, "-10"}}, "0", "-10", "490"},
        {"double and win", {"6", "5", "10", "7", "9"}, {}, [](cTable& t) { t.DoubleDown(); }, {10, 7},
         {{{6, 5, 9}, "D", HandResult::Win, "20"}}, "0", "20", "520"},
        {"blackjack pays 3 to 2", {"A", "K", "10", "7"}, {}, stand, {10, 7}, {{{1, 13}, "S", HandResult::BlackJack, "15"}}, "0", "15", "515"},
        {"push", {"10", "8", "J", "8"}, {}, stand, {11, 8}, {{{10, 8}, "S", HandResult::Push, "0"}}, "0", "0", "500"},
        {"stand and lose", {"10", "7", "J", "9"}, {}, stand, {11, 9}, {{{10, 7}, "S", HandResult::Loss, "-10"}}, "0", "-10", "490"},
        {"surrender", {"10", "6", "10", "7"}, {}, [](cTable& t) { t.Surrender(); }, {10, 7},
         {{{10, 6}, "R", HandResult::Surrender, "-5"}}, "0", "-5", "495"},
        {"split, one lost and one won", {"8", "8", "10", "7", "3", "10"}, {},
         [](cTable& t) { t.Split(); t.Stand(); t.DealToPlayer(); t.Stand(); }, {10, 7},
         {{{8, 3}, "PS", HandResult::Loss, "-10"}, {{8, 10}, "HS", HandResult::Win, "10"}}, "0", "0", "500"},
        {"insured against a blackjack", {"10", "9", "K", "A"}, {true}, nullptr, {13, 1},
         {{{10, 9}, "", HandResult::Loss, "-10"}}, "5", "0", "500"},
        {"insured, no blackjack", {"10", "9", "7", "A"}, {true}, stand, {7, 1},
         {{{10, 9}, "S", HandResult::Win, "10"}}, "5", "5", "505"},
    };
    for (const RoundCase& c : cases) {
        TableFixture t;
        t.StartWithBet("10");
        t.dialogs.answers = c.answers;
        t.Deal(c.cards);
        if (c.play) c.play(t.table);
        ASSERT_FALSE(t.game.Round.HandInPlay) << c.name;
        ASSERT_EQ(t.history.rounds.size(), 1u) << c.name;
        const auto& [who, r] = t.history.rounds[0];
        EXPECT_EQ(who, HistoryPlayer::House()) << c.name;
        EXPECT_EQ(r.Bet, M("10")) << c.name;
        EXPECT_EQ(r.DealerCards, c.dealer) << c.name;
        ASSERT_EQ(r.Hands.size(), c.hands.size()) << c.name;
        for (std::size_t i = 0; i < c.hands.size(); ++i) {
            EXPECT_EQ(r.Hands[i].Cards, c.hands[i].cards) << c.name << " hand " << i;
            EXPECT_EQ(r.Hands[i].Actions, c.hands[i].actions) << c.name << " hand " << i;
            EXPECT_EQ(r.Hands[i].Result, c.hands[i].result) << c.name << " hand " << i;
            EXPECT_EQ(r.Hands[i].Net, M(c.hands[i].net)) << c.name << " hand " << i;
        }
        EXPECT_EQ(r.Insurance, M(c.insurance)) << c.name;
        EXPECT_EQ(r.Net, M(c.net)) << c.name;
        EXPECT_EQ(r.Balance, M(c.balance)) << c.name;
        EXPECT_EQ(r.Balance, t.Money()) << c.name;
        EXPECT_FALSE(r.RunningCount) << c.name;
        EXPECT_TRUE(r.Mistakes.empty()) << c.name;
    }
}

TEST(RoundHistory, RoundsFollowOneAnotherAndKeepTheCountAsTheBetWasPlaced)
{
    TableFixture t;
    t.game.Counting.CountingMode = true;
    t.game.Counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    t.StartWithBet("10");
    t.Deal({"10", "K", "8", "Q"});
    t.table.Stand();
    const int running = t.game.Counting.RunningCount;
    EXPECT_EQ(running, -3);  // 10, K and Q count -1 each, the 8 nothing
    t.Deal({"5", "6", "2", "3", "K"});
    t.table.DealToPlayer();  // 21 ends the player's play
    ASSERT_EQ(t.history.rounds.size(), 2u);
    EXPECT_EQ(t.history.rounds[0].record.RunningCount, 0);
    EXPECT_EQ(t.history.rounds[0].record.TrueCountTenths, 0);
    EXPECT_EQ(t.history.rounds[1].record.RunningCount, -3);
    // 48 cards left, which the true count takes for one deck (below two decks it rounds to the quarter deck).
    EXPECT_EQ(t.history.rounds[1].record.TrueCountTenths, -30);
    EXPECT_EQ(t.history.rounds[1].record.Balance, t.Money());
}

TEST(RoundHistory, AWrongPlayAtTheTableIsKeptWithItsClassAndCost)
{
    TableFixture t;
    t.table.CheckPlay = [&](PlayerAction a) { return CheckPlay(t.game, a); };
    t.game.Training.TrainingMode = true;
    t.game.Options.TellPlayCost = 0;
    t.game.Training.HardStrategy[51] = StrategyCode::Hit;  // hard 12 v 2
    t.StartWithBet("10");
    t.Deal({"10", "2", "5", "2"});
    t.table.Action(PlayerAction::Stand);   // wrong: refused, kept
    t.Stack({"9", "7", "K"});
    t.table.Action(PlayerAction::Hit);     // 21
    ASSERT_FALSE(t.game.Round.HandInPlay);
    ASSERT_EQ(t.history.rounds.size(), 1u);
    const RoundRecord& r = t.history.rounds[0].record;
    EXPECT_EQ(r.Hands[0].Actions, "H");
    ASSERT_EQ(r.Mistakes.size(), 1u);
    const HistoryMistake& m = r.Mistakes[0];
    EXPECT_EQ(m.Hand, 0);
    EXPECT_EQ(m.HandClass, "H12v2");
    EXPECT_EQ(m.Played, 'S');
    EXPECT_EQ(m.RightPlay, "H");
    // Standing on 12 against a 2 gives up about 4 % of the bet against hitting
    // (published basic-strategy figures: about -0.29 standing, -0.25 hitting).
    ASSERT_TRUE(m.Cost);
    EXPECT_GT(*m.Cost, M("0.2"));
    EXPECT_LT(*m.Cost, M("0.7"));
}

struct GamblerTable : TableFixture {
    TempFolder dir;
    explicit GamblerTable(const std::string& file)
    {
        game.Files.AppFolder = dir.Str();
        game.Files.GamblerIni.emplace(dir.Write("Ann.GAM", file));
    }
};

const char* const kAnn = "[Gambler]\nName=Ann\nCurrentBalance=1000\nCurrentStake=100\n";

TEST(RoundHistory, ASeatedGamblersRoundsAreHisWithHisBankroll)
{
    GamblerTable t(kAnn);
    t.StartWithBet("10");
    t.Deal({"10", "K", "8", "Q"});
    t.table.Stand();
    ASSERT_EQ(t.history.rounds.size(), 1u);
    EXPECT_EQ(t.history.rounds[0].player, HistoryPlayer::Gambler("Ann"));
    EXPECT_EQ(t.history.rounds[0].record.Net, M("10"));
    EXPECT_EQ(t.history.rounds[0].record.Balance, M("1010"));
}

TEST(RoundHistory, ARefusedGamblerFileKeepsNothing)
{
    {
        // Refused at the new game: the table plays on, on house money, for nobody's history.
        GamblerTable t("[Gambler]\nName=Ann\nCurrentBalance=lots\n");
        t.StartWithBet("10");
        ASSERT_TRUE(t.game.Files.GamblerRefused);
        t.Deal({"10", "K", "8", "Q"});
        t.table.Stand();
        EXPECT_FALSE(t.game.Round.HandInPlay);
        EXPECT_TRUE(t.history.rounds.empty());
    }
    {
        // Refused at the settlement: the round that found it is not kept either.
        GamblerTable t(kAnn);
        t.StartWithBet("10");
        t.Deal({"10", "K", "8", "Q"});
        t.dir.Write("Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=lots\n");
        t.table.Stand();
        ASSERT_TRUE(t.game.Files.GamblerRefused);
        EXPECT_TRUE(t.history.rounds.empty());
    }
}

} // namespace
