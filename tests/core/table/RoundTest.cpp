#include <gtest/gtest.h>

#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// The turn, redraw, pause and count lines after the last card dealt.
Lines AfterDeal(const EventLog& log)
{
    int lastDeal = -1;
    for (int i = 0; i < static_cast<int>(log.lines.size()); ++i)
        if (log.lines[static_cast<std::size_t>(i)].rfind("deal ", 0) == 0)
            lastDeal = i;
    Lines out;
    std::size_t from = static_cast<std::size_t>(lastDeal + 1);
    if (from < log.lines.size() && log.lines[from].rfind("label count", 0) == 0)
        ++from;  // the up card's own count
    for (std::size_t i = from; i < log.lines.size(); ++i) {
        const std::string& l = log.lines[i];
        if (l.rfind("clear felt", 0) == 0)
            break;  // the finished round is drawn again where it lies
        for (const char* p : {"status ", "draw ", "pause ", "label count", "sound cardflip"})
            if (l.rfind(p, 0) == 0) { out.push_back(l); break; }
    }
    return out;
}

struct Counting : TableFixture {
    Counting()
    {
        game.Counting.CountingMode = true;
        game.Counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    }
};

std::string N(int absolute) { return std::to_string(absolute); }

// ---------------------------------------------------------------- dealer blackjack at the deal

TEST(DealerBlackJack, FourPathsTurnRedrawPauseAndCountInOrder)
{
    struct Case {
        const char* name;
        std::vector<std::string> cards;  // player, player, hole, up
        bool training;
        int peeks;
        std::deque<bool> answers;
        // Order of: T = turn, U = redraw up card, L = pause, C = count.
        std::string steps;
    } cases[] = {
        {"training yes", {"9", "9", "K", "A"}, true, 1, {true}, "TUL CL"},
        {"insured", {"9", "9", "K", "A"}, false, 1, {true}, "TUL CL"},
        {"declined", {"9", "9", "K", "A"}, false, 1, {false}, "TLU CL"},
        {"ten up, peek", {"9", "9", "A", "K"}, false, 2, {}, "TLUL CL"},
    };
    for (const auto& c : cases) {
        Counting t;
        t.game.Training.TrainingMode = c.training;
        t.game.Rules.DealerPeeks = static_cast<std::int16_t>(c.peeks);
        t.StartWithBet("10");
        t.dialogs.answers = c.answers;
        t.Stack(c.cards);
        const int h = t.game.OnTable.Deck->Item(3)->Absolute(), u = t.game.OnTable.Deck->Item(4)->Absolute();
        const Currency before = t.Money();
        t.table.NewHand();

        Lines expect;
        for (char s : c.steps) {
            if (s == 'T') { expect.push_back("status " + N(h) + " 1"); expect.push_back("draw 1 " + N(h) + " 95 60"); }
            if (s == 'U') { expect.push_back("status " + N(u) + " 1"); expect.push_back("draw 1 " + N(u) + " 125 60"); }
            if (s == 'L') expect.push_back("pause 1000");
            if (s == 'C') expect.push_back("label count=Running -2 \u00B7 True -2");
        }
        Lines got = AfterDeal(t.log);
        if (std::string(c.name) == "insured") {
            // Won insurance and the flip sound come before the turn.
            ASSERT_GE(got.size(), 2u) << c.name;
            EXPECT_EQ(got[0], "pause 1000") << c.name;
            EXPECT_EQ(got[1], "sound cardflip.wav") << c.name;
            got.erase(got.begin(), got.begin() + 2);
        }
        EXPECT_EQ(got, expect) << c.name;
        EXPECT_EQ(t.Status(), "Dealer Wins") << c.name;
        EXPECT_FALSE(t.game.Round.HandInPlay) << c.name;
        EXPECT_EQ(t.game.Counters.Losses, 1) << c.name;
        EXPECT_EQ(t.game.Money.FeltBet(), Currency()) << c.name;
        // The bet of 10 is lost; insurance of 5 pays two to one (15 back) on
        // the insured path, so the insured hand breaks even.
        const int net = std::string(c.name) == "insured" ? 0 : -10;
        EXPECT_EQ(t.Money(), before + Currency::FromUnits(net)) << c.name;
        EXPECT_EQ(t.agent.spoken.back(), "Dealer has BlackJack.") << c.name;
    }
}

TEST(Insurance, AnswersWithAndWithoutDealerBlackJack)
{
    struct Case {
        const char* name;
        bool training;
        bool yes;
        std::vector<std::string> cards;
        bool roundEnds;
        const char* status;
        int balanceChange;  // from before the deal, in units
        bool taken;
        const char* bet = "10";
    } cases[] = {
        {"yes, blackjack", false, true, {"9", "8", "K", "A"}, true, "Dealer Wins", -10 - 5 + 15, true},
        {"yes, none", false, true, {"9", "8", "7", "A"}, false, "Lost Insurance.", -10 - 5, true},
        {"no, blackjack", false, false, {"9", "8", "K", "A"}, true, "Dealer Wins", -10, false},
        {"no, none", false, false, {"9", "8", "7", "A"}, false, "Playing...", -10, false},
        {"training yes, blackjack", true, true, {"9", "8", "K", "A"}, true, "Dealer Wins", -10, false},
        {"training yes, none", true, true, {"9", "8", "7", "A"}, false, "Playing...", -10, false},
        {"yes with nothing left after an all-in bet", false, true, {"9", "8", "7", "A"}, false, "Playing...", -500, false, "500"},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.game.Training.TrainingMode = c.training;
        t.table.NewGame();
        const Currency start = t.game.Money.TableBalance();
        t.game.Money.CurrentBet = Currency::Parse(c.bet);
        t.ClickBox();
        t.dialogs.answers = {c.yes};
        t.Deal(c.cards);
        EXPECT_TRUE(t.log.Contains("ask Insurance: Would You Like Insurance?")) << c.name;
        EXPECT_EQ(t.game.Round.HandInPlay, !c.roundEnds) << c.name;
        EXPECT_EQ(t.Status(), c.status) << c.name;
        EXPECT_EQ(t.game.Round.InsuranceTaken, c.taken) << c.name;
        EXPECT_EQ(t.game.Money.InsuranceBet(), Currency()) << c.name;
        EXPECT_EQ(t.game.Money.TableBalance() - start, Currency::FromUnits(c.balanceChange)) << c.name;
        if (c.training)
            EXPECT_EQ(t.agent.spoken.at(1), "Insurance is a Sucker Bet. Unless you are counting cards you never take Insurance...Never.") << c.name;
    }
}

TEST(Insurance, TakenThenSettledAtTheDealersTurn)
{
    // With no hole card, insurance is judged on the one-card hand and lost at
    // once; a later blackjack only repeats the status with nothing to pay.
    TableFixture t;
    t.game.Rules.DealerNoHoleCard = 1;
    t.StartWithBet("10");
    t.dialogs.answers = {true};
    t.Deal({"9", "8", "A", "K"});
    EXPECT_EQ(t.game.OnTable.DealerHand->Count(), 1);
    EXPECT_FALSE(t.game.Round.DealerBlackJack);
    EXPECT_EQ(t.Status(), "Lost Insurance.");
    const Currency balance = t.game.Money.TableBalance();
    t.log.Clear();
    t.table.Stand();
    EXPECT_TRUE(t.log.Contains("label status=Won Insurance."));
    EXPECT_EQ(t.game.Money.TableBalance(), balance);  // nothing left to pay
    EXPECT_EQ(t.game.Counters.Losses, 1);              // 17 against 21
}

TEST(Insurance, ShortOfMoneyInsuresForWhatTheBalanceHolds)
{
    TableFixture t;
    t.table.NewGame();
    t.game.Money.CurrentBet = Currency::Parse("498");
    t.ClickBox();
    t.dialogs.answers = {true};
    t.Deal({"9", "8", "7", "A"});
    EXPECT_EQ(t.game.Money.TableBalance(), Currency());  // 2 insured of 249, never below zero
    EXPECT_TRUE(t.game.Round.InsuranceTaken);
}

// ---------------------------------------------------------------- dealer play

TEST(DealerPlay, DrawsToTheHouseRules)
{
    struct Case { std::vector<std::string> dealer; std::vector<std::string> draws; int hitSoft17; int cards; } cases[] = {
        {{"A", "6"}, {"10"}, 1, 3},       // soft 17 hit
        {{"A", "6"}, {"10"}, 0, 2},       // soft 17 stands
        {{"A", "5"}, {"A", "10"}, 0, 3},  // A-5 draws: A-5-A is soft 17, stands
        {{"A", "5"}, {"A", "10"}, 1, 4},  // ... and draws again under H17
        {{"10", "6"}, {"5"}, 0, 3},
        {{"10", "7"}, {"5"}, 1, 2},
        {{"9", "A"}, {"5"}, 1, 2},        // soft 20
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.game.Rules.HitSoft17 = static_cast<std::int16_t>(c.hitSoft17);
        t.StartWithBet("10");
        std::vector<std::string> cards = {"10", "9", c.dealer[0], c.dealer[1]};
        cards.insert(cards.end(), c.draws.begin(), c.draws.end());
        t.Stack(cards);
        t.dialogs.answers = {false};
        t.table.NewHand();
        auto dealer = t.game.OnTable.DealerHand;
        t.table.Stand();
        EXPECT_EQ(dealer->Count(), c.cards) << c.dealer[0] << c.dealer[1] << " H17=" << c.hitSoft17;
        EXPECT_FALSE(t.game.Round.HandInPlay);
    }
    // A-6-10 is a hard 17 and stands either way.
    for (int h17 : {0, 1}) {
        TableFixture t;
        t.game.Rules.HitSoft17 = static_cast<std::int16_t>(h17);
        t.StartWithBet("10");
        t.Stack({"10", "9", "A", "6", "10", "5"});
        t.dialogs.answers = {false};
        t.table.NewHand();
        auto dealer = t.game.OnTable.DealerHand;
        t.table.Stand();
        EXPECT_EQ(dealer->Count(), h17 ? 3 : 2);
        if (h17) EXPECT_EQ(dealer->BestTotal(), 17);
    }
}

TEST(DealerPlay, HoleCardTurnedWithItsSoundAndCountedOnce)
{
    Counting t;
    t.StartWithBet("10");
    t.Deal({"10", "9", "5", "K", "2"});  // the hole 5 (+1) lies face down
    EXPECT_EQ(t.game.Counting.RunningCount, -1 + 0 - 1);
    t.table.Stand();
    EXPECT_TRUE(t.log.Contains("sound cardflip.wav"));
    EXPECT_EQ(t.game.Counting.RunningCount, -2 + 1 + 1);  // the hole card once, then the dealer's 2
}

TEST(DealerPlay, FaceUpHoleCardIsCountedAtTheDealOnly)
{
    Counting t;
    t.game.Rules.DealHoleCardFaceUp = 1;
    t.StartWithBet("10");
    t.Deal({"10", "9", "5", "K"});
    EXPECT_EQ(t.game.Counting.RunningCount, -1 + 0 + 1 - 1);
    t.Stack({"2"});
    t.table.Stand();  // 15 draws the 2 (+1): 17
    EXPECT_EQ(t.game.Counting.RunningCount, -1 + 1);
}

// ---------------------------------------------------------------- settlement

TEST(Settlement, EveryOutcome)
{
    struct Case {
        const char* name;
        std::vector<std::string> cards;
        int losesTie;
        const char* status;
        const char* felt;  // what the felt holds after the round, bet 10
        int wins, losses, pushes;
    } cases[] = {
        {"win", {"10", "10", "10", "8"}, 0, "Player Wins", "20", 1, 0, 0},
        {"loss", {"10", "7", "10", "8"}, 0, "Dealer Wins", "0", 0, 1, 0},
        {"push", {"10", "10", "10", "Q"}, 0, "Push", "10", 0, 0, 1},
        {"tie loses", {"10", "10", "10", "Q"}, 1, "Dealer Wins", "0", 0, 1, 0},
        {"dealer busts", {"10", "2", "10", "6", "K"}, 0, "Dealer Busts", "20", 1, 0, 0},
        {"blackjack beats 20", {"A", "K", "10", "Q"}, 0, "Player Wins", "25", 1, 0, 0},
        {"blackjack, dealer busts", {"A", "K", "10", "6", "K"}, 0, "Dealer Busts", "25", 1, 0, 0},
        {"blackjack pushes a dealer 21", {"A", "K", "10", "5", "6"}, 0, "Push", "10", 0, 0, 1},
        {"blackjack loses a tie", {"A", "K", "10", "5", "6"}, 1, "Dealer Wins", "0", 0, 1, 0},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.game.Rules.PlayerLosesTie = static_cast<std::int16_t>(c.losesTie);
        t.StartWithBet("10");
        const Currency before = t.Money();
        t.Deal(c.cards);
        if (t.game.Round.HandInPlay)
            t.table.Stand();
        EXPECT_EQ(t.Status(), c.status) << c.name;
        EXPECT_EQ(t.game.Money.FeltBet(), Currency::Parse(c.felt)) << c.name;
        EXPECT_EQ(t.Money() - before, Currency::Parse(c.felt) - Currency::FromUnits(10)) << c.name;
        EXPECT_EQ(t.game.Counters.Wins, c.wins) << c.name;
        EXPECT_EQ(t.game.Counters.Losses, c.losses) << c.name;
        EXPECT_EQ(t.game.Counters.Pushes, c.pushes) << c.name;
        EXPECT_FALSE(t.game.Round.HandInPlay) << c.name;
        EXPECT_FALSE(t.game.Round.BetPlaced) << c.name;
        EXPECT_EQ(t.view.labels[TableLabel::Wins],
                  "W " + std::to_string(c.wins) + " \u00B7 L " + std::to_string(c.losses) + " \u00B7 P " + std::to_string(c.pushes))
            << c.name;
        if (t.game.Money.FeltBet() > Currency())
            EXPECT_EQ(t.game.Money.CurrentBet, t.game.Money.FeltBet()) << c.name;
    }
}

TEST(Settlement, PauseAfterTheHoleCardThenTheRoundStays)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"10", "10", "10", "8"});
    t.log.Clear();
    t.table.Stand();
    auto order = t.Order({"pause 1000", "label status=Player Wins", "label wins=W 1 \u00B7 L 0 \u00B7 P 0"});
    for (int i : order) EXPECT_GE(i, 0);
    // The finished round is not cleared away after a pause: it stays.
    EXPECT_LT(t.log.Find("pause 500", order.back()), 0);
    EXPECT_EQ(t.game.OnTable.PlayerHand->Count(), 2);
}

TEST(PlayerBlackJack, AnnouncedAndPaidAtOnceWithAutoWin)
{
    for (int autoWin : {0, 1}) {
        TableFixture t;
        t.game.Rules.PlayerBlackJackAutoWin = static_cast<std::int16_t>(autoWin);
        t.StartWithBet("5");
        t.Deal({"A", "K", "10", "8"});
        EXPECT_TRUE(t.log.Contains("agent play Announce"));
        EXPECT_TRUE(t.log.Contains("label status=BlackJack!"));
        EXPECT_EQ(t.game.Round.HandInPlay, autoWin == 0);
        if (autoWin) {
            EXPECT_EQ(t.game.Money.FeltBet(), Currency::Parse("12.5"));
            EXPECT_EQ(t.game.Money.CurrentBet, Currency::Parse("12.5"));
            EXPECT_EQ(t.game.Counters.Wins, 1);
        }
    }
}

// ---------------------------------------------------------------- hit and stand

TEST(Hit, BustOfTheOnlyHandEndsTheRound)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"10", "6", "7", "10", "K"});
    const Currency before = t.Money();
    t.log.Clear();
    t.table.DealToPlayer();
    EXPECT_EQ(t.Status(), "Player Busts");
    EXPECT_FALSE(t.game.Round.HandInPlay);
    EXPECT_EQ(t.game.Counters.Losses, 1);
    EXPECT_EQ(t.Money(), before - Currency::FromUnits(10));
    auto order = t.Order({"label status=Player Busts", "sound chips.wav"});
    for (int i : order) EXPECT_GE(i, 0);
    // The busted hand stays on the felt; nothing pauses to clear it away.
    EXPECT_LT(t.log.Find("pause 1000", order.back()), 0);
    EXPECT_EQ(t.game.OnTable.PlayerHand->Count(), 3);
}

TEST(Hit, SoftTwentyOneDoesNotEndTheHandButHardTwentyOneDoes)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"A", "5", "7", "10", "5"});
    t.table.DealToPlayer();  // A-5-5: soft 21
    EXPECT_TRUE(t.game.Round.HandInPlay);
    t.Stack({"K"});
    t.table.DealToPlayer();  // hard 21: the dealer plays
    EXPECT_FALSE(t.game.Round.HandInPlay);
    EXPECT_EQ(t.Status(), "Player Wins");
}

TEST(Hit, SixCardsWinBeforeTheBustTest)
{
    for (const auto& cards : std::vector<std::vector<std::string>>{{"2", "2", "10", "8", "3", "2", "A", "3"},
                                                                    {"2", "2", "10", "8", "3", "2", "5", "10"}}) {
        TableFixture t;
        t.game.Rules.SixCardPlayerWin = 1;
        t.StartWithBet("10");
        t.Deal(cards);
        for (int i = 0; i < 4; ++i) t.table.DealToPlayer();
        EXPECT_EQ(t.Status(), "Player Wins");
        EXPECT_FALSE(t.game.Round.HandInPlay);
        EXPECT_EQ(t.game.Money.FeltBet(), Currency::FromUnits(20));
        EXPECT_EQ(t.game.Counters.Wins, 1);
    }
}

TEST(Hit, ClickingTheLastCardHitsAndOtherClicksDoNothing)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"2", "3", "10", "8", "4", "5"});
    auto hand = t.game.OnTable.PlayerHand;
    t.table.FeltMouseUp(cTable::LeftButton, 20, 170);  // the first card
    EXPECT_EQ(hand->Count(), 2);
    t.table.FeltMouseUp(cTable::RightButton, 36 + 71, 186 + 96);
    EXPECT_EQ(hand->Count(), 2);
    t.table.FeltMouseUp(cTable::LeftButton, 36 + 71, 186 + 96);  // the right edge hits
    EXPECT_EQ(hand->Count(), 3);
    EXPECT_EQ(hand->Item(3)->CurX(), 52);
    EXPECT_EQ(hand->Item(3)->CurY(), 202);
}

// ---------------------------------------------------------------- bets

TEST(Bets, LimitsAreInclusive)
{
    struct Case { const char* bet; bool dealt; const char* says; } cases[] = {
        {"5", true, nullptr},
        {"10000", true, nullptr},
        {"4", false, "The minimum bet at this table is $5.00. Please increase your bet."},
        {"10001", false, "The maximum bet at this table is $10,000.00. Please decrease your bet."},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.table.NewGame();
        t.game.Money.SitDown(Currency::FromUnits(20000));
        t.game.Money.CurrentBet = Currency::Parse(c.bet);
        t.ClickBox();
        t.Deal({"10", "9", "10", "8"});
        EXPECT_EQ(t.game.Round.HandInPlay, c.dealt) << c.bet;
        if (c.says) {
            EXPECT_EQ(t.agent.spoken.back(), c.says);
            EXPECT_TRUE(t.log.Contains("agent gesture 505 433"));  // the betting box in screen pixels
        }
    }
}

TEST(Bets, PlacingMoreThanTheBalanceBetsTheBalance)
{
    TableFixture t;
    t.table.NewGame();
    t.game.Money.CurrentBet = Currency::FromUnits(800);
    t.ClickBox();
    EXPECT_EQ(t.game.Money.FeltBet(), Currency::FromUnits(500));
    EXPECT_EQ(t.game.Money.CurrentBet, Currency::FromUnits(500));
    EXPECT_EQ(t.game.Money.LastBet, Currency::FromUnits(500));
    EXPECT_EQ(t.game.Money.TableBalance(), Currency());
    EXPECT_TRUE(t.game.Round.BetPlaced);
    EXPECT_EQ(t.view.labels[TableLabel::CurrentBalance], "0");
}

TEST(Bets, NoBetAndOutOfMoney)
{
    TableFixture t;
    t.table.NewGame();
    t.table.NewHand();
    EXPECT_FALSE(t.game.Round.HandInPlay);
    EXPECT_EQ(t.Status(), "Bets Please...");
    EXPECT_EQ(t.agent.spoken.back(), "Please place your bet...|Bets Please...|You need to place a bet...");

    t.game.Money.SitDown(Currency());
    t.table.NewHand();
    EXPECT_NE(t.agent.spoken.back().find("out of money"), std::string::npos);
}

TEST(Bets, ChipsLeftOnTheFeltPlayAgainWithoutACharge)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"10", "10", "10", "8"});
    t.table.Stand();  // wins: 20 on the felt
    const Currency balance = t.game.Money.TableBalance();
    t.ClickBox();     // placing the chips left there charges nothing
    EXPECT_EQ(t.game.Money.TableBalance(), balance);
    EXPECT_TRUE(t.game.Round.BetPlaced);
    t.Deal({"10", "9", "10", "7"});
    EXPECT_EQ(t.game.OnTable.PlayerHand->Bet(), Currency::FromUnits(20));
    EXPECT_EQ(t.game.Money.TableBalance(), balance);
}

TEST(Bets, ChipAreaHitAreas)
{
    // Balance 100: piles of 25 (2 chips), 5 (9), 1 (5); 1000, 100 and half empty.
    struct Case { int button; int x; int y; const char* bet; } cases[] = {
        {cTable::LeftButton, 126, 60, "30"},        // the 25 pile's top (72 - 12)
        {cTable::LeftButton, 158, 104, "30"},       // 32 below its base, right edge
        {cTable::LeftButton, 159, 80, "5"},         // just right of it
        {cTable::LeftButton, 126, 59, "5"},         // just above its top
        {cTable::LeftButton, 89, 30, "10"},         // the 5 pile (77 - 54 = 23 .. 109)
        {cTable::RightButton, 89, 100, "5"},        // takes a 5 away: 5 is the minimum... refused below
        {cTable::MiddleButton, 54, 90, "5"},        // any other button takes away: 4 < 5 refused
        {cTable::LeftButton, 217, 63, "5"},         // the 1000 pile: adding 1000 exceeds the balance
        {cTable::LeftButton, 20, 85, "5.5"},        // the empty half-unit pile's base line
        {cTable::LeftButton, 20, 86, "5"},          // below it: nothing
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.game.Options.TableMax = 500;
        t.table.NewGame();
        t.game.Money.SitDown(Currency::FromUnits(100));
        t.table.ShowPlayerChips();
        t.table.ChipAreaMouseUp(c.button, c.x, c.y);
        EXPECT_EQ(t.game.Money.CurrentBet, Currency::Parse(c.bet)) << c.x << "," << c.y;
        EXPECT_EQ(t.view.labels[TableLabel::CurrentBet], Currency::Parse(c.bet).ToString());
    }
}

TEST(Bets, AdjustBetLimits)
{
    TableFixture t;
    t.game.Options.TableMax = 500;
    t.table.NewGame();
    t.game.Money.SitDown(Currency::FromUnits(30));
    t.game.Money.CurrentBet = Currency::FromUnits(10);
    t.table.AdjustBet(cTable::BetStep::Raise, 25);
    EXPECT_EQ(t.game.Money.CurrentBet, Currency::FromUnits(10));  // 35 > 30
    t.table.AdjustBet(cTable::BetStep::Raise, 5);
    EXPECT_EQ(t.game.Money.CurrentBet, Currency::FromUnits(15));
    t.table.AdjustBet(cTable::BetStep::Lower, 5);
    t.table.AdjustBet(cTable::BetStep::Lower, 5);
    EXPECT_EQ(t.game.Money.CurrentBet, Currency::FromUnits(5));
    t.table.AdjustBet(cTable::BetStep::Lower, 5);
    EXPECT_EQ(t.game.Money.CurrentBet, Currency::FromUnits(5));  // below the minimum
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(30)); // choosing moves no money
    t.game.Money.CurrentBet = Currency::FromUnits(25);
    t.table.AdjustBet(cTable::BetStep::Raise, 5);
    EXPECT_EQ(t.game.Money.CurrentBet, Currency::FromUnits(30));  // exactly the balance
}

TEST(Bets, ChangingAPlacedBetMovesTheDifference)
{
    TableFixture t;
    t.StartWithBet("10");
    t.table.ShowPlayerChips();
    t.table.AdjustBet(cTable::BetStep::Raise, 25);
    EXPECT_EQ(t.game.Money.FeltBet(), Currency::FromUnits(35));
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(465));
    t.table.AdjustBet(cTable::BetStep::Lower, 5);
    EXPECT_EQ(t.game.Money.FeltBet(), Currency::FromUnits(30));
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(470));
    // The images on the felt show what is really bet: one 25 and one 5.
    ASSERT_EQ(t.view.betImages.size(), 2u);
}

TEST(RemoveBet, DuringAHandOnlyTheRemark)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"10", "9", "10", "7"});
    const Currency before = t.Money();
    t.table.BetChipMouseUp(cTable::RightButton);
    EXPECT_TRUE(t.log.Contains("agent play GetAttention"));
    EXPECT_EQ(t.agent.spoken.back(),
              "The Pit Boss doesn't like it if you try to remove your bet while a hand is in play.|You can't remove your bet while you're playing a hand.");
    EXPECT_EQ(t.Money(), before);
    EXPECT_TRUE(t.game.Round.HandInPlay);
}

TEST(RemoveBet, AfterAWinReturnsStakeAndWinnings)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"A", "K", "10", "8"});
    t.table.Stand();  // 25 on the felt
    const Currency balance = t.game.Money.TableBalance();
    t.ClickBox(cTable::RightButton);
    EXPECT_EQ(t.game.Money.TableBalance(), balance + Currency::FromUnits(25));
    EXPECT_EQ(t.game.Money.FeltBet(), Currency());
    EXPECT_EQ(t.game.Money.CurrentBet, Currency::FromUnits(10));  // the last bet dealt
    EXPECT_FALSE(t.game.Round.BetPlaced);
    EXPECT_TRUE(t.view.betImages.empty());
}

TEST(RemoveBet, HalfUnitsAreNeitherLostNorMade)
{
    TableFixture t;
    t.StartWithBet("5");
    t.Deal({"A", "K", "10", "8"});
    t.table.Stand();  // 12.5 on the felt
    EXPECT_EQ(t.game.Money.FeltBet(), Currency::Parse("12.5"));
    bool half = false;
    for (const ChipImage& c : t.view.betImages) half |= c.denomination == 0;
    EXPECT_TRUE(half);  // the half shows as a half-unit chip
    const Currency balance = t.game.Money.TableBalance();
    t.ClickBox(cTable::RightButton);
    EXPECT_EQ(t.game.Money.TableBalance(), balance + Currency::Parse("12.5"));
}

TEST(NewGame, FeltChipsReturnToTheBalanceFirst)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"10", "10", "10", "8"});
    t.table.Stand();
    t.table.NewGame();
    EXPECT_EQ(t.game.Money.FeltBet(), Currency());
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(500));  // house money starts again
    EXPECT_EQ(t.Status(), "Bets Please...");
    EXPECT_EQ(t.view.labels[TableLabel::Gambler], "None");
    EXPECT_EQ(t.view.labels[TableLabel::Decks], "1 Deck");
    EXPECT_EQ(t.view.labels[TableLabel::Wins], "W 0 \u00B7 L 0 \u00B7 P 0");
    EXPECT_EQ(t.agent.spoken.back(), "Good Luck Playing Tavlora BlackJack.|Welcome to Tavlora BlackJack|Good Luck!|Have Fun!");
}

// ---------------------------------------------------------------- drawing

TEST(Surface, RepaintDrawsEachCardInItsOwnState)
{
    TableFixture t;
    t.game.Options.NumDecks = 2;
    t.StartWithBet("10");
    t.Deal({"K", "9", "K", "8"});  // the same identity may lie face up and face down
    auto hole = t.game.OnTable.DealerHand->Item(1);
    t.log.Clear();
    t.table.Repaint();
    const Lines& l = t.log.lines;
    ASSERT_GE(l.size(), 9u);
    EXPECT_EQ(l[0], "clear felt");
    int i = t.log.Find("draw 1 " + N(hole->Absolute()) + " 95 60");
    ASSERT_GT(i, 0);
    EXPECT_EQ(l[static_cast<std::size_t>(i - 1)], "status " + N(hole->Absolute()) + " 0");
}

TEST(Surface, ArrowOverTheCurrentHandAndNoCardsBetweenRounds)
{
    TableFixture t;
    t.table.NewGame();
    t.log.Clear();
    t.table.Repaint();
    EXPECT_TRUE(t.log.With("draw").empty());

    t.game.Rules.NumSplits = 2;
    t.game.Money.CurrentBet = Currency::FromUnits(10);
    t.ClickBox();
    t.Deal({"8", "8", "10", "7", "3"});
    t.table.Split();
    EXPECT_TRUE(t.table.ArrowShown);
    EXPECT_TRUE(t.log.Contains("arrow 40 138"));  // 20 + 35.5 - 16, 170 - 32
    t.agent.Show();
    EXPECT_FALSE(t.table.FeltPaint());  // nothing is painted under the assistant
    t.agent.Hide();
    EXPECT_TRUE(t.table.FeltPaint());
}

TEST(Chips, PlayerPilesAndStackPoints)
{
    TableFixture t;
    t.table.NewGame();
    t.game.Money.SitDown(Currency::FromUnits(100));
    t.table.ShowPlayerChips();
    EXPECT_EQ(t.view.labels[TableLabel::CurrentBalance], "100");
    int ones = 0, fives = 0, quarters = 0;
    for (const ChipImage& c : t.view.chipArea) {
        if (c.denomination == 1) { ++ones; EXPECT_TRUE(c.x == 52 || c.x == 53); }
        if (c.denomination == 5) ++fives;
        if (c.denomination == 25) { ++quarters; EXPECT_TRUE(c.y == 72 || c.y == 66); }
    }
    EXPECT_EQ(ones, 5);
    EXPECT_EQ(fives, 9);
    EXPECT_EQ(quarters, 2);
    EXPECT_EQ(t.table.StackAt(3).topY, 77 - 54);
    EXPECT_EQ(t.table.StackAt(0).topY, 63);  // empty: top = base

    t.game.Money.SitDown(Currency());
    t.table.ShowPlayerChips();
    EXPECT_TRUE(t.view.chipArea.empty());
    EXPECT_EQ(t.view.labels[TableLabel::CurrentBalance], "0");
}

TEST(Chips, BetImagesStackInOnePileOnTheBox)
{
    TableFixture t;
    t.table.NewGame();
    t.game.Money.CurrentBet = Currency::FromUnits(135);
    t.table.DrawBettedChips();
    std::vector<std::tuple<int, int, int>> got;
    for (const ChipImage& c : t.view.betImages) got.emplace_back(c.denomination, c.x, c.y);
    EXPECT_EQ(got, (std::vector<std::tuple<int, int, int>>{{100, 218, 216}, {25, 218, 212}, {5, 218, 208}, {5, 218, 204}}));
    t.game.Money.CurrentBet = Currency::FromUnits(3);
    t.table.DrawBettedChips();
    EXPECT_EQ(t.view.betImages.size(), 3u);  // the earlier images are gone
    t.table.DrawBettedChips(true);
    EXPECT_TRUE(t.view.betImages.empty());
}

} // namespace

namespace {

TEST(ToughHands, ASoftHandOrAPair)
{
    // The draws in order: k (1 soft, 2 pair); for a soft hand the Ace's pick
    // among the Aces, then the second card 2 + int(7r); for a pair n = 1 +
    // int(9r), then the picks of the two cards.
    struct Case { std::vector<float> random; const char* first; const char* second; } cases[] = {
        {{0.2f, 0.3f, 0.0f}, "Ace", "2"},  // never "1": no card bears that name
        {{0.2f, 0.3f, 0.5f}, "Ace", "5"},
        {{0.2f, 0.3f, 0.99f}, "Ace", "8"},
        {{0.7f, 0.0f, 0.5f}, "Ace", "Ace"},  // k = 2, n = 1: a pair of Aces
        {{0.7f, 0.5f, 0.5f}, "5", "5"},
        {{0.7f, 0.95f, 0.5f}, "9", "9"},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.game.Options.ToughHands = 1;
        t.StartWithBet("10");
        t.Stack({"K", "Q"});  // the dealer's cards: no blackjack to end the round
        SequenceRandom r(c.random);
        t.game.ports.Random = &r;
        t.table.NewHand();
        auto hand = t.game.OnTable.PlayerHand;
        ASSERT_EQ(hand->Count(), 2);
        EXPECT_EQ(hand->Item(1)->Name(), c.first);
        EXPECT_EQ(hand->Item(2)->Name(), c.second);
        EXPECT_EQ(hand->Item(1)->CurX(), 20);
        EXPECT_EQ(hand->Item(2)->CurY(), 186);
        EXPECT_EQ(hand->Bet(), Currency::FromUnits(10));
        EXPECT_EQ(r.reseeds, 1);
    }
}

TEST(Shoe, AfterEveryRoundShufflesWithThePlayersFirstCard)
{
    TableFixture t;
    t.game.Options.ShufflePointText = "After Every Round";
    t.StartWithBet("10");
    t.log.Clear();
    t.table.NewHand();
    const auto sounds = t.log.With("sound");
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "sound cardshuf.wav");
    EXPECT_EQ(sounds[1], "sound cardplac.wav");
    EXPECT_EQ(t.game.OnTable.Deck->CardsRemaining(), 52 - 4);
}

TEST(Shoe, OneDeckAtAThirdShufflesWhenSeventeenOrFewerAreLeft)
{
    for (int left : {18, 17}) {
        TableFixture t;
        t.game.Options.ShufflePointText = "1/3 Cards Remaining";
        t.StartWithBet("10");
        while (t.game.OnTable.Deck->CardsRemaining() > left)
            t.game.OnTable.Deck->Deal(0, 0, Face::Up, true);
        t.log.Clear();
        t.table.NewHand();
        EXPECT_EQ(t.log.Contains("sound cardshuf.wav"), left == 17) << left;
    }
}

TEST(BrokenBank, NoStakeNoShoe)
{
    TableFixture t;
    TempFolder dir;
    t.game.Files.GamblerIni.emplace(dir.File("Broke.GAM"));
    t.game.Files.GamblerIni->SaveSetting("Gambler", "Name", "Broke");
    t.game.Files.GamblerIni->SaveSetting("Gambler", "CurrentBalance", "0");
    t.game.Files.GamblerIni->SaveSetting("Gambler", "CurrentStake", "100");
    t.table.NewGame();
    EXPECT_EQ(t.agent.spoken.back(), "Sorry, You have broken your bank.  You must deposit more money before you can continue.");
    EXPECT_TRUE(t.game.Round.GameStarted);
    t.ClickBox();
    t.table.NewHand();
    EXPECT_FALSE(t.game.Round.HandInPlay);
    EXPECT_NE(t.agent.spoken.back().find("out of money"), std::string::npos);
}

TEST(Gambler, StakeComesToTheTableAndTheGreetingNamesThePlayer)
{
    TableFixture t;
    TempFolder dir;
    t.game.Files.GamblerIni.emplace(dir.File("Ann.GAM"));
    t.game.Files.GamblerIni->SaveSetting("Gambler", "Name", "Ann");
    t.game.Files.GamblerIni->SaveSetting("Gambler", "CurrentBalance", "250");
    t.game.Files.GamblerIni->SaveSetting("Gambler", "CurrentStake", "400");
    t.game.Files.GamblerIni->SaveSetting("Gambler", "BalanceLow", "250");
    t.table.NewGame();
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(250));  // the stake is capped at the bank
    EXPECT_EQ(t.view.labels[TableLabel::Gambler], "Ann");
    EXPECT_EQ(t.agent.spoken.back(), "Good Luck Ann.|Welcome, Ann!");
    t.game.Money.CurrentBet = Currency::FromUnits(20);
    t.ClickBox();
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "CurrentBalance"), "230");
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "BalanceLow"), "230");
}

} // namespace
