#include <gtest/gtest.h>

#include "support/TableFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Each image as "denomination@x,y", in the order the view got them.
Lines Shown(const std::vector<ChipImage>& images)
{
    Lines out;
    for (const ChipImage& c : images)
        out.push_back(std::to_string(c.denomination) + "@" + std::to_string(c.x) + "," + std::to_string(c.y));
    return out;
}

// 8-8 against the dealer's 10 and 7, split: hand 1 is 8-3, hand 2 is 8.
void SplitEights(TableFixture& t, const char* bet, std::vector<std::string> more = {})
{
    t.game.Rules.NumSplits = 2;
    t.StartWithBet(bet);
    std::vector<std::string> cards = {"8", "8", "10", "7", "3"};
    cards.insert(cards.end(), more.begin(), more.end());
    t.Deal(cards);
    t.table.Split();
    ASSERT_EQ(t.game.OnTable.PlayerHands->Count(), 2);
    ASSERT_TRUE(t.game.Round.HandInPlay);
}

} // namespace

TEST(SplitBetChips, EachHandHasItsOwnColumnBesideItsFirstCard)
{
    TableFixture t;
    SplitEights(t, "30");
    // Hand 1's first card at (20, 170), hand 2's at (120, 170): each column
    // 72 right and 2 down of it, 25 at the bottom, the 5 three higher.
    EXPECT_EQ(Shown(t.view.betImages), (Lines{"25@92,172", "5@92,169", "25@192,172", "5@192,169"}));
    // The pile and the label still stand for all the bets in play.
    EXPECT_EQ(t.game.OnTable.BetChips->TotalValue(), Currency::FromUnits(60));
}

TEST(SplitBetChips, ADoubledHandShowsTheDoubledBet)
{
    TableFixture t;
    t.game.Rules.DoubleDownAfterSplit = 1;
    SplitEights(t, "30", {"K"});
    t.table.DoubleDown();  // hand 1: 8-3 doubles to 60 and draws the King
    ASSERT_TRUE(t.game.Round.HandInPlay);
    ASSERT_EQ(t.game.Round.CurrentHand, 2);
    EXPECT_EQ(Shown(t.view.betImages),
              (Lines{"25@92,172", "25@92,169", "5@92,166", "5@92,163", "25@192,172", "5@192,169"}));
}

TEST(SplitBetChips, AHandAtALaterSlotHasItsColumnThere)
{
    TableFixture t;
    t.game.Rules.NumSplits = 3;
    t.game.Options.NumDecks = 2;
    t.StartWithBet("10");
    t.Deal({"8", "8", "10", "7", "3", "8"});
    t.table.Split();         // hand 1: 8-3, hand 2: 8 at 120
    t.table.Stand();
    t.table.DealToPlayer();  // hand 2: 8-8
    t.table.Split();         // hand 3: 8 at 285
    ASSERT_EQ(t.game.OnTable.PlayerHands->Count(), 3);
    EXPECT_EQ(Shown(t.view.betImages), (Lines{"5@92,172", "5@92,169", "5@192,172", "5@192,169", "5@357,172", "5@357,169"}));
}

TEST(SplitBetChips, AColumnStopsBelowTheDealersCards)
{
    TableFixture t;
    SplitEights(t, "99");
    // 99 is three 25s, four 5s and four 1s; the dealer's cards end at y 155,
    // so six images fit: the top one at 172 - 5 * 3 = 157.
    const Lines column1 = {"25@92,172", "25@92,169", "25@92,166", "5@92,163", "5@92,160", "5@92,157"};
    Lines want = column1;
    for (const char* s : {"25@192,172", "25@192,169", "25@192,166", "5@192,163", "5@192,160", "5@192,157"})
        want.push_back(s);
    EXPECT_EQ(Shown(t.view.betImages), want);
    EXPECT_EQ(t.game.OnTable.BetChips->TotalValue(), Currency::FromUnits(198));
}

TEST(SplitBetChips, OneHandKeepsTheBox)
{
    TableFixture t;
    t.StartWithBet("30");
    EXPECT_EQ(Shown(t.view.betImages), (Lines{"25@218,216", "5@218,212"}));
    t.Deal({"10", "6", "10", "7"});
    ASSERT_TRUE(t.game.Round.HandInPlay);
    t.table.DrawBettedChips();
    EXPECT_EQ(Shown(t.view.betImages), (Lines{"25@218,216", "5@218,212"}));
}

TEST(SplitBetChips, TheRoundsEndPutsWhatIsLeftBackOnTheBox)
{
    TableFixture t;
    SplitEights(t, "30", {"K"});
    t.table.Stand();         // hand 1: 11
    t.table.DealToPlayer();  // hand 2: 8-K, 18
    t.table.Stand();         // the dealer stands on 17: hand 1 loses, hand 2 wins 60
    ASSERT_FALSE(t.game.Round.HandInPlay);
    EXPECT_EQ(t.game.Money.FeltBet(), Currency::FromUnits(60));
    // 60 at the box: one pile from (218, 216) up, the 25s below the 5s.
    EXPECT_EQ(Shown(t.view.betImages), (Lines{"25@218,216", "25@218,212", "5@218,208", "5@218,204"}));
    // The next deal plays it as one bet at the box again.
    t.Deal({"10", "6", "10", "7"});
    ASSERT_TRUE(t.game.Round.HandInPlay);
    EXPECT_EQ(Shown(t.view.betImages), (Lines{"25@218,216", "25@218,212", "5@218,208", "5@218,204"}));
}

TEST(SplitBetChips, LeavingTheRoundClearsTheColumns)
{
    TableFixture t;
    SplitEights(t, "30");
    t.table.ForfeitRound();
    EXPECT_FALSE(t.game.Round.HandInPlay);
    EXPECT_TRUE(t.view.betImages.empty());
}
