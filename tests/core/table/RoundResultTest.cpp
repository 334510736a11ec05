#include <gtest/gtest.h>

#include "core/table/RoundResult.h"
#include "support/TableFixture.h"

namespace {

// The separators as the felt prints them.
const std::string Dot = " \u00B7 ", Dash = " \u2014 ";

TEST(RoundResultText, OneEntryPerHand)
{
    struct Case {
        const char* name;
        DealerEnd dealer;
        std::vector<HandEnd> hands;
        std::string text;
    } cases[] = {
        {"loss", {20, false, true}, {{19, false, Outcome::DealerWins, false}}, "Dealer 20" + Dot + "You 19" + Dash + "Dealer wins"},
        {"win", {18, false, true}, {{20, false, Outcome::PlayerWins, false}}, "Dealer 18" + Dot + "You 20" + Dash + "You win"},
        {"push", {19, false, true}, {{19, false, Outcome::Push, false}}, "Dealer 19" + Dot + "You 19" + Dash + "Push"},
        {"dealer busts", {26, false, true}, {{12, false, Outcome::DealerBusts, false}}, "Dealer 26" + Dot + "You 12" + Dash + "Dealer busts"},
        {"blackjack", {20, false, true}, {{21, true, Outcome::PlayerWins, false}}, "Dealer 20" + Dot + "You BlackJack" + Dash + "You win"},
        {"dealer blackjack", {21, true, true}, {{18, false, Outcome::DealerWins, false}}, "Dealer BlackJack" + Dot + "You 18" + Dash + "Dealer wins"},
        {"bust, hole card down", {7, false, false}, {{26, false, Outcome::PlayerBusts, false}}, "Dealer shows 7" + Dot + "You 26" + Dash + "You bust"},
        {"surrender", {7, false, false}, {{16, false, Outcome::DealerWins, true}}, "Dealer shows 7" + Dot + "You 16" + Dash + "Surrendered"},
        {"split", {17, false, true},
         {{11, false, Outcome::DealerWins, false}, {18, false, Outcome::PlayerWins, false}, {24, false, Outcome::PlayerBusts, false}},
         "Dealer 17" + Dot + "Hand 1: 11" + Dash + "Dealer wins" + Dot + "Hand 2: 18" + Dash + "You win" + Dot + "Hand 3: 24" + Dash + "You bust"},
        {"no hands", {17, false, true}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundResultText(c.dealer, c.hands), c.text) << c.name;
}

// Played through the table: the line is shown with the round's cards when it
// ends and taken away by the next deal.
TEST(RoundResultOnTheFelt, ShownAtTheEndAndClearedByTheNextDeal)
{
    struct Case {
        const char* name;
        std::vector<std::string> cards;  // player, player, hole, up, then draws
        char play;                       // S stand, H hit, R surrender, - nothing
        std::string text;
    } cases[] = {
        {"win", {"10", "10", "10", "8"}, 'S', "Dealer 18" + Dot + "You 20" + Dash + "You win"},
        {"loss", {"10", "7", "10", "8"}, 'S', "Dealer 18" + Dot + "You 17" + Dash + "Dealer wins"},
        {"push", {"10", "10", "10", "Q"}, 'S', "Dealer 20" + Dot + "You 20" + Dash + "Push"},
        {"dealer busts", {"10", "2", "10", "6", "K"}, 'S', "Dealer 26" + Dot + "You 12" + Dash + "Dealer busts"},
        {"soft total", {"A", "6", "10", "7"}, 'S', "Dealer 17" + Dot + "You 17" + Dash + "Push"},
        {"bust", {"10", "6", "7", "10", "K"}, 'H', "Dealer shows 10" + Dot + "You 26" + Dash + "You bust"},
        {"bust against an Ace", {"10", "6", "7", "A", "K"}, 'H', "Dealer shows 11" + Dot + "You 26" + Dash + "You bust"},
        {"surrender", {"10", "6", "10", "7"}, 'R', "Dealer shows 7" + Dot + "You 16" + Dash + "Surrendered"},
        {"dealer blackjack", {"9", "9", "A", "K"}, '-', "Dealer BlackJack" + Dot + "You 18" + Dash + "Dealer wins"},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.game.Rules.DealerPeeks = 2;
        t.StartWithBet("10");
        t.Deal(c.cards);
        if (t.game.Round.HandInPlay)
            EXPECT_EQ(t.view.roundResult, "") << c.name;
        if (c.play == 'S') t.table.Stand();
        if (c.play == 'H') t.table.DealToPlayer();
        if (c.play == 'R') t.table.Surrender();
        EXPECT_FALSE(t.game.Round.HandInPlay) << c.name;
        EXPECT_EQ(t.view.roundResult, c.text) << c.name;
        EXPECT_GT(t.game.OnTable.PlayerHand->Count(), 0) << c.name;  // the cards stay with the line
        if (!t.game.Round.BetPlaced && t.game.Money.FeltBet() <= Currency())
            t.ClickBox();  // placing a bet starts the next round: both go
        t.Deal({"J", "Q", "K", "8"});  // one deck: the tens may be spent
        EXPECT_TRUE(t.game.Round.HandInPlay) << c.name;
        EXPECT_EQ(t.view.roundResult, "") << c.name;
    }
}

TEST(RoundResultOnTheFelt, SplitHandsEachGetAnEntry)
{
    TableFixture t;
    t.game.Rules.NumSplits = 3;
    t.StartWithBet("10");
    t.Deal({"8", "8", "10", "7", "3", "K"});
    t.table.Split();         // hand 1: 8-3, hand 2: 8
    t.table.Stand();         // on to hand 2
    t.table.DealToPlayer();  // hand 2: 8-K
    t.table.Stand();         // the dealer stands on 17
    EXPECT_EQ(t.view.roundResult,
              "Dealer 17" + Dot + "Hand 1: 11" + Dash + "Dealer wins" + Dot + "Hand 2: 18" + Dash + "You win");
}

} // namespace
