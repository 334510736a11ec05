// The round as the player sees it end: its cards stay, the box's bet after
// a round, the bet from the keyboard, the labels' words, the assistant's timing.
#include <gtest/gtest.h>

#include <functional>

#include "core/settings/GameOptions.h"
#include "core/table/AssistantPlace.h"
#include "core/table/FeltLayout.h"
#include "core/table/Reporting.h"
#include "support/TableFixture.h"

namespace {

const std::string Dot = " \u00B7 ", Dash = " \u2014 ";

Currency U(int units) { return Currency::FromUnits(units); }

// Every way a round ends leaves its cards and its result on the felt, with
// no pause after the settlement; the next bet change or deal takes them.
TEST(FinishedRound, StaysOnTheFeltUntilTheNextRoundStarts)
{
    struct Case {
        const char* name;
        std::vector<std::string> cards;  // player, player, hole, up, then draws
        char play;                       // S stand, H hit, R surrender, - nothing
        int playerCards, dealerCards;
        std::string text;
    } cases[] = {
        {"win", {"10", "10", "10", "8"}, 'S', 2, 2, "Dealer 18" + Dot + "You 20" + Dash + "You win"},
        {"bust", {"10", "6", "7", "10", "K"}, 'H', 3, 2, "Dealer shows 10" + Dot + "You 26" + Dash + "You bust"},
        {"dealer draws and busts", {"10", "2", "10", "6", "K"}, 'S', 2, 3, "Dealer 26" + Dot + "You 12" + Dash + "Dealer busts"},
        {"surrender", {"10", "6", "10", "7"}, 'R', 2, 2, "Dealer shows 7" + Dot + "You 16" + Dash + "Surrendered"},
        {"dealer blackjack", {"9", "9", "A", "K"}, '-', 2, 2, "Dealer BlackJack" + Dot + "You 18" + Dash + "Dealer wins"},
    };
    for (const auto& c : cases) {
        for (int next = 0; next < 2; ++next) {
            TableFixture t;
            t.game.Rules.DealerPeeks = 2;
            t.StartWithBet("10");
            t.Deal(c.cards);
            const int logBefore = static_cast<int>(t.log.lines.size());
            if (c.play == 'S') t.table.Stand();
            if (c.play == 'H') t.table.DealToPlayer();
            if (c.play == 'R') t.table.Surrender();
            ASSERT_FALSE(t.game.Round.HandInPlay) << c.name;
            EXPECT_EQ(t.game.OnTable.PlayerHand->Count(), c.playerCards) << c.name;
            EXPECT_EQ(t.game.OnTable.DealerHand->Count(), c.dealerCards) << c.name;
            EXPECT_EQ(t.view.roundResult, c.text) << c.name;
            EXPECT_TRUE(t.table.RoundOnFelt()) << c.name;
            // Nothing waits after the result: the last thing done is not a pause.
            if (c.play != '-') {
                ASSERT_GT(static_cast<int>(t.log.lines.size()), logBefore) << c.name;
                EXPECT_NE(t.log.lines.back().rfind("pause", 0), 0u) << c.name << ": " << t.log.lines.back();
            }
            // A repaint still draws the finished round's cards.
            t.log.lines.clear();
            t.table.Repaint();
            int drawn = 0;
            for (const std::string& l : t.log.lines) drawn += l.rfind("draw ", 0) == 0;
            EXPECT_EQ(drawn, c.playerCards + c.dealerCards) << c.name;

            if (next == 0) {
                // A bet change starts the next round: the cards and the line go.
                t.table.AdjustBet(cTable::BetStep::Raise, 1);
                EXPECT_EQ(t.game.OnTable.PlayerHand->Count(), 0) << c.name;
                EXPECT_EQ(t.view.roundResult, "") << c.name;
            } else {
                if (!t.game.Round.BetPlaced && t.game.Money.FeltBet() <= Currency()) t.ClickBox();
                t.Deal({"J", "Q", "K", "8"});
                EXPECT_TRUE(t.game.Round.HandInPlay) << c.name;
                EXPECT_EQ(t.game.OnTable.PlayerHand->Count(), 2) << c.name;  // only the new round's cards
                EXPECT_EQ(t.view.roundResult, "") << c.name;
            }
        }
    }
}

// The result stays on the status line with the finished round; a change of
// the bet for the next round, or its deal, tells the new round's state.
TEST(FinishedRound, TheNextBetOrDealPutsTheStatusLineOnTheNewRound)
{
    struct End { const char* name; std::vector<std::string> cards; char play; const char* result; } ends[] = {
        {"bust", {"10", "6", "7", "10", "K"}, 'H', "Player Busts"},
        {"win", {"10", "10", "10", "8"}, 'S', "Player Wins"},
        {"push", {"10", "8", "10", "8"}, 'S', "Push"},
        {"dealer blackjack", {"9", "9", "A", "K"}, '-', "Dealer Wins"},
    };
    struct Next { const char* name; std::function<void(TableFixture&)> act; const char* status; } nexts[] = {
        {"raise", [](TableFixture& t) { t.table.AdjustBet(cTable::BetStep::Raise, 5); }, "Bets Please..."},
        {"lower", [](TableFixture& t) { t.table.AdjustBet(cTable::BetStep::Lower, 1); }, "Bets Please..."},
        {"raise key", [](TableFixture& t) { t.table.RaiseBetByChipInHand(); }, "Bets Please..."},
        {"last bet again", [](TableFixture& t) { t.table.PlaceLastBetAgain(); }, "Bets Please..."},
        {"bet taken back", [](TableFixture& t) { t.table.RemoveBetPlayed(); }, "Bets Please..."},
        {"box clicked", [](TableFixture& t) { t.ClickBox(); }, "Bets Please..."},
        {"deal", [](TableFixture& t) {
             if (!t.game.Round.BetPlaced && t.game.Money.FeltBet() <= Currency()) t.ClickBox();
             t.Deal({"J", "Q", "K", "8"});
         }, "Playing..."},
    };
    for (const End& e : ends) {
        for (const Next& n : nexts) {
            TableFixture t;
            t.game.Options.TableMin = 5;
            t.game.Rules.DealerPeeks = 2;
            t.StartWithBet("10");
            t.Deal(e.cards);
            if (e.play == 'S') t.table.Stand();
            if (e.play == 'H') t.table.DealToPlayer();
            ASSERT_FALSE(t.game.Round.HandInPlay) << e.name;
            EXPECT_EQ(t.Status(), e.result) << e.name;
            n.act(t);
            EXPECT_EQ(t.Status(), n.status) << e.name << ", then " << n.name;
        }
    }
    // A bet change that is refused changes nothing, the result included.
    TableFixture t;
    t.game.Options.TableMin = 10;
    t.StartWithBet("10");
    t.Deal({"10", "6", "7", "10", "K"});
    t.table.DealToPlayer();
    t.table.AdjustBet(cTable::BetStep::Lower, 5);  // under the table's minimum
    EXPECT_EQ(t.Status(), "Player Busts");
    EXPECT_TRUE(t.table.RoundOnFelt());
}

TEST(FinishedRound, APlayerBlackjackWaitingForStandSaysSo)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"A", "K", "10", "8"});
    EXPECT_TRUE(t.game.Round.HandInPlay);
    EXPECT_EQ(t.Status(), "Blackjack! Press Stand to finish the round.");
    t.table.Stand();
    EXPECT_EQ(t.game.Money.FeltBet(), U(25));  // 10 and 15 won, left riding
    EXPECT_EQ(t.Status(), "Player Wins");
}

// The case: a base bet of 5 let ride to 10 by a win, then lost; the
// player clicks the box. Riding places the ridden amount, "Same bet again" the 5.
TEST(AfterARound, SameBetAgainPlacesThePlayersOwnBetAfterALoss)
{
    for (const char* mode : {GameOptionsText::LetItRide, GameOptionsText::SameBet}) {
        TableFixture t;
        t.game.Options.AfterRound = mode;
        t.StartWithBet("5");
        ASSERT_EQ(t.game.Money.TableBalance(), U(495));
        t.Deal({"10", "10", "10", "8"});
        t.table.Stand();  // wins 5
        const bool ride = std::string(mode) == GameOptionsText::LetItRide;
        EXPECT_EQ(t.game.Money.FeltBet(), ride ? U(10) : U(5)) << mode;
        EXPECT_EQ(t.game.Money.TableBalance(), ride ? U(495) : U(500)) << mode;
        EXPECT_EQ(t.game.Money.CurrentBet, t.game.Money.FeltBet()) << mode;
        t.Deal({"J", "7", "Q", "9"});  // one deck: three of its tens are spent
        t.table.Stand();  // loses what was in the box
        EXPECT_EQ(t.game.Money.FeltBet(), Currency()) << mode;
        EXPECT_TRUE(t.view.betImages.empty()) << mode;  // an empty box shows no chips
        const Currency before = t.game.Money.TableBalance();
        t.ClickBox();
        EXPECT_EQ(t.game.Money.FeltBet(), ride ? U(10) : U(5)) << mode;
        EXPECT_EQ(before - t.game.Money.TableBalance(), t.game.Money.FeltBet()) << mode;
        EXPECT_EQ(t.Money(), ride ? U(495) : U(500)) << mode;
    }
}

TEST(AfterARound, SameBetAgainMakesUpAHalfLeftBySurrender)
{
    TableFixture t;
    t.game.Options.AfterRound = GameOptionsText::SameBet;
    t.StartWithBet("10");
    t.Deal({"10", "6", "10", "7"});
    t.table.Surrender();
    EXPECT_EQ(t.game.Money.FeltBet(), U(10));
    EXPECT_EQ(t.game.Money.TableBalance(), U(485));
    EXPECT_EQ(t.Money(), U(495));  // only the surrendered half is gone
}

TEST(AfterARound, SameBetAgainNeverPlacesMoreThanTheTableHolds)
{
    TableFixture t;
    t.game.Options.AfterRound = GameOptionsText::SameBet;
    t.StartWithBet("10");
    t.game.Money.ChosenBet = U(1000);  // a bet chosen while the balance was larger
    t.Deal({"10", "10", "10", "8"});
    t.table.Stand();  // 20 on the felt, 490 in the balance
    EXPECT_EQ(t.game.Money.FeltBet(), U(510));
    EXPECT_EQ(t.game.Money.TableBalance(), Currency());
}

TEST(BetKeys, RaiseAndLowerByTheChipInHandAndPlaceTheLastBetAgain)
{
    TableFixture t;
    t.game.Options.TableMin = 5;
    t.table.NewGame();
    EXPECT_EQ(t.table.ChipInHand(), 5);  // before any click: the largest chip the minimum allows
    t.table.RaiseBetByChipInHand();
    EXPECT_EQ(t.game.Money.CurrentBet, U(10));
    t.table.ChipAreaMouseUp(cTable::LeftButton, 126 + 5, 72 + 5);  // the 25 stack
    EXPECT_EQ(t.game.Money.CurrentBet, U(35));
    EXPECT_EQ(t.table.ChipInHand(), 25);
    t.table.LowerBetByChipInHand();
    EXPECT_EQ(t.game.Money.CurrentBet, U(10));
    t.table.LowerBetByChipInHand();  // below the minimum: refused
    EXPECT_EQ(t.game.Money.CurrentBet, U(10));

    t.table.PlaceLastBetAgain();
    EXPECT_TRUE(t.game.Round.BetPlaced);
    EXPECT_EQ(t.game.Money.FeltBet(), U(10));
    t.Deal({"10", "7", "10", "9"});
    t.table.RaiseBetByChipInHand();  // no bet changes while a hand is in play
    EXPECT_EQ(t.game.Money.CurrentBet, U(10));
    t.table.Stand();  // lost
    t.table.PlaceLastBetAgain();
    EXPECT_EQ(t.game.Money.FeltBet(), U(10));
    EXPECT_EQ(t.game.Money.TableBalance(), U(480));
}

TEST(TableLabels, CountAndResultsSayWhatTheyAre)
{
    EXPECT_EQ(CountLabelText(1, 0), "Running 1" + Dot + "True 0");
    EXPECT_EQ(CountLabelText(-7, -2), "Running -7" + Dot + "True -2");
    EXPECT_EQ(CountLabelText(4, std::nullopt), "Running 4");
    EXPECT_EQ(WinsLabelText(3, 2, 1), "W 3" + Dot + "L 2" + Dot + "P 1");

    TableFixture t;
    t.StartWithBet("10");
    EXPECT_EQ(t.view.labels[TableLabel::Wins], "W 0" + Dot + "L 0" + Dot + "P 0");
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], "Running 0");  // the start count alone
    t.Deal({"10", "10", "10", "Q"});
    t.table.Stand();
    EXPECT_EQ(t.view.labels[TableLabel::Wins], "W 0" + Dot + "L 0" + Dot + "P 1");
}

TEST(BetInTheBox, OnePileAsLargeAsTheBoxCentredOnIt)
{
    TableFixture t;
    t.table.NewGame();
    t.game.Money.CurrentBet = U(135);
    t.table.DrawBettedChips();
    std::vector<std::tuple<int, int, int, int>> got;
    for (const ChipImage& c : t.view.betImages) got.emplace_back(c.denomination, c.x, c.y, c.size);
    // The box is 216..248 by 214..246: 28-pixel chips at 218, rising 4 a chip.
    EXPECT_EQ(got, (std::vector<std::tuple<int, int, int, int>>{
                       {100, 218, 216, 28}, {25, 218, 212, 28}, {5, 218, 208, 28}, {5, 218, 204, 28}}));
    for (const ChipImage& c : t.view.betImages) {
        EXPECT_GE(c.x, FeltLayout::BoxLeft);
        EXPECT_LE(c.x + c.size, FeltLayout::BoxRight);
    }
    // A large bet keeps its pile below the dealer's cards.
    t.game.Money.CurrentBet = U(9999);
    t.table.DrawBettedChips();
    for (const ChipImage& c : t.view.betImages)
        EXPECT_GT(c.y, FeltLayout::DealerUpCard.y + FeltLayout::CardHeight);
}

// A key or click during a speech the table waits for ends it at once.
TEST(AssistantTiming, InputDuringAWaitedSpeechEndsItAtOnce)
{
    TableFixture t;
    t.agent.hideDelayPolls = 1000;  // a long speech
    t.pauses.inputDuringWaits = 1;
    t.agent.Show();
    t.agent.Speak("You must hit on a Hard 12 with a 2 showing.");
    t.agent.Hide();
    t.log.lines.clear();
    WaitForAssistant(t.game);
    EXPECT_EQ(t.agent.interrupted, 1);
    EXPECT_FALSE(t.agent.Visible());
    EXPECT_EQ(t.log.lines.size(), 1u);  // one pause, then it was over
}

TEST(AssistantTiming, StaleMessagesAreDroppedAtANewGameAndANewRound)
{
    TableFixture t;
    t.table.NewGame();
    EXPECT_EQ(t.agent.dropped, 1);
    t.game.Money.CurrentBet = U(10);
    t.ClickBox();
    t.Deal({"10", "7", "10", "9"});
    EXPECT_EQ(t.agent.dropped, 2);
    // A refused deal is no new round: what it says stays.
    t.table.Stand();
    t.table.NewHand();  // no bet on the felt
    EXPECT_EQ(t.agent.dropped, 2);
}

TEST(TableSizeText, SaysWhatSizeWasGivenWhenTheChosenOneDoesNotFit)
{
    const std::tuple<std::size_t, int, std::string> cases[] = {
        {2, 195, "200 % \u2014 195 % fits"}, {2, 200, "200 %"}, {2, 250, "200 %"},
        {1, 120, "150 % \u2014 120 % fits"}, {0, 80, "100 %"},  {3, 195, "Largest that fits (195 %)"},
        {3, 90, "Largest that fits (100 %)"},
    };
    for (const auto& [index, fits, text] : cases) EXPECT_EQ(TableSizeEntryText(index, fits), text) << index << " " << fits;
}

TEST(AssistantPlace, BesideTheWindowWhereTheScreenHasRoomElseInTheFreeCorner)
{
    const ScreenRect screen{0, 0, 1920, 1040};
    const ScreenRect corner{900, 600, 210, 370};
    struct Case { const char* name; ScreenRect window; int x, y; } cases[] = {
        {"room on the left", {400, 100, 700, 500}, 400 - 152, 100 + 250 - 76},
        {"window at the left edge: the right", {0, 100, 700, 500}, 700, 100 + 250 - 76},
        {"no room either side: the corner, low", {0, 0, 1900, 1040}, 900 + (210 - 152) / 2, 970 - 152},
        {"kept on the screen vertically", {400, -100, 700, 200}, 248, 0},
    };
    for (const Case& c : cases) {
        const ScreenPoint at = AssistantPlace(c.window, screen, corner, 152, 152);
        EXPECT_EQ(at.x, c.x) << c.name;
        EXPECT_EQ(at.y, c.y) << c.name;
    }
    // No screen known: left of the window, as before.
    const ScreenPoint at = AssistantPlace({400, 100, 700, 500}, {}, corner, 152, 152);
    EXPECT_EQ(at.x, 248);
}

} // namespace
