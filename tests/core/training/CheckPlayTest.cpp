#include <gtest/gtest.h>

#include <functional>

#include "core/training/CheckPlay.h"
#include "support/Fakes.h"
#include "support/LooseCard.h"
#include "support/TableFixture.h"

namespace {

using Cards = std::vector<std::string>;

// A round in play: the player's hands (the current one first unless told),
// the dealer's cards (hole card first), a bet of 10 each and 100 on the table.
struct Round : FakeTable {
    Round(const std::vector<Cards>& hands, const Cards& dealer, int current = 1)
    {
        game.OnTable.PlayerHands->Clear();
        for (const auto& cards : hands) {
            HandPtr h = game.OnTable.PlayerHands->Add();
            for (const auto& n : cards) h->Add(LooseCard(n));
            h->Bet(10_cur);
        }
        game.OnTable.DealerHand->Reset();
        for (const auto& n : dealer) game.OnTable.DealerHand->Add(LooseCard(n));
        game.Round.CurrentHand = current;
        game.Money.SitDown(100_cur);
        game.Round.HandInPlay = true;
        game.Training.TrainingMode = true;
        game.Rules.Surrender = 2;
        game.Options.TellPlayCost = 0;  // the advice alone; what a play costs is tested on its own
        agent.MoveTo(40, 300);
        log.Clear();
    }
    // Puts a code, as a strategy file holds it, into the cell a hand of this kind is looked up in.
    void Cell(StrategyTable t, int cell, const char* code)
    {
        (t == StrategyTable::Hard ? game.Training.HardStrategy : t == StrategyTable::Soft ? game.Training.SoftStrategy : game.Training.PairStrategy)
            [static_cast<std::size_t>(cell)] = StrategyCell::FromText(code);
    }
};

constexpr auto Hard = StrategyTable::Hard;
constexpr auto Soft = StrategyTable::Soft;
constexpr auto Pair = StrategyTable::Pair;
const std::string CRLF = "\r\n";

struct Case {
    const char* name;
    std::vector<Cards> hands;
    Cards dealer;
    StrategyTable table;
    int cell;
    const char* code;
    std::function<void(GameState&)> setup;  // rules and money
    const char* action;    // "H", "S", "D", "P" or "R"
    const char* resolved;
    bool right;
    std::string advice;  // when wrong
    int current = 1;
};

auto rules(std::vector<std::pair<std::int16_t HouseRuleSettings::*, std::int16_t>> list)
{
    return [=](GameState& g) { for (auto [f, v] : list) g.Rules.*f = v; };
}
auto lowMoney = [](GameState& g) { g.Money.SitDown(5_cur); };

const std::string kBust = "The Dealer has a good chance of busting and your hand can't be hurt by taking another card.";
const std::string kFives = "You should never split a pair of 5's because a Hard Total of 10 is a better bet." + CRLF +
                           "You should Double Down a pair of fives on everything but a 10 or Ace.";

void RunCases(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        Round r(c.hands, c.dealer, c.current);
        r.Cell(c.table, c.cell, c.code);
        if (c.setup) c.setup(r.game);
        const PlayerAction action = *ActionOfLetter(c.action[0]);
        PlayJudgement j = JudgePlay(r.game, action);
        EXPECT_EQ(j.Class.Table, c.table) << c.name;
        EXPECT_EQ(j.Class.Cell, c.cell) << c.name;
        EXPECT_EQ(j.Resolved, *ActionOfLetter(c.resolved[0])) << c.name;
        EXPECT_EQ(j.Right, c.right) << c.name;
        if (!c.right) EXPECT_EQ(j.Advice, c.advice) << c.name;

        // The whole check: a right play goes ahead silently, a wrong one is explained.
        Round again(c.hands, c.dealer, c.current);
        again.Cell(c.table, c.cell, c.code);
        if (c.setup) c.setup(again.game);
        EXPECT_EQ(CheckPlay(again.game, action), c.right) << c.name;
        EXPECT_FALSE(again.game.Round.HouseRuleRefused) << c.name;
        if (c.right) EXPECT_TRUE(again.agent.spoken.empty()) << c.name;
        else EXPECT_EQ(again.agent.spoken, std::vector<std::string>{c.advice}) << c.name;
        EXPECT_TRUE(again.dialogs.informed.empty()) << c.name;
    }
}

TEST(CheckPlay, SoftDoubleAllowedAndNot)
{
    auto soft = rules({{&HouseRuleSettings::DoubleDownSoft, 1}});
    RunCases({
        {"A6 v 5 soft double allowed, double", {{"A", "6"}}, {"K", "5"}, Soft, 54, "Dh", soft, "D", "D", true, ""},
        {"A6 v 5 soft double allowed, hit", {{"A", "6"}}, {"K", "5"}, Soft, 54, "Dh", soft, "H", "D", false,
         "You must Double Down on a Soft 17 with a 5 showing." + CRLF + kBust},
        {"A6 v 5 no soft double, hit", {{"A", "6"}}, {"K", "5"}, Soft, 54, "Dh", nullptr, "H", "H", true, ""},
        {"A6 v 5 no soft double, stand", {{"A", "6"}}, {"K", "5"}, Soft, 54, "Dh", nullptr, "S", "H", false,
         "You must Hit on a Soft 17 with a 5 showing." + CRLF + kBust},
        {"A7 v 9 stand, hit", {{"A", "7"}}, {"2", "9"}, Soft, 48, "S", nullptr, "H", "S", false,
         "You must stand on a Soft 18 with a 9 showing." + CRLF},
        {"A7 v 10 hit, stand (no reason against a ten)", {{"A", "7"}}, {"2", "J"}, Soft, 49, "H", nullptr, "S", "H", false,
         "You must Hit on a Soft 18 with a Jack showing." + CRLF},
        {"soft 16 of three cards v 6 Ds, one more card blocked", {{"A", "2", "3"}}, {"2", "6"}, Soft, 65, "Ds", soft, "H", "S",
         false, "You must stand on a Soft 16 with a 6 showing." + CRLF},
    });
}

TEST(CheckPlay, Pairs)
{
    auto split3 = rules({{&HouseRuleSettings::NumSplits, 3}});
    RunCases({
        {"55 v 9 split, Dh", {{"5", "5"}}, {"2", "9"}, Pair, 68, "Dh", nullptr, "P", "D", false,
         "You must Double Down on a Pair of 5's with a 9 showing." + CRLF + kFives},
        {"55 v 9 double", {{"5", "5"}}, {"2", "9"}, Pair, 68, "Dh", nullptr, "D", "D", true, ""},
        {"88 v K stand, Ph", {{"8", "8"}}, {"2", "K"}, Pair, 39, "Ph", nullptr, "S", "P", false,
         "You must Split a Pair of 8's with a King showing." + CRLF + "You should Always split a pair of 8's."},
        {"AA v 7 hit, Ps", {{"A", "A"}}, {"2", "7"}, Pair, 6, "Ps", nullptr, "H", "P", false,
         "You must Split a Pair of Ace's with a 7 showing." + CRLF + "You should Always split a pair of Aces."},
        {"KQ split v 6, S: a pair by value", {{"K", "Q"}}, {"2", "6"}, Pair, 15, "S", nullptr, "P", "S", false,
         "You must stand on a Pair of Tens with a 6 showing." + CRLF +
             "You should never split a pair of 10's or Face Cards because a Hard Total of 20 is better."},
        {"J10 split v 8, S", {{"J", "10"}}, {"2", "8"}, Pair, 17, "S", nullptr, "P", "S", false,
         "You must stand on a Pair of Tens with an 8 showing." + CRLF +
             "You should never split a pair of 10's or Face Cards because a Hard Total of 20 is better."},
        {"KK split v 6, S: a pair of one rank keeps its name", {{"K", "K"}}, {"2", "6"}, Pair, 15, "S", nullptr, "P", "S", false,
         "You must stand on a Pair of King's with a 6 showing." + CRLF +
             "You should never split a pair of 10's or Face Cards because a Hard Total of 20 is better."},
        {"K10 is a pair of tens", {{"K", "10"}}, {"5", "2"}, Pair, 11, "S", nullptr, "S", "S", true, ""},
        {"77 v 10 hit, Ph", {{"7", "7"}}, {"2", "10"}, Pair, 49, "Ph", nullptr, "H", "P", false,
         "You must Split a Pair of 7's with a 10 showing." + CRLF +
             "The Dealer has a Strong Card so Splitting this pair could help minimize your losses."},
        {"66 v 4 stand, Ph", {{"6", "6"}}, {"2", "4"}, Pair, 53, "Ph", nullptr, "S", "P", false,
         "You must Split a Pair of 6's with a 4 showing." + CRLF +
             "The Dealer has a good chance of busting so splitting this pair could double your winnings."},
        {"33 v 8 split, H", {{"3", "3"}}, {"2", "8"}, Pair, 87, "H", nullptr, "P", "H", false,
         "You must Hit a Pair of 3's with an 8 showing." + CRLF},
        {"88 v 10 after the splits allowed: hit", {{"8", "8"}, {"8"}}, {"2", "10"}, Pair, 39, "Ph", nullptr, "S", "H", false,
         "You must Hit a Pair of 8's with a 10 showing." + CRLF},
        {"88 v 10 with splits left", {{"8", "8"}, {"8"}}, {"2", "10"}, Pair, 39, "Ph", split3, "P", "P", true, ""},
        {"AA resplit not allowed", {{"A", "9"}, {"A", "A"}}, {"2", "6"}, Pair, 5, "Ps", split3, "P", "S", false,
         "You must stand on a Pair of Ace's with a 6 showing." + CRLF, 2},
        {"AA resplit allowed", {{"A", "9"}, {"A", "A"}}, {"2", "6"}, Pair, 5, "Ps",
         rules({{&HouseRuleSettings::NumSplits, 3}, {&HouseRuleSettings::ResplitAces, 1}}), "P", "P", true, "", 2},
        {"split without money: stand", {{"9", "9"}}, {"2", "6"}, Pair, 25, "Ps", lowMoney, "S", "S", true, ""},
    });
}

TEST(CheckPlay, HardAndSurrender)
{
    auto never = rules({{&HouseRuleSettings::Surrender, 1}});
    auto any = rules({{&HouseRuleSettings::DoubleDownAnyNumber, 1}});
    RunCases({
        {"16 v 10 surrender late", {{"10", "6"}}, {"2", "K"}, Hard, 19, "Rh", nullptr, "R", "R", true, ""},
        {"16 v 10 hit instead of surrender", {{"10", "6"}}, {"2", "K"}, Hard, 19, "Rh", nullptr, "H", "R", false,
         "You must Surrender on a Hard 16 with a King showing. "},
        {"16 v 10 surrender never", {{"10", "6"}}, {"2", "K"}, Hard, 19, "Rh", never, "H", "H", true, ""},
        {"16 v 10 after a split", {{"10", "6"}, {"10"}}, {"2", "K"}, Hard, 19, "Rh", nullptr, "H", "H", true, ""},
        {"16 v 10 short of money", {{"10", "6"}}, {"2", "K"}, Hard, 19, "Rh", lowMoney, "H", "H", true, ""},
        {"16 v 10 of three cards", {{"10", "4", "2"}}, {"2", "K"}, Hard, 19, "Rh", nullptr, "S", "H", false,
         "You must hit on a Hard 16 with a King showing. "},
        {"three-card 11 any-number double: stand accepted", {{"2", "4", "5"}}, {"2", "6"}, Hard, 65, "Dh", any, "S", "D", true, ""},
        {"three-card 11 any-number double: hit accepted", {{"2", "4", "5"}}, {"2", "6"}, Hard, 65, "Dh", any, "H", "D", true, ""},
        {"three-card 11 no any-number: hit", {{"2", "4", "5"}}, {"2", "6"}, Hard, 65, "Dh", nullptr, "S", "H", false,
         "You must hit on a Hard 11 with a 6 showing. "},
        {"11 Dh short of money", {{"6", "5"}}, {"2", "6"}, Hard, 65, "Dh", lowMoney, "H", "H", true, ""},
        {"11 Dh double", {{"6", "5"}}, {"2", "6"}, Hard, 65, "Dh", nullptr, "D", "D", true, ""},
        {"11 Dh of two cards: hit", {{"6", "5"}}, {"2", "6"}, Hard, 65, "Dh", nullptr, "H", "D", false,
         "You must Double Down on a Hard 11 with a 6 showing. "},
        {"11 Dh of two cards: stand", {{"6", "5"}}, {"2", "6"}, Hard, 65, "Dh", nullptr, "S", "D", false,
         "You must Double Down on a Hard 11 with a 6 showing. "},
        {"12 v 2 stand with H (the example)", {{"10", "2"}}, {"3", "2"}, Hard, 51, "H", nullptr, "S", "H", false,
         "You must hit on a Hard 12 with a 2 showing. "},
        {"18 v 6 hit", {{"10", "8"}}, {"2", "6"}, Hard, 5, "S", nullptr, "H", "S", false,
         "You must stand on a Hard 18 with a 6 showing. Always Stand on a Hard 17 to 21."},
        {"8 v 6 stand", {{"5", "3"}}, {"2", "6"}, Hard, 0, "S", nullptr, "S", "H", false,
         "You must hit on a Hard 8 with a 6 showing. You should never stand on a Hard 11 or Less."},
        {"9 v 3 on 10 or 11 only", {{"5", "4"}}, {"2", "3"}, Hard, 82, "Dh", rules({{&HouseRuleSettings::DoubleDown, 3}}), "H", "H", true, ""},
        {"9 v 3 on 9 to 11", {{"5", "4"}}, {"2", "3"}, Hard, 82, "Dh", rules({{&HouseRuleSettings::DoubleDown, 2}}), "D", "D", true, ""},
        {"10 after a split, no double after split", {{"10"}, {"10", "K"}}, {"2", "5"}, Hard, 74, "Dh", nullptr, "H", "H", true, ""},
        {"double a soft hand is judged in the soft table", {{"A", "2"}}, {"2", "5"}, Soft, 94, "Ds", nullptr, "S", "S", true, ""},
    });
}

TEST(CheckPlay, EmptyAndForeignCodes)
{
    RunCases({
        {"Ph in the hard table: no pair, hit", {{"10", "6"}}, {"2", "7"}, Hard, 16, "Ph", nullptr, "H", "H", true, ""},
        {"Ps in the soft table: no pair, stand", {{"A", "7"}}, {"2", "7"}, Soft, 46, "Ps", nullptr, "S", "S", true, ""},
        {"Rh in the soft table: surrender", {{"A", "5"}}, {"2", "10"}, Soft, 69, "Rh", nullptr, "H", "R", false,
         "You must Surrender on a Soft 16 with a 10 showing." + CRLF},
        {"Rs in the pair table after a split: stand", {{"8", "8"}, {"8"}}, {"2", "A"}, Pair, 40, "Rs", nullptr, "S", "S", true, ""},
        {"Rh in the pair table: surrender", {{"8", "8"}}, {"2", "A"}, Pair, 40, "Rh", nullptr, "P", "R", false,
         "You must Surrender on a Pair of 8's with an Ace showing." + CRLF},
    });
}

// "Rp": surrender the pair where the house allows it, else split it, else hit it.
TEST(CheckPlay, SurrenderElseSplit)
{
    auto never = rules({{&HouseRuleSettings::Surrender, 1}});
    auto split3 = rules({{&HouseRuleSettings::NumSplits, 3}});
    auto neverSplit3 = rules({{&HouseRuleSettings::Surrender, 1}, {&HouseRuleSettings::NumSplits, 3}});
    RunCases({
        {"88 v A surrender", {{"8", "8"}}, {"2", "A"}, Pair, 40, "Rp", nullptr, "R", "R", true, ""},
        {"88 v A split where surrender is allowed", {{"8", "8"}}, {"2", "A"}, Pair, 40, "Rp", nullptr, "P", "R", false,
         "You must Surrender on a Pair of 8's with an Ace showing." + CRLF},
        {"88 v A surrender never: split", {{"8", "8"}}, {"2", "A"}, Pair, 40, "Rp", never, "P", "P", true, ""},
        {"88 v A surrender never: hit is wrong", {{"8", "8"}}, {"2", "A"}, Pair, 40, "Rp", never, "H", "P", false,
         "You must Split a Pair of 8's with an Ace showing." + CRLF + "You should Always split a pair of 8's."},
        {"88 v A after a split: split again", {{"8", "8"}, {"8"}}, {"2", "A"}, Pair, 40, "Rp", split3, "P", "P", true, ""},
        {"88 v A after the splits allowed: hit", {{"8", "8"}, {"8"}}, {"2", "A"}, Pair, 40, "Rp", nullptr, "S", "H", false,
         "You must Hit a Pair of 8's with an Ace showing." + CRLF},
        {"88 v A short of money: hit", {{"8", "8"}}, {"2", "A"}, Pair, 40, "Rp", lowMoney, "H", "H", true, ""},
        {"88 v A no surrender, splits left after a split", {{"8", "8"}, {"8"}}, {"2", "A"}, Pair, 40, "Rp", neverSplit3, "P", "P", true, ""},
    });
}

// A cell without a code is never read as Stand: every play goes ahead and
// the assistant says why it was not checked.
TEST(CheckPlay, ACellWithoutACodeGivesNoVerdict)
{
    struct Case { const char* name; StrategyCell cell; const char* said; } cases[] = {
        {"empty", StrategyCell{}, "(Hard Totals) has no play"},
        {"missing from its file", StrategyCell::Missing(), "(Hard Totals) has no play"},
        {"unknown code", StrategyCell::FromText("x"), "holds \"x\", which is no play"},
    };
    for (const auto& c : cases) {
        for (const char* letter : {"H", "S", "D", "R"}) {
            Round r({{"10", "6"}}, {"2", "7"});
            r.game.Training.HardStrategy[16] = c.cell;
            EXPECT_TRUE(CheckPlay(r.game, *ActionOfLetter(letter[0]))) << c.name << " " << letter;
            ASSERT_EQ(r.agent.spoken.size(), 1u) << c.name;
            EXPECT_EQ(r.agent.spoken[0].rfind("The strategy's cell for 16 against 7 ", 0), 0u) << r.agent.spoken[0];
            EXPECT_NE(r.agent.spoken[0].find(c.said), std::string::npos) << r.agent.spoken[0];
            EXPECT_FALSE(r.game.Round.HouseRuleRefused);
        }
    }
}

TEST(CheckPlay, SplitAcesWithoutDrawingStand)
{
    auto dbl = rules({{&HouseRuleSettings::DoubleDownAfterSplit, 1}, {&HouseRuleSettings::DoubleDownSoft, 1}});
    RunCases({
        {"A5 from split Aces v 6, Dh: stand", {{"A", "5"}, {"A"}}, {"2", "6"}, Soft, 65, "Dh", dbl, "S", "S", true, ""},
        {"A5 from split Aces v 6, Dh: double refused", {{"A", "5"}, {"A"}}, {"2", "6"}, Soft, 65, "Dh", dbl, "D", "S", false,
         "You must stand on a Soft 16 with a 6 showing." + CRLF},
        {"A6 from split Aces v 9, H: stand", {{"A", "7"}, {"A", "6"}}, {"2", "9"}, Soft, 58, "H", nullptr, "S", "S", true, "", 2},
        {"drawing to split Aces allowed: hit", {{"A", "7"}, {"A", "6"}}, {"2", "9"}, Soft, 58, "H",
         rules({{&HouseRuleSettings::DrawToSplitAce, 1}}), "H", "H", true, "", 2},
        // A lone Ace waiting for its second card may take it.
        {"lone split Ace hits", {{"A", "K"}, {"A"}}, {"2", "9"}, Soft, 0, "S", nullptr, "H", "H", true, "", 2},
    });
}

TEST(CheckPlay, NoHoleCardUpCardIsTheOnlyCard)
{
    RunCases({
        {"no hole card", {{"10", "6"}}, {"9"}, Hard, 18, "H", [](GameState& g) { g.Rules.DealerNoHoleCard = 1; }, "S", "H", false,
         "You must hit on a Hard 16 with a 9 showing. "},
    });
}

TEST(CheckPlay, AdviceIsShownPointedSpokenHiddenAndWaitedFor)
{
    Round r({{"10", "2"}}, {"3", "2"});
    r.agent.hideDelayPolls = 3;
    r.game.Training.HardStrategy[51] = StrategyCode::Hit;
    EXPECT_FALSE(CheckPlay(r.game, PlayerAction::Stand));
    const auto order = std::vector<std::string>{"agent show", "agent gesture 268 440",
                                                "agent speak You must hit on a Hard 12 with a 2 showing. ", "agent hide"};
    ASSERT_GE(r.log.lines.size(), order.size() + 1);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(r.log.lines[i], order[i]);
    // The wait: the table is not given back until the character is gone.
    EXPECT_EQ(r.log.lines[order.size()].rfind("pause", 0), 0u);
    EXPECT_FALSE(r.agent.Visible());
}

TEST(CheckPlay, ErrorsAreReportedAndRefuse)
{
    Round r({{"10", "6"}}, {"3", "2"});
    r.game.Round.CurrentHand = 4;
    r.game.Round.HouseRuleRefused = true;
    EXPECT_FALSE(CheckPlay(r.game, PlayerAction::Stand));
    ASSERT_EQ(r.dialogs.informed.size(), 1u);
    EXPECT_NE(r.dialogs.informed[0].find("This error occurred in frmMain.CheckPlay."), std::string::npos);
    EXPECT_FALSE(r.game.Round.HouseRuleRefused);
    EXPECT_TRUE(r.agent.spoken.empty());

    Round d({{"10", "6"}}, {});
    EXPECT_FALSE(CheckPlay(d.game, PlayerAction::Hit, "frmDrills.CheckPlay"));
    ASSERT_EQ(d.dialogs.informed.size(), 1u);
    EXPECT_NE(d.dialogs.informed[0].find("frmDrills.CheckPlay"), std::string::npos);
}

TEST(CheckPlay, FirstChoiceBlocked)
{
    struct Row { const char* name; std::vector<Cards> hands; int current; const char* code; std::function<void(GameState&)> setup; bool blocked; };
    const Row rows[] = {
        {"double any value", {{"10", "2"}}, 1, "Dh", nullptr, false},
        {"double 9-11 only, 12", {{"10", "2"}}, 1, "Ds", rules({{&HouseRuleSettings::DoubleDown, 2}}), true},
        {"double 9-11 only, 9", {{"5", "4"}}, 1, "Ds", rules({{&HouseRuleSettings::DoubleDown, 2}}), false},
        {"double 10-11 only, 9", {{"5", "4"}}, 1, "Dh", rules({{&HouseRuleSettings::DoubleDown, 3}}), true},
        {"double three cards", {{"2", "3", "4"}}, 1, "Dh", nullptr, true},
        {"double three cards any number", {{"2", "3", "4"}}, 1, "Dh", rules({{&HouseRuleSettings::DoubleDownAnyNumber, 1}}), false},
        {"double after split", {{"5", "5"}, {"5"}}, 1, "Dh", nullptr, true},
        {"double after split allowed", {{"5", "6"}, {"5"}}, 1, "Dh", rules({{&HouseRuleSettings::DoubleDownAfterSplit, 1}}), false},
        {"double soft", {{"A", "6"}}, 1, "Dh", nullptr, true},
        {"double short of money", {{"5", "6"}}, 1, "Dh", lowMoney, true},
        {"split a non-pair", {{"10", "9"}}, 1, "Ph", nullptr, true},
        {"split one pair", {{"9", "9"}}, 1, "Ps", nullptr, false},
        {"split beyond the splits", {{"9", "9"}, {"9"}}, 1, "Ps", nullptr, true},
        {"split a lone card", {{"9"}}, 1, "Ps", nullptr, true},
        {"surrender", {{"10", "6"}}, 1, "Rh", nullptr, false},
        {"surrender never", {{"10", "6"}}, 1, "Rs", rules({{&HouseRuleSettings::Surrender, 1}}), true},
        {"surrender three cards", {{"10", "4", "2"}}, 1, "Rh", nullptr, true},
        {"surrender after split", {{"10", "6"}, {"10"}}, 1, "Rh", nullptr, true},
        {"stand short of money", {{"10", "6"}}, 1, "S", lowMoney, true},
        {"hit with money", {{"10", "6"}}, 1, "H", nullptr, false},
    };
    for (const auto& row : rows) {
        Round r(row.hands, {"2", "7"}, row.current);
        if (row.setup) row.setup(r.game);
        EXPECT_EQ(FirstChoiceBlocked(r.game, *CodeOfText(row.code)), row.blocked) << row.name;
    }
}

TEST(CheckPlay, AtTheTableAWrongPlayIsRefusedAndARightOneGoesAhead)
{
    TableFixture t;
    t.table.CheckPlay = [&](PlayerAction a) { return CheckPlay(t.game, a); };
    t.game.Training.TrainingMode = true;
    t.game.Options.TellPlayCost = 0;
    t.game.Training.HardStrategy[51] = StrategyCode::Hit;  // hard 12 v 2
    t.StartWithBet("10");
    t.Deal({"10", "2", "5", "2"});
    ASSERT_TRUE(t.game.Round.HandInPlay);
    t.log.Clear();
    t.agent.spoken.clear();

    t.table.Action(PlayerAction::Stand);
    EXPECT_TRUE(t.game.Round.HandInPlay);
    EXPECT_EQ(t.game.OnTable.PlayerHands->Item(1)->Count(), 2);
    EXPECT_EQ(t.agent.spoken, std::vector<std::string>{"You must hit on a Hard 12 with a 2 showing. "});
    EXPECT_FALSE(t.game.Round.HouseRuleRefused);

    t.Stack({"3"});
    t.table.Action(PlayerAction::Hit);
    EXPECT_EQ(t.game.OnTable.PlayerHands->Item(1)->Count(), 3);
    EXPECT_EQ(t.agent.spoken.size(), 1u);
}

} // namespace
