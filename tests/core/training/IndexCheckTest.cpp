#include <gtest/gtest.h>

#include <limits>

#include "core/training/CheckPlay.h"
#include "core/training/DrillCheck.h"
#include "core/training/DrillSession.h"
#include "core/training/IndexCheck.h"
#include "support/Fakes.h"
#include "support/LooseCard.h"
#include "support/TableFixture.h"

// The play check, the insurance question and the hint judged by index plays at the table's true
// count. The plays are Hi-Lo's published ones (the "Illustrious 18": stand on 16 against a 10 at
// 0 or more, double 10 against a 10 at +4, split tens against a 6 at +4, hit 12 against a 4 at
// -1 or less, insurance at +3), with 8 against a 6 doubled at +2.

namespace {

using Cards = std::vector<std::string>;
const std::string CRLF = "\r\n";

exact::IndexPlayEntry Entry(const char* text)
{
    exact::IndexPlayEntry e;
    e.Play = *sim::ParseIndexPlay(text);
    return e;
}

exact::IndexPlays HiLo()
{
    exact::IndexPlays p;
    p.Insurance = {{3, sim::IndexDirection::AtOrAbove}, exact::IndexReach::AtIndex, 0.2};
    p.Plays = {Entry("16v10 S >= 0"), Entry("10v10 Dh >= 4"), Entry("TTv6 Ps >= 4"), Entry("12v4 H <= -1"), Entry("8v6 Dh >= 2")};
    return p;
}

// A hand in play from a shoe of two decks with 104 cards left: the true count is half the
// running count, Hi-Lo in use and its index plays held.
struct Counted : FakeTable {
    Counted(const Cards& hand, const Cards& dealer, int runningCount, bool checkIndex = true)
    {
        game.Options.NumDecks = 2;
        game.Counting.CountingMode = true;
        game.Counting.CountingSystem = "/ready/counting/Hi-Lo.TVK";
        game.Counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        game.OnTable.Deck = std::make_unique<cDeck>(game);
        game.OnTable.Deck->Init(2);
        game.Counting.RunningCount = static_cast<std::int16_t>(runningCount);
        game.Options.CheckIndexPlays = checkIndex ? 1 : 0;
        game.Options.TellPlayCost = 0;
        auto held = std::make_shared<IndexPlaysInForce>();
        held->For = *IndexPlaysWanted(game);
        held->Plays = HiLo();
        game.Training.IndexPlays = held;

        game.OnTable.PlayerHands->Clear();
        HandPtr h = game.OnTable.PlayerHands->Add();
        for (const auto& n : hand) h->Add(LooseCard(n));
        h->Bet(10_cur);
        game.OnTable.DealerHand->Reset();
        for (const auto& n : dealer) game.OnTable.DealerHand->Add(LooseCard(n));
        game.Round.CurrentHand = 1;
        game.Money.SitDown(100_cur);
        game.Round.HandInPlay = true;
        game.Training.TrainingMode = true;
        // The basic plays of these cells.
        game.Training.HardStrategy[19] = StrategyCell::FromText("H");   // 16 v 10
        game.Training.HardStrategy[79] = StrategyCell::FromText("H");   // 10 v 10
        game.Training.HardStrategy[53] = StrategyCell::FromText("S");   // 12 v 4
        game.Training.PairStrategy[15] = StrategyCell::FromText("S");   // TT v 6
    }
};

struct Case {
    const char* name;
    Cards hand, dealer;
    int runningCount;  // the true count is half of it
    const char* action;
    const char* resolved;
    bool right;
    std::string advice;  // when wrong
};

TEST(IndexCheck, ThePlayCheckJudgesByTheIndexPlayAtTheTrueCount)
{
    const Case cases[] = {
        {"16v10 at +1: stand", {"10", "6"}, {"2", "K"}, 2, "S", "S", true, ""},
        {"16v10 at +1: hit", {"10", "6"}, {"2", "K"}, 2, "H", "S", false,
         "At a true count of 0 or more, stand on 16 against a 10 (the count is +1)."},
        {"16v10 at 0 (the index itself): hit", {"9", "7"}, {"2", "10"}, 0, "H", "S", false,
         "At a true count of 0 or more, stand on 16 against a 10 (the count is 0)."},
        {"16v10 at -1: hit", {"10", "6"}, {"2", "K"}, -2, "H", "H", true, ""},
        {"16v10 at -1: stand before the index", {"10", "6"}, {"2", "K"}, -2, "S", "H", false,
         "Below a true count of 0, hit 16 against a 10 (the count is -1)."},
        {"10v10 at +4: double", {"6", "4"}, {"2", "Q"}, 8, "D", "D", true, ""},
        {"10v10 at +4: hit", {"6", "4"}, {"2", "Q"}, 8, "H", "D", false,
         "At a true count of 4 or more, double down on 10 against a 10 (the count is +4)."},
        {"10v10 at +3: hit", {"6", "4"}, {"2", "Q"}, 6, "H", "H", true, ""},
        {"TTv6 at +4: split", {"K", "10"}, {"2", "6"}, 8, "P", "P", true, ""},
        {"TTv6 at +4: stand", {"K", "10"}, {"2", "6"}, 8, "S", "P", false,
         "At a true count of 4 or more, split a pair of 10's against a 6 (the count is +4)."},
        {"TTv6 at +2: split", {"K", "10"}, {"2", "6"}, 4, "P", "S", false,
         "Below a true count of 4, stand on a pair of 10's against a 6 (the count is +2)."},
        {"12v4 at -1: hit", {"10", "2"}, {"2", "4"}, -2, "H", "H", true, ""},
        {"12v4 at -1: stand", {"10", "2"}, {"2", "4"}, -2, "S", "H", false,
         "At a true count of -1 or less, hit 12 against a 4 (the count is -1)."},
        {"12v4 at 0: stand", {"10", "2"}, {"2", "4"}, 0, "S", "S", true, ""},
        {"12v4 at 0: hit", {"10", "2"}, {"2", "4"}, 0, "H", "S", false,
         "Above a true count of -1, stand on 12 against a 4 (the count is 0)."},
        {"hard 8 v 6 at +2: double", {"5", "3"}, {"2", "6"}, 4, "D", "D", true, ""},
        {"hard 8 v 6 at +2: hit", {"5", "3"}, {"2", "6"}, 4, "H", "D", false,
         "At a true count of 2 or more, double down on 8 against a 6 (the count is +2)."},
        {"hard 8 v 6 at +1: hit", {"5", "3"}, {"2", "6"}, 2, "H", "H", true, ""},
    };
    for (const Case& c : cases) {
        Counted t(c.hand, c.dealer, c.runningCount);
        const PlayJudgement j = JudgePlay(t.game, *ActionOfLetter(c.action[0]));
        EXPECT_EQ(j.Resolved, *ActionOfLetter(c.resolved[0])) << c.name;
        EXPECT_EQ(j.Right, c.right) << c.name;
        if (!c.right) {
            EXPECT_EQ(j.Advice, c.advice) << c.name;
            EXPECT_TRUE(j.ByIndex) << c.name;
            // The whole check speaks it.
            Counted again(c.hand, c.dealer, c.runningCount);
            EXPECT_FALSE(CheckPlay(again.game, *ActionOfLetter(c.action[0])));
            EXPECT_EQ(again.agent.spoken, std::vector<std::string>{c.advice}) << c.name;
        }
    }
}

TEST(IndexCheck, TheTrueCountIsTheOneTheCountLabelShows)
{
    // 7 over 2 decks is 3.5, shown as 4 (a half to the even neighbour); 5 over 2 is 2.5, shown as 2.
    Counted four({"6", "4"}, {"2", "Q"}, 7);
    EXPECT_EQ(TableTrueCount(four.game), 4);
    EXPECT_EQ(JudgePlay(four.game, PlayerAction::Double).Right, true);
    Counted two({"6", "4"}, {"2", "Q"}, 5);
    EXPECT_EQ(TableTrueCount(two.game), 2);
    EXPECT_EQ(JudgePlay(two.game, PlayerAction::Double).Right, false);
}

TEST(IndexCheck, ABlockedIndexPlayFallsBackLikeAnyCode)
{
    // Three cards to 10 may not double: the index play's second choice, a hit, is right.
    Counted t({"2", "4", "4"}, {"2", "Q"}, 8);
    const PlayJudgement j = JudgePlay(t.game, PlayerAction::Hit);
    EXPECT_TRUE(j.Right);
    EXPECT_EQ(j.Resolved, PlayerAction::Hit);
}

TEST(IndexCheck, TheBasicStrategyJudgesWhenTheIndexCheckIsNotInForce)
{
    const std::string basic = "You must hit on a Hard 16 with a King showing. ";
    // The option off.
    Counted off({"10", "6"}, {"2", "K"}, 6, false);
    PlayJudgement j = JudgePlay(off.game, PlayerAction::Stand);
    EXPECT_FALSE(j.Right);
    EXPECT_EQ(j.Advice, basic);
    EXPECT_FALSE(j.ByIndex);
    // Counting stopped.
    Counted stopped({"10", "6"}, {"2", "K"}, 6);
    stopped.game.Counting.CountingMode = false;
    EXPECT_FALSE(IndexCheckOn(stopped.game));
    EXPECT_EQ(JudgePlay(stopped.game, PlayerAction::Stand).Advice, basic);
    // Plays worked out for other decks, rules or values than those in force are not used.
    for (const auto& change : std::vector<std::function<void(GameState&)>>{
             [](GameState& g) { g.Options.NumDecks = 6; }, [](GameState& g) { g.Rules.HitSoft17 = 1; },
             [](GameState& g) { g.Counting.CountValues[7] = 1; }, [](GameState& g) { g.Counting.CountingSystem = "/x/KO.TVK"; }}) {
        Counted other({"10", "6"}, {"2", "K"}, 6);
        change(other.game);
        EXPECT_EQ(IndexPlaysInUse(other.game), nullptr);
        EXPECT_EQ(JudgePlay(other.game, PlayerAction::Stand).Advice, basic);
    }
}

TEST(IndexCheck, APlayersNeverKeepsTheBasicPlay)
{
    Counted t({"10", "6"}, {"2", "K"}, 6);
    auto held = std::make_shared<IndexPlaysInForce>(*t.game.Training.IndexPlays);
    held->Plays = WithOverrides(HiLo(), {{"16v10", "never"}});
    t.game.Training.IndexPlays = held;
    const PlayJudgement j = JudgePlay(t.game, PlayerAction::Stand);
    EXPECT_FALSE(j.Right);
    EXPECT_FALSE(j.ByIndex);
}

TEST(IndexCheck, InsuranceIsJudgedByItsIndex)
{
    struct {
        int runningCount;
        bool taken;
        std::string advice;
    } cases[] = {
        {8, true, ""},
        {6, true, ""},
        {8, false, "At a true count of 3 or more, take insurance (the count is +4)."},
        {4, true, "Below a true count of 3, don't take insurance (the count is +2)."},
        {4, false, ""},
        {-6, false, ""},
    };
    for (const auto& c : cases) {
        Counted t({"10", "6"}, {"2", "A"}, c.runningCount);
        const std::optional<std::string> verdict = JudgeInsurance(t.game, c.taken);
        ASSERT_TRUE(verdict) << c.runningCount;
        EXPECT_EQ(*verdict, c.advice) << c.runningCount << " " << c.taken;
    }
    Counted off({"10", "6"}, {"2", "A"}, 8, false);
    EXPECT_FALSE(JudgeInsurance(off.game, false));
}

TEST(IndexCheck, TheHintNamesTheRightPlayAndCountsNothing)
{
    Counted index({"10", "6"}, {"2", "K"}, 2);
    GiveHint(index.game);
    EXPECT_EQ(index.agent.spoken, std::vector<std::string>{"At a true count of 0 or more, stand on 16 against a 10 (the count is +1)."});
    EXPECT_FALSE(index.game.Round.HouseRuleRefused);
    EXPECT_TRUE(index.game.Round.HandInPlay);
    EXPECT_EQ(index.game.OnTable.PlayerHands->Item(1)->Count(), 2);

    // Without the index check, the basic play with its reason.
    Counted basic({"8", "8"}, {"2", "K"}, 2, false);
    basic.game.Training.PairStrategy[39] = StrategyCell::FromText("Ph");
    EXPECT_EQ(HintText(basic.game), "You must Split a Pair of 8's with a King showing." + CRLF + "You should Always split a pair of 8's.");

    Counted none({"10", "6"}, {"2", "K"}, 2);
    none.game.Round.HandInPlay = false;
    EXPECT_EQ(HintText(none.game), "There is no hand waiting for a play.");
    none.game.Training.TrainingMode = false;
    EXPECT_EQ(HintText(none.game), "Please Select a Basic Strategy.");
}

TEST(IndexCheck, TheTableAsksTheIndexAboutInsurance)
{
    struct {
        const char* name;
        bool yes;
        std::optional<std::string> verdict;
        bool taken;
        std::vector<std::string> spoken;  // the first speeches
    } cases[] = {
        {"right to take: taken", true, std::string(), true, {}},
        {"wrong to take: refused with the advice", true, std::string("Below a true count of 3, don't take insurance (the count is +1)."), false,
         {"Below a true count of 3, don't take insurance (the count is +1)."}},
        {"wrong to decline: told, declined", false, std::string("At a true count of 3 or more, take insurance (the count is +4)."), false,
         {"At a true count of 3 or more, take insurance (the count is +4)."}},
        {"no index check: the table's own advice", true, std::nullopt, false,
         {"Insurance is a Sucker Bet. Unless you are counting cards you never take Insurance...Never."}},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.game.Training.TrainingMode = true;
        std::vector<bool> asked;
        t.table.JudgeInsurance = [&](bool taken) {
            asked.push_back(taken);
            return c.verdict;
        };
        t.table.NewGame();
        t.game.Money.CurrentBet = Currency::Parse("10");
        t.ClickBox();
        t.dialogs.answers = {c.yes};
        t.Deal({"9", "8", "7", "A"});
        EXPECT_EQ(asked, std::vector<bool>{c.yes}) << c.name;
        EXPECT_EQ(t.game.Round.InsuranceTaken, c.taken) << c.name;
        std::vector<std::string> first(t.agent.spoken.begin() + 1, t.agent.spoken.begin() + 1 + static_cast<long>(c.spoken.size()));
        EXPECT_EQ(first, c.spoken) << c.name;
    }
}

TEST(IndexCheck, TheChartListsThePlaysWorthMostFirst)
{
    exact::IndexPlays p = HiLo();
    p.Plays[0].GainPer100 = 0.5;   // 16v10
    p.Plays[2].GainPer100 = 0.05;  // TTv6
    p.Plays[3].GainPer100 = 0.3;   // 12v4
    const std::vector<IndexChartRow> rows = IndexChart(p);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].Cell, "16v10");
    EXPECT_EQ(rows[0].Play, "Stand");
    EXPECT_EQ(rows[0].Index, "0 or more");
    EXPECT_EQ(rows[1].Cell, "12v4");
    EXPECT_EQ(rows[1].Index, "-1 or less");
    EXPECT_EQ(rows[2].Cell, "Insurance");
    EXPECT_EQ(rows[2].Index, "3 or more");
    EXPECT_EQ(rows[3].Cell, "TTv6");
    EXPECT_EQ(rows[3].Hand, "TT");
    EXPECT_EQ(rows[3].UpCard, "6");
    EXPECT_EQ(rows[3].Play, "Split");
    const std::string csv = IndexChartCsv(rows);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2) + 2),
              "Hand,Up Card,Play,Index,Gain per 100 Rounds,Yours\r\n16,10,Stand,0 or more,0.5000,\r\n");
}

TEST(IndexCheck, AnIndexTypedByThePlayerBecomesTheFilesValue)
{
    const exact::IndexPlays p = HiLo();
    const std::vector<IndexChartRow> rows = IndexChart(p);
    auto row = [&](const char* cell) {
        for (const IndexChartRow& r : rows)
            if (r.Cell == cell) return r;
        return IndexChartRow{};
    };
    const struct {
        const char* cell;
        const char* typed;
        const char* value;  // nullptr: refused
    } cases[] = {
        {"16v10", "1", "S >= 1"},         {"16v10", " -2 ", "S >= -2"},       {"12v4", "-3", "H <= -3"},
        {"12v4", "0 or more", "H >= 0"},  {"16v10", "never", "never"},       {"16v10", "ALWAYS", "S always"},
        {"16v10", "", ""},                {"Insurance", "2", ">= 2"},        {"Insurance", "never", "never"},
        {"16v10", "+1", "S >= 1"},        {"16v10", "one", nullptr},          {"16v10", "1.5", nullptr},
        {"16v10", "3 or so", nullptr},    {"16v10", "1000", nullptr},
    };
    for (const auto& c : cases) {
        const IndexEdit e = IndexEditOf(p, row(c.cell), c.typed);
        if (c.value) {
            EXPECT_EQ(e.Problem, "") << c.cell << " " << c.typed;
            EXPECT_EQ(e.Value, c.value) << c.cell << " " << c.typed;
        } else {
            EXPECT_NE(e.Problem.find(std::string("\"") + c.typed + "\" is not an index"), std::string::npos) << c.typed << ": " << e.Problem;
        }
    }
}

TEST(IndexDrill, EveryIndexIsDrilledAtItsIndexAndOneCountShortOfIt)
{
    SequenceRandom rng({0.0f});
    const std::vector<DrillHand> list = IndexDrillList(HiLo(), rng);
    struct Want { int total; bool pair; int up; int tc; };
    const Want want[] = {{16, false, 10, 0}, {16, false, 10, -1}, {10, false, 10, 4}, {10, false, 10, 3}, {20, true, 6, 4},
                         {20, true, 6, 3},   {12, false, 4, -1},  {12, false, 4, 0},  {8, false, 6, 2},   {8, false, 6, 1}};
    ASSERT_EQ(list.size(), std::size(want));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrillHand& h = list[i];
        EXPECT_TRUE(h.Counted) << i;
        EXPECT_EQ(h.First + h.Second, want[i].total) << i;
        EXPECT_EQ(h.First == h.Second, want[i].pair) << i;
        EXPECT_EQ(h.Up, want[i].up) << i;
        EXPECT_EQ(h.TrueCount, want[i].tc) << i;
    }
    // Surrender plays (the drill can't surrender), "always" and the player's "never" are left out.
    exact::IndexPlays other;
    other.Plays = {Entry("15v10 Rh >= 0")};
    for (const exact::IndexPlayEntry& e : WithOverrides(HiLo(), {{"16v10", "never"}}).Plays)
        if (e.Reach == exact::IndexReach::Never) other.Plays.push_back(e);
    ASSERT_EQ(other.Plays.size(), 2u);
    EXPECT_TRUE(IndexDrillList(other, rng).empty());
}

TEST(IndexDrill, TheDrillCheckJudgesByTheIndexAtTheHandsCount)
{
    Counted t({"10", "6"}, {"2", "K"}, 0);
    SequenceRandom rng;
    const std::array<cCard, 3> cards = {MakeDrillCard(10, false, rng), MakeDrillCard(6, false, rng), MakeDrillCard(10, false, rng)};
    EXPECT_TRUE(JudgeDrill(t.game, cards, PlayerAction::Stand, 0).Right);
    DrillJudgement j = JudgeDrill(t.game, cards, PlayerAction::Hit, 0);
    EXPECT_FALSE(j.Right);
    EXPECT_EQ(j.Advice, "At a true count of 0 or more, stand on 16 against a 10 (the count is 0).");
    j = JudgeDrill(t.game, cards, PlayerAction::Stand, -1);
    EXPECT_FALSE(j.Right);
    EXPECT_EQ(j.Advice, "Below a true count of 0, hit 16 against a 10 (the count is -1).");
    // The plain drill keeps the basic play.
    EXPECT_FALSE(JudgeDrill(t.game, cards, PlayerAction::Stand).Right);

    std::optional<PlayerAction> expected;
    EXPECT_FALSE(DrillCheckPlay(t.game, cards, PlayerAction::Hit, expected, 3));
    EXPECT_EQ(expected, PlayerAction::Stand);
    EXPECT_EQ(t.agent.spoken.back(), "At a true count of 0 or more, stand on 16 against a 10 (the count is +3).");
}

TEST(IndexDrill, AHintedHandDoesNotCountAsRightAtTheFirstAnswer)
{
    SequenceRandom rng({0.0f});
    DrillWeakSpots spots;
    DrillSession s(DrillStyle::IndexPlays, rng, &spots);
    s.SetIndexHands(IndexDrillList(HiLo(), rng));
    EXPECT_FALSE(s.Hinted());  // before the first deal
    ASSERT_TRUE(s.Deal());
    const DrillHand hinted = s.Hand();
    EXPECT_TRUE(s.Hinted());
    EXPECT_TRUE(s.Hinted());  // once per hand
    EXPECT_EQ(s.DrillErrors(), 1);
    EXPECT_EQ(s.Accuracy(), 0.0);
    s.Answer(PlayerAction::Stand, true, PlayerAction::Stand);
    EXPECT_EQ(s.HandsPlayed(), 2);
    EXPECT_EQ(s.Accuracy(), 0.0);  // the new hand is not answered yet
    EXPECT_EQ(s.MissedHands(), std::vector<DrillHand>{hinted});
    // Weak spots by index.
    EXPECT_EQ(DrillClassKey(hinted).substr(0, 2), "IH");
    EXPECT_EQ(spots.Weight(DrillClassKey(hinted)), DrillWeakSpots::MissWeight);
    DrillHand plain = hinted;
    plain.Counted = false;
    EXPECT_EQ(spots.Weight(DrillClassKey(plain)), 0);
}

}  // namespace
