#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/training/sim/BetSpread.h"
#include "core/training/sim/SimFigures.h"
#include "core/training/sim/SimFiles.h"
#include "core/training/sim/SimStrategy.h"
#include "support/TempFolder.h"

namespace {

const std::string kReadyStrategy =
    std::string(TAVLORA_DATA_DIR) + "/strategies/4-8 decks, dealer stands on soft 17, double after split, late surrender.TVR";

// --- bet spread files ---

TEST(BetSpreadFile, ReadsTheBetOfEachTrueCountAndStepsBetweenThem)
{
    TempFolder dir;
    const std::string path = dir.Write("s.TVB", "; a spread\r\n[Spread]\r\n3=4\r\n1=1\r\n+2=2.5\r\n-1 = 1\r\n");
    const sim::BetSpreadRead read = sim::ReadBetSpreadFile(path);
    ASSERT_EQ(read.Problem, "");
    const std::pair<int, const char*> bets[] = {{-9, "1"}, {-1, "1"}, {0, "1"}, {1, "1"}, {2, "2.5"}, {3, "4"}, {40, "4"}};
    for (const auto& [tc, units] : bets) EXPECT_EQ(read.Spread.BetAt(tc).ToString(), units) << "true count " << tc;
    EXPECT_DOUBLE_EQ(read.Spread.Ratio(), 4.0);
}

TEST(BetSpreadFile, ABadFileIsRefusedNamingFileKeyAndValue)
{
    TempFolder dir;
    struct Case { const char* text; std::vector<std::string> named; } cases[] = {
        {"[Spread]\n1=1\nhigh=4\n", {"\"high\""}},
        {"[Spread]\n1=1\n2=two\n", {"\"2\"", "\"two\""}},
        {"[Spread]\n1=1\n2=0\n", {"0", "true count 2"}},
        {"[Spread]\n1=1\n2=-3\n", {"-3"}},
        {"[Spread]\n1=1\n+1=2\n", {"1", "once"}},
        {"[Spread]\n99=1\n", {"99"}},
        {"[Bets]\n1=1\n", {"[Spread]"}},
        {"", {"[Spread]"}},
    };
    for (const Case& c : cases) {
        const std::string path = dir.Write("bad.TVB", c.text);
        const sim::BetSpreadRead read = sim::ReadBetSpreadFile(path);
        EXPECT_NE(read.Problem.find(path), std::string::npos) << c.text << read.Problem;
        for (const std::string& n : c.named) EXPECT_NE(read.Problem.find(n), std::string::npos) << c.text << read.Problem;
        EXPECT_TRUE(read.Spread.Steps.empty()) << c.text;
    }
    EXPECT_NE(sim::ReadBetSpreadFile(dir.File("none.TVB")).Problem.find("not found"), std::string::npos);
}

TEST(BetSpreadFile, WrittenThenReadGivesTheSameSpread)
{
    TempFolder dir;
    const std::string path = dir.Write("w.TVB", "[Other]\nkeep=1\n[Spread]\n9=9\n");
    const sim::BetSpread s{{{-2, Currency::Parse("0.5")}, {0, 1_cur}, {3, Currency::Parse("6.25")}}};
    ASSERT_EQ(sim::WriteBetSpreadFile(path, s), "");
    const sim::BetSpreadRead back = sim::ReadBetSpreadFile(path);
    EXPECT_EQ(back.Problem, "");
    EXPECT_EQ(back.Spread, s);
    EXPECT_NE(dir.Read("w.TVB").find("keep=1"), std::string::npos);
}

TEST(BetSpreadFile, TheReadySpreadReads)
{
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::string(TAVLORA_DATA_DIR) + "/spreads")) {
        ++files;
        const sim::BetSpreadRead read = sim::ReadBetSpreadFile(e.path().string());
        EXPECT_EQ(read.Problem, "") << e.path();
        EXPECT_GE(read.Spread.Ratio(), 2.0) << e.path();
    }
    EXPECT_GE(files, 1);
}

// --- strategies and index plays ---

TEST(SimStrategy, EveryCodeHasItsPlayAndNothingElseIsOne)
{
    const std::pair<const char*, sim::Play> codes[] = {
        {"H", sim::Play::Hit},           {"S", sim::Play::Stand},          {"", sim::Play::Stand},
        {"Dh", sim::Play::DoubleHit}, {"Ds", sim::Play::DoubleStand}, {"Ph", sim::Play::SplitHit},
        {"Ps", sim::Play::SplitStand}, {"Rh", sim::Play::SurrenderHit}, {"Rs", sim::Play::SurrenderStand}};
    for (const auto& [code, play] : codes) {
        EXPECT_EQ(sim::PlayOfCode(code), play) << code;
        if (*code) EXPECT_STREQ(sim::CodeOfPlay(play), code);
    }
    for (const char* other : {"h", "DH", "D", "X", "S "}) EXPECT_EQ(sim::PlayOfCode(other), std::nullopt) << other;
}

TEST(SimStrategy, AStrategyFileReadsAsTheTableReadsIt)
{
    const sim::StrategyRead ready = sim::ReadStrategyFile(kReadyStrategy);
    ASSERT_EQ(ready.Problem, "");
    EXPECT_EQ(ready.Tables.At(StrategyTable::Hard, CellNumber(HardRow(16), UpCardColumn(10))), sim::Play::SurrenderHit);
    EXPECT_EQ(ready.Tables.At(StrategyTable::Pair, CellNumber(PairRow(8), UpCardColumn(1))), sim::Play::SplitHit);
    EXPECT_EQ(ready.Tables.At(StrategyTable::Soft, CellNumber(SoftRow(18), UpCardColumn(9))), sim::Play::Hit);

    TempFolder dir;
    // A cell without a play (a missing key, or a text that is no code) is
    // refused with where it stands: a simulation plays every hand.
    const std::string few = sim::ReadStrategyFile(dir.Write("few.TVR", "[Hard]\n19=Rh\n")).Problem;
    for (const char* part : {"few.TVR", "no play", "[Hard], key 1."}) EXPECT_NE(few.find(part), std::string::npos) << few;
    const std::string bad = sim::ReadStrategyFile(dir.Write("bad.TVR", "[Hard]\n19=Rh\n[Pairs]\n7=Split\n")).Problem;
    for (const char* part : {"bad.TVR", "[Pairs]", "key 7", "\"Split\""}) EXPECT_NE(bad.find(part), std::string::npos) << bad;
    EXPECT_NE(sim::ReadStrategyFile(dir.File("none.TVR")).Problem, "");
}

TEST(SimStrategy, IndexPlaysReadAndWriteAsText)
{
    struct Case { const char* text; StrategyTable table; int row; int up; const char* play; int index; sim::IndexDirection d; } cases[] = {
        {"16v10 S >= 0", StrategyTable::Hard, 2, 10, "S", 0, sim::IndexDirection::AtOrAbove},
        {"9v2 Dh >= 1", StrategyTable::Hard, 9, 2, "Dh", 1, sim::IndexDirection::AtOrAbove},
        {"17vA Rs <= -2", StrategyTable::Hard, 1, 1, "Rs", -2, sim::IndexDirection::AtOrBelow},
        {"A7v2 Ds >= 1", StrategyTable::Soft, 5, 2, "Ds", 1, sim::IndexDirection::AtOrAbove},
        {"ATv6 Ds >= 10", StrategyTable::Soft, 2, 6, "Ds", 10, sim::IndexDirection::AtOrAbove},
        {"TTv5 Ps >= 5", StrategyTable::Pair, 2, 5, "Ps", 5, sim::IndexDirection::AtOrAbove},
        {"AAvA H <= -9", StrategyTable::Pair, 1, 1, "H", -9, sim::IndexDirection::AtOrBelow},
        {"22v7 Ph >= 3", StrategyTable::Pair, 10, 7, "Ph", 3, sim::IndexDirection::AtOrAbove},
        // A hard 8 is never looked up in the tables, but an index play may double it.
        {"8v6 Dh >= 2", StrategyTable::Hard, 10, 6, "Dh", 2, sim::IndexDirection::AtOrAbove},
    };
    for (const Case& c : cases) {
        const auto p = sim::ParseIndexPlay(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(*p, (sim::IndexPlay{c.table, c.row, c.up, *sim::PlayOfCode(c.play), c.index, c.d})) << c.text;
        EXPECT_EQ(sim::IndexPlayText(*p), c.text);
        EXPECT_EQ(sim::IndexPlayProblem(*p), "") << c.text;
    }
    EXPECT_TRUE(sim::ParseIndexPlay("16vT S >=+1"));
    for (const char* bad : {"16v10 S", "16v10 X >= 0", "16v11 S >= 0", "7v6 Dh >= 2", "18v6 S >= 0", "A1v6 S >= 0",
                            "16v10 S => 0", "16v10 S >= 0.5", "AKv6 S >= 0", "v10 S >= 0", "16v10 S >= 0 extra"})
        EXPECT_FALSE(sim::ParseIndexPlay(bad)) << bad;
}

// --- figures ---

sim::SimTally TallyOf(std::initializer_list<std::pair<double, double>> rounds)  // (won, bet) in units
{
    sim::SimTally t;
    for (const auto& [x, b] : rounds) t.All.Add(std::llround(x * 1e4), std::llround(b * 1e4));
    return t;
}

TEST(SimFigures, FollowTheStandardFormulas)
{
    // +1, -1, +1, +1 on one unit: mean 0.5, sample variance 1.
    const sim::SimFigures f = sim::FiguresOf(TallyOf({{1, 1}, {-1, 1}, {1, 1}, {1, 1}}), 2.0);
    EXPECT_DOUBLE_EQ(f.EvPerRound.Value, 0.5);
    EXPECT_DOUBLE_EQ(f.SdPerRound, 1.0);
    EXPECT_DOUBLE_EQ(f.EvPerRound.StdError, 0.5);
    EXPECT_DOUBLE_EQ(f.EvPer100.Value, 50);
    EXPECT_DOUBLE_EQ(f.EvPercent.Value, 50);
    EXPECT_NEAR(f.EvPercent.StdError, 50, 1e-9);
    EXPECT_NEAR(f.EvPercent.Low(), 50 - 1.96 * 50, 1e-9);
    EXPECT_DOUBLE_EQ(*f.Score, 250000);       // 10^6 (0.5 / 1)^2
    EXPECT_DOUBLE_EQ(*f.N0, 4);               // (1 / 0.5)^2
    EXPECT_NEAR(*f.RiskOfRuin, std::exp(-2.0), 1e-12);  // exp(-2 * 0.5 * 2 / 1)
    EXPECT_DOUBLE_EQ(f.TotalBet, 4);
    EXPECT_DOUBLE_EQ(f.TotalWon, 2);

    // Bets of 1 and 3: won per bet is the sum won over the sum bet.
    const sim::SimFigures g = sim::FiguresOf(TallyOf({{1, 1}, {-3, 3}, {6, 3}, {0, 1}}));
    EXPECT_DOUBLE_EQ(g.EvPercent.Value, 50);
    EXPECT_DOUBLE_EQ(g.MeanBet, 2);
    // A losing game has no SCORE or N0, and its ruin is certain.
    const sim::SimFigures h = sim::FiguresOf(TallyOf({{-1, 1}, {1, 1}, {-1, 1}}), 100.0);
    EXPECT_FALSE(h.Score);
    EXPECT_FALSE(h.N0);
    EXPECT_DOUBLE_EQ(*h.RiskOfRuin, 1.0);
}

TEST(SimFigures, TrueCountsShowTheirShareAndWinPerBet)
{
    sim::SimTally t = TallyOf({{1, 1}, {-1, 1}, {2, 2}, {4, 4}});
    t.Counted = true;
    t.ByTrueCount[sim::TrueCountSlot(0)].Add(10000, 10000);
    t.ByTrueCount[sim::TrueCountSlot(0)].Add(-10000, 10000);
    t.ByTrueCount[sim::TrueCountSlot(25)].Add(20000, 20000);  // beyond the highest: kept with it
    t.ByTrueCount[sim::TrueCountSlot(20)].Add(40000, 40000);
    const sim::SimFigures f = sim::FiguresOf(t);
    ASSERT_EQ(f.ByTrueCount.size(), 2u);
    EXPECT_EQ(f.ByTrueCount[0].TrueCount, 0);
    EXPECT_DOUBLE_EQ(f.ByTrueCount[0].Frequency, 0.5);
    EXPECT_DOUBLE_EQ(f.ByTrueCount[0].EvPercent.Value, 0);
    EXPECT_EQ(f.ByTrueCount[1].TrueCount, 20);
    EXPECT_EQ(f.ByTrueCount[1].Rounds, 2);
    EXPECT_DOUBLE_EQ(f.ByTrueCount[1].MeanBet, 3);
    const std::string csv = sim::FiguresCsv(f);
    EXPECT_NE(csv.find("Rounds,4\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n\r\nTrue count,Rounds,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n20 or more,2,50,100,"), std::string::npos) << csv;
}

// --- parts of a run ---

sim::PartResult SomePart(int shard)
{
    sim::PartResult p;
    p.Digest = "00ff00ff00ff00ff";
    p.Rounds = 1'000'000'000'000;
    p.Seed = 18'000'000'000'000'000'000ull;
    p.Shard = shard;
    p.Shards = 3;
    p.Bankroll = 1500;
    p.About = {"Rules: 6 decks", "Strategy: exact"};
    p.Tally.Counted = true;
    p.Tally.Spread = true;
    p.Tally.Hands = 1234567;
    p.Tally.All.Add(-15000, 10000);
    p.Tally.All.SumX2 = sim::Wide(1) << 100;  // far beyond 64 bits
    p.Tally.Action = (sim::Wide(1) << 70) + shard;
    p.Tally.ByTrueCount[sim::TrueCountSlot(-20)].Add(-20000, 20000);
    p.Tally.ByTrueCount[sim::TrueCountSlot(3)].Add(45000, 40000);
    return p;
}

TEST(SimParts, APartFileReadsBackExactly)
{
    TempFolder dir;
    const sim::PartResult p = SomePart(2);
    const std::string path = dir.File("part.TVS");
    ASSERT_EQ(sim::WritePartFile(path, p), "");
    EXPECT_FALSE(std::filesystem::exists(path + ".writing"));
    const sim::PartRead back = sim::ReadPartFile(path);
    ASSERT_EQ(back.Problem, "");
    EXPECT_EQ(back.Part.Tally, p.Tally);
    EXPECT_EQ(back.Part.Digest, p.Digest);
    EXPECT_EQ(back.Part.Seed, p.Seed);
    EXPECT_EQ(back.Part.Rounds, p.Rounds);
    EXPECT_EQ(back.Part.Shard, 2);
    EXPECT_EQ(back.Part.Shards, 3);
    EXPECT_EQ(back.Part.Bankroll, 1500);
    EXPECT_EQ(back.Part.About, p.About);
}

TEST(SimParts, ADamagedPartFileIsRefusedNamingKeyAndValue)
{
    TempFolder dir;
    const std::string path = dir.File("part.TVS");
    ASSERT_EQ(sim::WritePartFile(path, SomePart(1)), "");
    std::string text = dir.Read("part.TVS");
    const std::size_t at = text.find("TC3=");
    text.replace(at, text.find('\n', at) - at, "TC3=1 2 x 4 5 6");
    dir.Write("part.TVS", text);
    const std::string problem = sim::ReadPartFile(path).Problem;
    for (const char* part : {"part.TVS", "\"TC3\"", "\"1 2 x 4 5 6\""}) EXPECT_NE(problem.find(part), std::string::npos) << problem;
    EXPECT_NE(sim::ReadPartFile(dir.Write("other.TVS", "[House Rules]\nNumSplits=1\n")).Problem, "");
    EXPECT_NE(sim::ReadPartFile(dir.File("none.TVS")).Problem, "");
}

TEST(SimParts, PartsOfOneRunMergeAndOthersAreRefused)
{
    const sim::Merged two = sim::MergeParts({SomePart(3), SomePart(1)});
    ASSERT_EQ(two.Problem, "");
    EXPECT_EQ(two.Missing, std::vector<int>{2});
    EXPECT_EQ(two.Run.Tally.All.N, 2);
    EXPECT_EQ(two.Run.Tally.Action, (sim::Wide(1) << 71) + 4);
    EXPECT_NE(sim::MergeParts({SomePart(1), SomePart(1)}).Problem.find("twice"), std::string::npos);
    sim::PartResult other = SomePart(2);
    other.Digest = "1111111111111111";
    EXPECT_NE(sim::MergeParts({SomePart(1), other}).Problem, "");
    other = SomePart(2);
    other.Seed = 3;
    EXPECT_NE(sim::MergeParts({SomePart(1), other}).Problem, "");
}

TEST(SimTally, WideSumsReadBackAsWritten)
{
    for (sim::Wide v : {sim::Wide(0), sim::Wide(-1), sim::Wide(1234567890123), -(sim::Wide(1) << 100), (sim::Wide(1) << 120)}) {
        EXPECT_TRUE(sim::ParseWide(sim::WideText(v)) == v);
    }
    EXPECT_EQ(sim::WideText(-(sim::Wide(1) << 100)), "-1267650600228229401496703205376");
    for (const char* bad : {"", "-", "1.5", "12a", "1 2"}) EXPECT_FALSE(sim::ParseWide(bad)) << bad;
}

}  // namespace
