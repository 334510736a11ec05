#include <gtest/gtest.h>

#include "core/training/NextRound.h"
#include "core/training/exact/ExactEngine.h"
#include "support/TableFixture.h"

namespace {

// Between rounds the shoe's cards are all the player has not yet seen: one deck less the round's.
TEST(NextRound, TheShoeBetweenRoundsIsTheCardsNotYetSeen)
{
    TableFixture t;  // one deck, dealt to its end
    t.StartWithBet("10");
    ASSERT_TRUE(NextRoundShoeOf(t.game).has_value());
    EXPECT_EQ(NextRoundShoeOf(t.game)->Cards, exact::FullShoeOf(1));

    t.Deal({"5", "4", "2", "10"});  // player 5 4, dealer hole 2, up 10
    ASSERT_TRUE(t.game.Round.HandInPlay);
    // The hole card is in the shoe's count of dealt cards but not in the player's view.
    EXPECT_FALSE(NextRoundShoeOf(t.game).has_value());
    t.Stack({"10", "8"});
    t.table.Action(PlayerAction::Hit);  // 19
    t.table.Stand();  // dealer 2 10 then 8: 20
    ASSERT_FALSE(t.game.Round.HandInPlay);

    const std::optional<NextRoundShoe> next = NextRoundShoeOf(t.game);
    ASSERT_TRUE(next.has_value());
    exact::ShoeCounts want = exact::FullShoeOf(1);
    for (int v : {5, 4, 2, 10, 10, 8}) --want[static_cast<std::size_t>(v)];
    EXPECT_EQ(next->Cards, want);
    EXPECT_EQ(next->Rules.NumDecks, 1);

    // A shoe due for a shuffle deals the next round from a full shoe.
    t.game.Round.ShuffleAt = -1;
    EXPECT_EQ(NextRoundShoeOf(t.game)->Cards, exact::FullShoeOf(1));
}

// A full shoe gives the edge of best play for the rules; five small cards out favour the player.
TEST(NextRound, FullShoeIsTheRulesEdgeAndSmallCardsOutRaiseThePlayersEdge)
{
    NextRoundShoe shoe;
    shoe.Rules.NumDecks = 6;
    shoe.Rules.DealerPeeks = HouseRules::Peek::UnderAceAndTen;
    shoe.Rules.PlayerBlackJackAutoWin = true;
    shoe.Rules.DoubleAfterSplit = true;
    shoe.Rules.DoubleSoft = true;
    shoe.Rules.NumSplits = 3;
    shoe.Rules.Surrender = false;
    shoe.Cards = exact::FullShoeOf(6);
    const std::optional<double> full = NextRoundPlayerEdge(shoe);
    ASSERT_TRUE(full.has_value());
    EXPECT_NEAR(*full, -exact::ComputeExact(shoe.Rules).EdgeCompositionDependent, 1e-9);
    // The published six-deck figure for these rules is about 0.4 % to the house.
    EXPECT_NEAR(*full, -0.40, 0.06);

    for (int v : {2, 3, 4, 5, 6}) --shoe.Cards[static_cast<std::size_t>(v)];
    const std::optional<double> fewerSmall = NextRoundPlayerEdge(shoe);
    ASSERT_TRUE(fewerSmall.has_value());
    EXPECT_GT(*fewerSmall, *full + 0.1);
}

TEST(NextRound, TextShowsThePlayersEdgeSigned)
{
    EXPECT_EQ(NextRoundText(std::nullopt), "Next round: \u2026");
    EXPECT_EQ(NextRoundText(0.8), "Next round: +0.80 %");
    EXPECT_EQ(NextRoundText(-0.374), "Next round: \u22120.37 %");
    EXPECT_EQ(NextRoundText(-0.001), "Next round: 0.00 %");
}

}  // namespace
