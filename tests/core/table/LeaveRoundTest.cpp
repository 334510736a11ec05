/*
 * Tests ConfirmLeaveRound, which returns whether the player may leave the current round: with no
 * hand in play it returns true without asking; with one it asks, a No keeps the round and the
 * money as they are, and a Yes loses the bet, counts the loss and records it in the gambler file.
 * Further tests show a New Game over a hand in play returning the bet, rule changes made mid-hand
 * taking hold only at the next deal, and a failed hit reported without library internals in its
 * text.
 */
#include <gtest/gtest.h>

#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

// The exact log line the fixture writes when the table asks the question.
const char* const kAsk = "ask Attention: A hand is in play. Leave it and lose the bet?";

TEST(LeaveRound, NoRoundNothingAsked)
{
    TableFixture t;
    // StartWithBet places a bet but deals nothing, so no hand is in play.
    t.StartWithBet("10");
    EXPECT_TRUE(t.table.ConfirmLeaveRound());
    EXPECT_FALSE(t.log.Contains(kAsk));
}

TEST(LeaveRound, NoKeepsTheRoundYesLosesAndCountsIt)
{
    TempFolder dir;
    const std::string file = dir.File("Ann.GAM");
    // A gambler file with balance 1000 and stake 500, which the table keeps up to date once the
    // fixture uses it.
    CIniManager ini(file);
    ini.SaveSetting("Gambler", "CurrentBalance", "1000");
    ini.SaveSetting("Gambler", "CurrentStake", "500");
    TableFixture t;
    t.game.Files.GamblerIni.emplace(file);
    t.StartWithBet("10");
    t.Deal({"10", "6", "10", "7"});
    const Currency money = t.Money();

    // The queued reply to the next question; false is No.
    t.dialogs.answers = {false};
    EXPECT_FALSE(t.table.ConfirmLeaveRound());
    EXPECT_TRUE(t.log.Contains(kAsk));
    EXPECT_TRUE(t.game.Round.HandInPlay);
    EXPECT_EQ(t.Money(), money);

    t.dialogs.answers = {true};
    EXPECT_TRUE(t.table.ConfirmLeaveRound());
    EXPECT_FALSE(t.game.Round.HandInPlay);
    // The money was read with 10 on the felt, so a Yes takes exactly 10: the file's balance goes
    // from 1000 to 990, with one hand and one loss.
    EXPECT_EQ(t.Money(), money - Currency::FromUnits(10));
    EXPECT_EQ(t.game.Counters.Losses, 1);
    EXPECT_EQ(t.view.labels[TableLabel::Wins], "W 0 \u00B7 L 1 \u00B7 P 0");
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "Hands"), "1");
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "Losses"), "1");
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "CurrentBalance"), "990");
}

TEST(LeaveRound, ASettledHandIsNotCountedAgain)
{
    TableFixture t;
    t.game.Rules.NumSplits = 2;
    t.StartWithBet("10");
    // The bust on the first split hand is counted when it happens, so leaving during hand 2 must
    // add only hand 2's loss.
    t.Deal({"8", "8", "10", "7", "K", "K"});  // split: 8-K; hit: 8-K-K busts
    t.table.Split();
    t.table.DealToPlayer();
    ASSERT_EQ(t.game.Counters.Losses, 1);
    ASSERT_TRUE(t.game.Round.HandInPlay);
    ASSERT_EQ(t.game.Round.CurrentHand, 2);
    t.dialogs.answers = {true};
    EXPECT_TRUE(t.table.ConfirmLeaveRound());
    EXPECT_EQ(t.game.Counters.Losses, 2);
    // Worked: 500 less the first 10 bet and the 10 placed by the split is 480; neither comes back
    // and the felt is empty.
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(480));
    EXPECT_EQ(t.game.Money.FeltBet(), Currency());
}

TEST(LeaveRound, ANewGameNeverDropsBetsSilently)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"10", "6", "10", "7"});
    // A New Game over a hand in play returns the 10 on the felt, so the balance reads 500 again.
    t.table.NewGame();
    EXPECT_FALSE(t.game.Round.HandInPlay);
    EXPECT_EQ(t.game.Counters.Losses, 0);  // a new game starts its counters afresh
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(500));
}

// The rules that shape a round already dealt take hold at the next deal.
TEST(RulesChangedMidHand, NoHoleCardSwitchedOffAfterInsurance)
{
    TableFixture t;
    t.game.Rules.DealerNoHoleCard = 1;
    t.StartWithBet("10");
    // A Yes for the question the Ace up brings, so insurance is taken.
    t.dialogs.answers = {true};
    t.Deal({"10", "9", "A", "7"});  // dealer: Ace up alone; draws 7 for 18
    ASSERT_EQ(t.game.OnTable.DealerHand->Count(), 1);
    auto dealer = t.game.OnTable.DealerHand;
    // The rule is switched off with only the Ace on the dealer's hand; settling this round must
    // still draw the dealer's second card and raise no message.
    t.game.Rules.DealerNoHoleCard = 0;
    t.table.Stand();
    EXPECT_TRUE(t.dialogs.informed.empty());
    EXPECT_FALSE(t.game.Round.HandInPlay);
    EXPECT_EQ(dealer->Count(), 2);
    EXPECT_EQ(t.Status(), "Player Wins");  // 19 against 18
    // The next deal follows the new rule: a hole card.
    t.ClickBox();
    t.Deal({"10", "9", "10", "7"});
    EXPECT_EQ(t.game.OnTable.DealerHand->Count(), 2);
}

TEST(RulesChangedMidHand, NoHoleCardSwitchedOnTurnsTheHoleCard)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"10", "9", "10", "7", "5"});
    auto dealer = t.game.OnTable.DealerHand;
    // The hole card's absolute number, looked for in the "status <card> 1" log line that shows it
    // turned over at the stand.
    const int hole = dealer->Item(1)->Absolute();
    t.game.Rules.DealerNoHoleCard = 1;
    t.game.Rules.DealerPeeks = 2;
    t.log.Clear();
    t.table.Stand();
    EXPECT_TRUE(t.dialogs.informed.empty());
    EXPECT_TRUE(t.log.Contains("status " + std::to_string(hole) + " 1"));
    EXPECT_EQ(dealer->Count(), 2);         // 17 stands; no extra card
    EXPECT_EQ(t.Status(), "Player Wins");  // 19 against 17
}

TEST(RulesChangedMidHand, AFailureIsReportedInPlainWords)
{
    TableFixture t;
    t.StartWithBet("10");
    t.Deal({"10", "9", "10", "7"});
    t.game.OnTable.PlayerHands->Item(1)->Remove(2);
    // Both cards of the first player hand are removed, so the hit meets an empty hand and fails.
    t.game.OnTable.PlayerHands->Item(1)->Remove(1);  // a hand with no cards: the hit fails
    t.table.DealToPlayer();
    ASSERT_EQ(t.dialogs.informed.size(), 1u);
    // The message shown must not carry C++ library internals such as "vector" or "_M_".
    EXPECT_EQ(t.dialogs.informed[0].find("vector"), std::string::npos);
    EXPECT_EQ(t.dialogs.informed[0].find("_M_"), std::string::npos);
}

} // namespace
