#include <gtest/gtest.h>

#include "core/settings/CIniManager.h"
#include "core/table/GameState.h"
#include "core/training/exact/ExactFromGame.h"
#include "support/TempFolder.h"

TEST(ExactFromGame, TableFieldsBecomeHouseRules)
{
    GameState g;
    g.NumDecks = 6;
    g.SplitBase = 2;
    g.NumSplits = 3;
    g.DoubleDown = 3;
    g.DealerPeeks = 2;
    g.Surrender = 1;
    g.HitSoft17 = 1;
    g.SixCardPlayerWin = 1;
    g.DealerNoHoleCard = 1;
    const HouseRules r = exact::RulesOf(g);
    EXPECT_EQ(r.NumDecks, 6);
    EXPECT_EQ(r.SplitBase, HouseRules::SplitBy::Index);
    EXPECT_EQ(r.NumSplits, 3);
    EXPECT_EQ(r.DoubleDown, HouseRules::DoubleOn::TenOrEleven);
    EXPECT_EQ(r.DealerPeeks, HouseRules::Peek::UnderAceAndTen);
    EXPECT_FALSE(r.Surrender);  // 1 is "Never"
    EXPECT_TRUE(r.HitSoft17);
    EXPECT_TRUE(r.SixCardWin);
    EXPECT_TRUE(r.DealerNoHoleCard);
    EXPECT_FALSE(r.DoubleAfterSplit);
    g.Surrender = 2;
    g.DoubleDown = 2;
    EXPECT_TRUE(exact::RulesOf(g).Surrender);
    EXPECT_EQ(exact::RulesOf(g).DoubleDown, HouseRules::DoubleOn::NineToEleven);
}

TEST(ExactFromGame, StrategyFileHoldsEveryCell)
{
    TempFolder dir;
    exact::ExactResult res;
    for (int i = 0; i < 100; ++i) {
        res.Hard[i] = i % 2 ? "Dh" : "S";
        res.Soft[i] = "H";
        res.Pairs[i] = i == 99 ? "Ps" : "Ph";
    }
    const std::string path = dir.File("six.TVR");
    EXPECT_EQ(exact::WriteStrategyFile(res, path), "");
    CIniManager ini(path);
    EXPECT_EQ(ini.GetSetting("Hard", "2"), "Dh");
    EXPECT_EQ(ini.GetSetting("Hard", "1"), "S");
    EXPECT_EQ(ini.GetSetting("Soft", "100"), "H");
    EXPECT_EQ(ini.GetSetting("Pairs", "100"), "Ps");
    EXPECT_EQ(ini.GetSetting("Pairs", "07"), "");  // keys carry no leading zeros
}

TEST(ExactFromGame, UnwritableStrategyFileSaysSo)
{
    TempFolder dir;
    exact::ExactResult res;
    res.Hard.fill("S");
    res.Soft.fill("S");
    res.Pairs.fill("S");
    const std::string message = exact::WriteStrategyFile(res, dir.File("no-such-folder/x.TVR"));
    EXPECT_NE(message.find("could not be written"), std::string::npos) << message;
}
