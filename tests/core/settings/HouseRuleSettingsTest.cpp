#include <gtest/gtest.h>

#include <sstream>

#include "core/settings/HouseRuleSettings.h"
#include "core/table/TableRules.h"
#include "core/table/TableSettings.h"
#include "support/TableFixture.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"

namespace {

using RulesFile = SettingsFolder;
constexpr auto Lines = NonBlankLines;

// With no rule stored yet the window shows the rules in force at the table (the start-up
// defaults: surrender allowed) and opening it changes none; OK then writes them.
TEST(HouseRuleSettings, EmptySectionOpensWithTheRulesInForceThenWritesThem)
{
    RulesFile f;
    f.g.Rules.Surrender = 3;
    f.g.Rules.HitSoft17 = 1;
    f.g.Rules.DealerBlackJackAutoWin = 1;  // no control: written back as it is
    const HouseRuleSettings before = f.g.Rules;
    HouseRulesForm form = OpenHouseRules(f.g);
    EXPECT_EQ(form.Choices, (std::array<int, 5>{1, 1, 1, 1, 2}));
    EXPECT_EQ(form.Checks, (std::array<bool, 11>{false, false, false, true}));
    EXPECT_EQ(f.g.Rules, before);  // then "&Cancel": the table plays on as it did
    EXPECT_EQ(f.Read(), "");
    ConfirmHouseRules(f.g, form);
    EXPECT_EQ(Lines(f.Read()), (std::vector<std::string>{
                                   "[House Rules]", "SplitBase=1", "NumSplits=1", "DoubleDown=1", "DealerPeeks=1",
                                   "Surrender=2", "DoubleDownAfterSplit=0", "DoubleDownSoft=0",
                                   "DoubleDownAnyNumber=0", "HitSoft17=1", "ResplitAces=0", "DrawToSplitAce=0",
                                   "SixCardPlayerWin=0", "PlayerLosesTie=0", "PlayerBlackJackAutoWin=0",
                                   "DealerBlackJackAutoWin=1", "DealHoleCardFaceUp=0", "DealerNoHoleCard=0"}));
}

// One stored rule is enough for the file to be read, each missing key with its dialog default.
TEST(HouseRuleSettings, OneStoredRuleOpensWithTheDialogsDefaultsForTheRest)
{
    RulesFile f;
    f.Write("[House Rules]\nNumSplits=2\n");
    f.g.Rules.Surrender = 3;
    f.g.Rules.HitSoft17 = 1;
    HouseRulesForm form = OpenHouseRules(f.g);
    EXPECT_EQ(form.Choices, (std::array<int, 5>{1, 2, 1, 1, 1}));
    EXPECT_EQ(form.Checks, (std::array<bool, 11>{}));
    EXPECT_EQ(f.g.Rules.Surrender, 1);
    EXPECT_EQ(f.g.Rules.HitSoft17, 0);
}

TEST(HouseRuleSettings, FullSectionOpensWithItsValues)
{
    RulesFile f;
    f.Write("[House Rules]\nSplitBase=2\nNumSplits=4\nDoubleDown=3\nDealerPeeks=2\nSurrender=2\n"
            "DoubleDownAfterSplit=1\nDoubleDownSoft=0\nDoubleDownAnyNumber=1\nHitSoft17=1\nResplitAces=0\n"
            "DrawToSplitAce=1\nSixCardPlayerWin=1\nPlayerLosesTie=0\nPlayerBlackJackAutoWin=1\n"
            "DealerBlackJackAutoWin=1\nDealHoleCardFaceUp=1\nDealerNoHoleCard=0\n");
    HouseRulesForm form = OpenHouseRules(f.g);
    // Groups top to bottom: Double Down, Number of Splits, Split Base, Dealer Peeks, Surrender.
    EXPECT_EQ(form.Choices, (std::array<int, 5>{3, 4, 2, 2, 2}));
    EXPECT_EQ(form.Checks, (std::array<bool, 11>{true, false, true, true, false, true, true, false, true, true, false}));
    EXPECT_EQ(f.g.Rules.SplitBase, 2);
    EXPECT_EQ(f.g.Rules.NumSplits, 4);
    EXPECT_EQ(f.g.Rules.DoubleDown, 3);
    EXPECT_EQ(f.g.Rules.DealerPeeks, 2);
    EXPECT_EQ(f.g.Rules.Surrender, 2);
    EXPECT_EQ(f.g.Rules.DealHoleCardFaceUp, 1);
    EXPECT_EQ(f.g.Rules.DealerBlackJackAutoWin, 0);  // not read
}

TEST(HouseRuleSettings, StoredValuesOutsideTheirGroupOpenWithTheDefault)
{
    const std::pair<const char*, int> cases[] = {
        {"SplitBase=3", 2}, {"SplitBase=0", 2}, {"NumSplits=5", 1}, {"DoubleDown=-1", 0},
        {"DealerPeeks=x", 3}, {"Surrender=3", 4},
    };
    for (const auto& [line, group] : cases) {
        SCOPED_TRACE(line);
        RulesFile f;
        const std::string key = std::string(line).substr(0, std::string(line).find('='));
        std::string text = "[House Rules]\n";
        for (const char* k : {"SplitBase", "NumSplits", "DoubleDown", "DealerPeeks", "Surrender"})
            text += k == key ? std::string(line) + "\n" : std::string(k) + "=2\n";
        f.Write(text);
        HouseRulesForm form = OpenHouseRules(f.g);
        std::array<int, 5> expected{2, 2, 2, 2, 2};
        expected[static_cast<std::size_t>(group)] = 1;
        EXPECT_EQ(form.Choices, expected);
    }
    RulesFile f;
    f.Write("[House Rules]\nHitSoft17=2\nResplitAces=1\n");
    HouseRulesForm form = OpenHouseRules(f.g);
    EXPECT_FALSE(form.Checks[3]);
    EXPECT_TRUE(form.Checks[4]);
    EXPECT_EQ(f.g.Rules.HitSoft17, 0);
}

TEST(HouseRuleSettings, OpeningAndCancellingResetsRulesChangedInMemory)
{
    RulesFile f;
    f.Write("[House Rules]\nNumSplits=3\n");
    f.g.Rules.NumSplits = 1;
    f.g.Rules.DoubleDownSoft = 1;
    OpenHouseRules(f.g);  // then "&Cancel": nothing else runs
    EXPECT_EQ(f.g.Rules.NumSplits, 3);
    EXPECT_EQ(f.g.Rules.DoubleDownSoft, 0);
    EXPECT_EQ(f.Read(), "[House Rules]\nNumSplits=3\n");
}

TEST(HouseRuleSettings, OkWritesEachControlToItsKey)
{
    RulesFile f;
    HouseRulesForm form = OpenHouseRules(f.g);
    form.Choices = {2, 3, 2, 2, 2};
    form.Checks = {false, true, false, false, false, false, false, true, false, false, true};
    ConfirmHouseRules(f.g, form);
    const std::string file = f.Read();
    for (const char* line : {"DoubleDown=2", "NumSplits=3", "SplitBase=2", "DealerPeeks=2", "Surrender=2",
                             "DoubleDownSoft=1", "PlayerLosesTie=1", "DealerNoHoleCard=1", "HitSoft17=0"})
        EXPECT_NE(file.find(std::string("\n") + line + "\n"), std::string::npos) << line;
    EXPECT_EQ(f.g.Rules.DoubleDown, 2);
    EXPECT_EQ(f.g.Rules.NumSplits, 3);
    EXPECT_EQ(f.g.Rules.SplitBase, 2);
    EXPECT_EQ(f.g.Rules.DealerNoHoleCard, 1);
    EXPECT_EQ(f.g.Rules.PlayerLosesTie, 1);
}

// The peek and the hole card rules shape a round already dealt: changed during
// a hand they wait for the next deal; every other rule holds at once.
TEST(HouseRuleSettings, RoundShapingRulesWaitForTheNextDeal)
{
    TempFolder dir;
    TableFixture t;
    t.game.Files.AppFolder = dir.Str();
    t.game.Rules.NumSplits = 1;
    t.StartWithBet("10");
    t.Deal({"8", "8", "10", "9"});
    ASSERT_TRUE(t.game.Round.HandInPlay);
    ASSERT_EQ(t.game.OnTable.DealerHand->Count(), 2);
    EXPECT_TRUE(HouseRulesWaitForDeal(t.game));

    HouseRulesForm form = OpenHouseRules(t.game);
    form.Choices = {1, 2, 1, 2, 1};              // two splits, peek under ten too
    form.Checks[10] = true;                        // no hole card
    form.Checks[9] = true;                         // hole card face up
    form.Checks[3] = true;                         // hits soft 17
    ConfirmHouseRules(t.game, form);
    EXPECT_EQ(t.game.Rules.NumSplits, 2);          // the settings have every choice
    EXPECT_EQ(t.game.Rules.DealerNoHoleCard, 1);
    const HouseRules now = RulesInForce(t.game);
    EXPECT_EQ(now.NumSplits, 2);                   // at once
    EXPECT_TRUE(now.HitSoft17);
    EXPECT_FALSE(now.DealerNoHoleCard);            // waits
    EXPECT_FALSE(now.HoleCardFaceUp);
    EXPECT_EQ(now.DealerPeeks, HouseRules::Peek::UnderAce);
    EXPECT_NE(dir.Read("TVL.DAT").find("DealerNoHoleCard=1"), std::string::npos);  // the file has them now
    // The dialog opened again shows what was chosen.
    HouseRulesForm again = OpenHouseRules(t.game);
    EXPECT_TRUE(again.Checks[10]);
    EXPECT_EQ(again.Choices[3], 2);
    EXPECT_FALSE(RulesInForce(t.game).DealerNoHoleCard);

    t.table.Stand();  // the round ends under the rules it was dealt with
    EXPECT_FALSE(t.game.Round.HandInPlay);
    t.ClickBox();
    t.Deal({"10", "9", "5"});
    const HouseRules next = RulesInForce(t.game);
    EXPECT_TRUE(next.DealerNoHoleCard);
    EXPECT_TRUE(next.HoleCardFaceUp);
    EXPECT_EQ(next.DealerPeeks, HouseRules::Peek::UnderAceAndTen);
    EXPECT_EQ(t.game.OnTable.DealerHand->Count(), 1);
}

TEST(HouseRuleSettings, BetweenHandsEveryRuleHoldsAtOnce)
{
    RulesFile f;
    HouseRulesForm form = OpenHouseRules(f.g);
    form.Checks[10] = true;
    form.Choices[3] = 2;
    EXPECT_FALSE(HouseRulesWaitForDeal(f.g));
    ConfirmHouseRules(f.g, form);
    EXPECT_EQ(f.g.Rules.DealerNoHoleCard, 1);
    EXPECT_EQ(f.g.Rules.DealerPeeks, 2);
    EXPECT_TRUE(RulesInForce(f.g).DealerNoHoleCard);
    EXPECT_EQ(RulesInForce(f.g).DealerPeeks, HouseRules::Peek::UnderAceAndTen);
}

} // namespace

namespace {

// "Based on Index" set in the dialog reaches the table: only cards of one
// rank split; "Based on Value" splits any two tens.
TEST(HouseRuleSettings, SplitBaseChosenInTheDialogDecidesAtTheTable)
{
    struct Case { int splitBase; const char* first; const char* second; bool splits; };
    const Case cases[] = {
        {1, "K", "Q", true}, {1, "K", "K", true}, {1, "10", "J", true}, {1, "8", "8", true},
        {2, "K", "Q", false}, {2, "10", "J", false}, {2, "K", "K", true}, {2, "8", "8", true}, {2, "A", "A", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.splitBase) + " " + c.first + "-" + c.second);
        TempFolder dir;
        TableFixture t;
        t.game.Files.AppFolder = dir.Str();
        HouseRulesForm form = OpenHouseRules(t.game);
        form.Choices[2] = c.splitBase;
        ConfirmHouseRules(t.game, form);
        t.StartWithBet("10");
        t.Deal({c.first, c.second, "7", "9"});
        t.table.Split();
        EXPECT_EQ(t.game.OnTable.PlayerHands->Count(), c.splits ? 2 : 1);
        EXPECT_EQ(t.agent.spoken.empty() || t.agent.spoken.back() != "You can only split pairs.", c.splits);
    }
}

} // namespace
