#include <gtest/gtest.h>

#include "core/training/DrillCheck.h"
#include "support/Fakes.h"

namespace {

cCard C(const std::string& name, int value)
{
    cCard c;
    c.Name(name);
    c.Value(static_cast<std::int16_t>(value));
    return c;
}

struct Drill : FakeTable {
    Drill()
    {
        game.Training.TrainingMode = true;
        for (std::size_t i = 1; i <= 100; ++i) game.Training.HardStrategy[i] = game.Training.SoftStrategy[i] = game.Training.PairStrategy[i] = StrategyCell{};
    }
};

const std::string CRLF = "\r\n";

struct Case {
    const char* name;
    std::array<cCard, 3> cards;
    char table;  // 'H', 'S', 'P': where the code goes
    int cell;
    const char* code;
    char action;    // 'H', 'S', 'D', 'P' or 'R'
    bool refused;   // the table has just refused a play under the house rules
    bool right;
    char expected;  // the play called for: 'R' for a surrender code
    std::string advice;
};

TEST(DrillCheck, JudgesAndAdvisesLikeTheDrillsSayIt)
{
    const Case cases[] = {
        // Hard 16 (row 2) against a Ten (column 9): a surrender code takes every answer.
        {"six-ten v ten, Rh, stand", {C("6", 6), C("10", 10), C("10", 10)}, 'H', 19, "Rh", 'S', false, true, 'R', ""},
        {"six-ten v ten, Rh, hit", {C("6", 6), C("10", 10), C("10", 10)}, 'H', 19, "Rh", 'H', false, true, 'R', ""},
        // Hard 12 (row 6) against a 2 (column 1); the reason is empty, one space.
        {"hard 12 v 2", {C("10", 10), C("2", 2), C("2", 2)}, 'H', 51, "H", 'S', false, false, 'H',
         "You must hit on a hard 12 with a 2 showing. "},
        // A King drawn for the up card is named "10".
        {"king named 10", {C("10", 10), C("2", 2), C("10", 10)}, 'H', 59, "H", 'S', false, false, 'H',
         "You must hit on a hard 12 with a 10 showing. "},
        {"hard 17 reason", {C("10", 10), C("7", 7), C("7", 7)}, 'H', 6, "S", 'H', false, false, 'S',
         "You must stand on a hard 17 with a 7 showing. Always Stand on a Hard 17 to 21."},
        {"hard 5 never looked up", {C("2", 2), C("3", 3), C("3", 3)}, 'H', 0, "", 'S', false, false, 'H',
         "You must hit on a hard 5 with a 3 showing. You should never stand on a Hard 11 or Less."},
        // A cell without a code gives no verdict: the answer stands as given.
        {"empty cell: no verdict", {C("10", 10), C("5", 5), C("7", 7)}, 'H', 26, "", 'H', false, true, 'H', ""},
        {"unknown code: no verdict", {C("10", 10), C("5", 5), C("7", 7)}, 'H', 26, "x", 'S', false, true, 'S', ""},
        // Soft 13 (row 10) against a 5 (column 4): Dh doubles in a drill, hits after a refusal.
        {"soft 13 Dh", {C("2", 2), C("Ace", 1), C("5", 5)}, 'S', 94, "Dh", 'H', false, false, 'D',
         "You must Double Down on a soft 13 with a 5 showing." + CRLF +
             "The Dealer has a good chance of busting and your hand can't be hurt by taking another card."},
        {"soft 13 Dh refused", {C("2", 2), C("Ace", 1), C("5", 5)}, 'S', 94, "Dh", 'H', true, true, 'H', ""},
        {"soft 18 Ds v 9 stands", {C("Ace", 1), C("7", 7), C("9", 9)}, 'S', 48, "S", 'H', false, false, 'S',
         "You must stand on a soft 18 with a 9 showing." + CRLF},
        // Fives against a 9 (row 7, column 8), split: the full three sentences.
        {"fives split v 9", {C("5", 5), C("5", 5), C("9", 9)}, 'P', 68, "Dh", 'P', false, false, 'D',
         "You must Double Down on a Pair of 5's with a 9 showing." + CRLF +
             "You should never split a pair of 5's because a Hard Total of 10 is a better bet." + CRLF +
             "You should Double Down a pair of fives on everything but a 10 or Ace."},
        {"eights v ace", {C("8", 8), C("8", 8), C("Ace", 1)}, 'P', 40, "Ph", 'S', false, false, 'P',
         "You must Split a Pair of 8's with an Ace showing." + CRLF + "You should Always split a pair of 8's."},
        {"eights v ace, split refused", {C("8", 8), C("8", 8), C("Ace", 1)}, 'P', 40, "Ph", 'H', true, true, 'H', ""},
        // Ace-Ace: the second Ace has no name and the hand is a pair, not soft 12.
        {"aces v 6", {C("Ace", 1), C("", 1), C("6", 6)}, 'P', 5, "Ph", 'H', false, false, 'P',
         "You must Split a Pair of Ace's with a 6 showing." + CRLF + "You should Always split a pair of Aces."},
        // Codes outside their table's set: Ph in the hard table is its second action,
        // a surrender code in the pair table takes every answer.
        {"Ph in hard table", {C("10", 10), C("6", 6), C("7", 7)}, 'H', 16, "Ph", 'H', false, true, 'H', ""},
        {"Rs in pair table", {C("9", 9), C("9", 9), C("7", 7)}, 'P', 26, "Rs", 'P', false, true, 'R', ""},
        // "Rp": the drill offers no surrender, so the pair is split; refused, it is hit.
        {"eights v ace, Rp, split", {C("8", 8), C("8", 8), C("Ace", 1)}, 'P', 40, "Rp", 'P', false, true, 'P', ""},
        {"eights v ace, Rp, stand", {C("8", 8), C("8", 8), C("Ace", 1)}, 'P', 40, "Rp", 'S', false, false, 'P',
         "You must Split a Pair of 8's with an Ace showing." + CRLF + "You should Always split a pair of 8's."},
        {"eights v ace, Rp, split refused", {C("8", 8), C("8", 8), C("Ace", 1)}, 'P', 40, "Rp", 'H', true, true, 'H', ""},
    };
    for (const Case& c : cases) {
        Drill d;
        auto& t = c.table == 'H' ? d.game.Training.HardStrategy : c.table == 'S' ? d.game.Training.SoftStrategy : d.game.Training.PairStrategy;
        if (c.cell > 0) t[static_cast<std::size_t>(c.cell)] = StrategyCell::FromText(c.code);
        d.game.Round.HouseRuleRefused = c.refused;
        const DrillJudgement j = JudgeDrill(d.game, c.cards, *ActionOfLetter(c.action));
        EXPECT_EQ(j.Right, c.right) << c.name;
        EXPECT_EQ(j.Resolved, *ActionOfLetter(c.expected)) << c.name;
        EXPECT_EQ(j.Advice, c.advice) << c.name;
        EXPECT_EQ(j.NoVerdict.empty(), std::string_view(c.name).find("no verdict") == std::string_view::npos) << c.name;
    }
}

TEST(DrillCheck, AWrongAnswerIsSpokenAndTheRefusalCleared)
{
    Drill d;
    d.game.Training.HardStrategy[51] = StrategyCode::Hit;
    d.game.Round.HouseRuleRefused = true;
    std::optional<PlayerAction> expected;
    EXPECT_FALSE(DrillCheckPlay(d.game, {C("10", 10), C("2", 2), C("2", 2)}, PlayerAction::Stand, expected));
    EXPECT_EQ(expected, PlayerAction::Hit);
    EXPECT_EQ(d.agent.spoken, std::vector<std::string>{"You must hit on a hard 12 with a 2 showing. "});
    EXPECT_FALSE(d.game.Round.HouseRuleRefused);
    EXPECT_FALSE(d.agent.Visible());

    d.agent.spoken.clear();
    EXPECT_TRUE(DrillCheckPlay(d.game, {C("10", 10), C("2", 2), C("2", 2)}, PlayerAction::Hit, expected));
    EXPECT_TRUE(d.agent.spoken.empty());
}

TEST(DrillCheck, AnErrorIsReportedAndCountsAsWrong)
{
    Drill d;
    std::optional<PlayerAction> expected;
    d.game.Round.HouseRuleRefused = true;
    EXPECT_FALSE(DrillCheckPlay(d.game, {C("", 0), C("2", 2), C("2", 2)}, PlayerAction::Hit, expected));
    EXPECT_FALSE(expected.has_value());  // left alone
    std::string all;
    for (const auto& line : d.log.lines) all += line + "\n";
    EXPECT_NE(all.find("frmDrills.CheckPlay"), std::string::npos) << all;
    EXPECT_FALSE(d.game.Round.HouseRuleRefused);
}

TEST(DrillCheck, TheAssistantStandsLeftOfTheMainWindow)
{
    Drill d;
    // Main window at (300, 100), 443 high; the assistant is 128 x 128.
    PlaceAssistantForDrills(d.agent, 300, 100, 443);
    EXPECT_EQ(d.agent.Left(), 300 - 128);
    EXPECT_EQ(d.agent.Top(), 258); // 100 + 221.5 - 64 = 257.5, rounded
}

} // namespace
