#include <gtest/gtest.h>

#include "core/table/GameState.h"
#include "core/table/TableRules.h"

TEST(TableRules, StartUpSettingsAreTheUsualHouse)
{
    GameState g;
    const HouseRules r = HouseRulesOf(g);
    EXPECT_EQ(r.SplitBase, HouseRules::SplitBy::Value);
    EXPECT_EQ(r.NumSplits, 1);
    EXPECT_EQ(r.DoubleDown, HouseRules::DoubleOn::AnyTotal);
    EXPECT_EQ(r.DealerPeeks, HouseRules::Peek::UnderAce);
    EXPECT_TRUE(r.Surrender);  // the start-up 3 allows it
    EXPECT_FALSE(r.DoubleAfterSplit || r.DoubleSoft || r.DoubleAnyNumber || r.HitSoft17 || r.ResplitAces ||
                 r.DrawToSplitAce || r.SixCardWin || r.PlayerLosesTie || r.PlayerBlackJackAutoWin ||
                 r.DealerNoHoleCard || r.HoleCardFaceUp);
}

TEST(TableRules, EverySettingReachesItsRule)
{
    GameState g;
    g.NumDecks = 6;
    g.SplitBase = 2;
    g.NumSplits = 3;
    g.DoubleDown = 3;
    g.DealerPeeks = 2;
    g.Surrender = 1;
    g.DoubleDownAfterSplit = g.DoubleDownSoft = g.DoubleDownAnyNumber = g.HitSoft17 = g.ResplitAces = 1;
    g.DrawToSplitAce = g.SixCardPlayerWin = g.PlayerLosesTie = g.PlayerBlackJackAutoWin = 1;
    g.DealerNoHoleCard = g.DealHoleCardFaceUp = g.DealerBlackJackAutoWin = 1;
    const HouseRules r = HouseRulesOf(g);
    EXPECT_EQ(r.NumDecks, 6);
    EXPECT_EQ(r.SplitBase, HouseRules::SplitBy::Index);
    EXPECT_EQ(r.NumSplits, 3);
    EXPECT_EQ(r.DoubleDown, HouseRules::DoubleOn::TenOrEleven);
    EXPECT_EQ(r.DealerPeeks, HouseRules::Peek::UnderAceAndTen);
    EXPECT_FALSE(r.Surrender);
    EXPECT_TRUE(r.DoubleAfterSplit && r.DoubleSoft && r.DoubleAnyNumber && r.HitSoft17 && r.ResplitAces &&
                r.DrawToSplitAce && r.SixCardWin && r.PlayerLosesTie && r.PlayerBlackJackAutoWin &&
                r.DealerNoHoleCard && r.HoleCardFaceUp && r.DealerBlackJackAutoWin);
    g.DoubleDown = 2;
    EXPECT_EQ(HouseRulesOf(g).DoubleDown, HouseRules::DoubleOn::NineToEleven);
}
