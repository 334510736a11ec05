#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/settings/CIniManager.h"
#include "core/shared/RandomSource.h"
#include "core/shell/theGame.h"
#include "core/training/DrillSession.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

using A = PlayerAction;

// What the accuracy label shows.
std::string AccuracyText(const DrillSession& s) { return DrillAccuracyText(s); }
const std::string Dash = "\u2014";

// Seeded, so a weighted draw is the same on every run.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : gen_(seed) {}
    void Reseed() override {}
    float Next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_); }
private:
    std::mt19937 gen_;
};

TEST(DrillList, HoldsFiveHundredFortyHandsInOrder)
{
    const auto list = StandardDrillList();
    ASSERT_EQ(list.size(), 540u);
    // Two-Ace against Ace, 2 ... 10, then Two-Two against Ace ... 10.
    for (std::int16_t u = 1; u <= 10; ++u) {
        EXPECT_EQ(list[u - 1], (DrillHand{2, 1, u}));
        EXPECT_EQ(list[9 + u], (DrillHand{2, 2, u}));
    }
    EXPECT_EQ(list[100], (DrillHand{3, 2, 1}));   // F = 3 starts at S = 2
    EXPECT_EQ(list[519], (DrillHand{9, 10, 10})); // the last of F = 9
    EXPECT_EQ(list[520], (DrillHand{10, 10, 1}));
    EXPECT_EQ(list[539], (DrillHand{1, 1, 10}));
}

TEST(DrillList, AllHandsCoversEveryClassOnce)
{
    SequenceRandom rng({0.1f, 0.9f, 0.5f, 0.3f, 0.7f});
    const auto list = AllHandClassesList(rng);
    ASSERT_EQ(list.size(), 330u);
    std::set<std::string> keys;
    for (const auto& h : list) {
        keys.insert(DrillClassKey(h));
        if (h.First != h.Second && h.First != 1 && h.Second != 1) {
            EXPECT_GE(h.First, 2);
            EXPECT_LE(h.Second, 10);
        }
    }
    EXPECT_EQ(keys.size(), 330u);
    for (const char* key : {"H5v1", "H19v10", "H12v6", "S13v2", "S20v1", "P1v1", "P10v10", "P5v9"})
        EXPECT_TRUE(keys.count(key)) << key;
    EXPECT_FALSE(keys.count("H4v1"));   // only 2-2, a pair
    EXPECT_FALSE(keys.count("H20v1"));  // only ten-ten, a pair
    EXPECT_FALSE(keys.count("S21v1"));  // a blackjack is not drilled
}

TEST(DrillList, ClassKeys)
{
    EXPECT_EQ(DrillClassKey({10, 2, 10}), "H12v10");
    EXPECT_EQ(DrillClassKey({7, 1, 1}), "S18v1");
    EXPECT_EQ(DrillClassKey({1, 7, 1}), "S18v1");
    EXPECT_EQ(DrillClassKey({8, 8, 10}), "P8v10");
    EXPECT_EQ(DrillClassKey({1, 1, 6}), "P1v6");
}

TEST(DrillCard, NamesRanksAndSuits)
{
    // 0.99 picks the last choice: King, fourth suit.
    SequenceRandom high({0.99f});
    const cCard king = MakeDrillCard(10, false, high);
    EXPECT_EQ(king.Name(), "10"); // a King is named by its value in the advice
    EXPECT_EQ(king.Value(), 10);
    EXPECT_EQ(king.Absolute(), 13 + 39);

    SequenceRandom low({0.0f});
    const cCard ace = MakeDrillCard(1, false, low);
    EXPECT_EQ(ace.Name(), "Ace");
    EXPECT_EQ(ace.Absolute(), 1);
    EXPECT_EQ(MakeDrillCard(7, false, low).Name(), "7");
    EXPECT_EQ(MakeDrillCard(10, false, low).Absolute(), 10);
    EXPECT_EQ(MakeDrillCard(1, true, low).Name(), "");
}

TEST(DrillSession, ActionsDoNothingBeforeTheFirstDeal)
{
    SequenceRandom rng;
    DrillSession s(DrillStyle::Ordered, rng);
    EXPECT_FALSE(s.DrillReady());
    EXPECT_FALSE(s.Answer(A::Hit, false, A::Stand));
    EXPECT_EQ(s.DrillErrors(), 0);
    EXPECT_EQ(AccuracyText(s), Dash);
    ASSERT_TRUE(s.Deal());
    EXPECT_EQ(s.Hand(), (DrillHand{2, 1, 1}));
    EXPECT_EQ(s.HandsPlayed(), 1);
    // Dealt but not answered: still nothing to measure.
    EXPECT_EQ(AccuracyText(s), Dash);
}

TEST(DrillSession, AccuracyIsHandsRightAtTheFirstAnswerOverHandsAnswered)
{
    SequenceRandom rng;
    DrillSession s(DrillStyle::Ordered, rng);
    s.Deal();
    // Hand 1: two wrong answers, then right; hand 2 right at once; hand 3 dealt, unanswered.
    s.Answer(A::Hit, false, A::Stand);
    EXPECT_EQ(AccuracyText(s), "0%");
    s.Answer(A::Double, false, A::Stand);
    EXPECT_EQ(s.Hand(), (DrillHand{2, 1, 1})); // a wrong answer leaves the hand
    s.Answer(A::Stand, true, A::Stand);
    s.Answer(A::Stand, true, A::Stand);
    EXPECT_EQ(s.HandsPlayed(), 3);
    EXPECT_EQ(s.DrillErrors(), 2);
    EXPECT_EQ(s.HandsAnswered(), 2);
    EXPECT_EQ(s.HandsRightFirstTime(), 1);
    EXPECT_EQ(AccuracyText(s), "50.00%");
    // Hand 3 right, hand 4 wrong first: 2 of 4.
    s.Answer(A::Stand, true, A::Stand);
    s.Answer(A::Hit, false, A::Stand);
    EXPECT_EQ(AccuracyText(s), "50.00%");
    s.Answer(A::Stand, true, A::Stand);
    s.Answer(A::Stand, true, A::Stand); // hand 5
    EXPECT_EQ(AccuracyText(s), "60.00%");

    // However many wrong answers, it never falls below 0.
    DrillSession zero(DrillStyle::Ordered, rng);
    zero.Deal();
    for (int i = 0; i < 3; ++i) zero.Answer(A::Hit, false, A::Stand);
    EXPECT_EQ(AccuracyText(zero), "0%");
    EXPECT_EQ(zero.DrillErrors(), 3);

    // Two right, one wrong-then-right: 2 of 3.
    DrillSession third(DrillStyle::Ordered, rng);
    third.Deal();
    third.Answer(A::Stand, true, A::Stand);
    third.Answer(A::Stand, true, A::Stand);
    third.Answer(A::Hit, false, A::Stand);
    third.Answer(A::Stand, true, A::Stand);
    EXPECT_EQ(AccuracyText(third), "66.67%");
    third.Restart();
    EXPECT_EQ(AccuracyText(third), Dash);
}

TEST(DrillSession, MatrixCountsPlayedAgainstExpected)
{
    SequenceRandom rng;
    DrillSession s(DrillStyle::Ordered, rng);
    s.Deal();
    s.Answer(A::Hit, false, A::Double); // row Hits, column D
    s.Answer(A::Stand, false, A::Split); // row Stand, column P
    s.Answer(A::Surrender, false, A::Hit);
    s.Answer(A::Double, true, A::Double);  // right: the diagonal
    EXPECT_EQ(s.Matrix(0, 2), 1);
    EXPECT_EQ(s.Matrix(1, 3), 1);
    EXPECT_EQ(s.Matrix(4, 0), 1);
    EXPECT_EQ(s.Matrix(2, 2), 1);
    EXPECT_EQ(s.DrillErrors(), 3);
    int sum = 0;
    for (int p = 0; p < 5; ++p)
        for (int e = 0; e < 5; ++e) sum += s.Matrix(p, e);
    EXPECT_EQ(sum, 4);
}

TEST(DrillSession, EndOfTheListFinishesInsteadOfFailing)
{
    SequenceRandom rng;
    DrillSession s(DrillStyle::Random, rng);
    s.Deal();
    s.Answer(A::Hit, false, A::Stand);
    const DrillHand missed = s.Hand();
    while (!s.Finished()) s.Answer(A::Stand, true, A::Stand);
    EXPECT_EQ(s.HandsPlayed(), 540);
    EXPECT_EQ(s.HandsLeft(), 0u);
    EXPECT_FALSE(s.Answer(A::Stand, true, A::Stand)); // nothing more is counted
    EXPECT_EQ(s.HandsPlayed(), 540);
    ASSERT_EQ(s.MissedHands().size(), 1u);
    EXPECT_EQ(s.MissedHands()[0], missed);

    s.Restart(s.MissedHands());
    EXPECT_FALSE(s.DrillReady());
    EXPECT_EQ(s.HandsLeft(), 1u);
    ASSERT_TRUE(s.Deal());
    EXPECT_EQ(s.Hand(), missed);
    EXPECT_EQ(s.DrillErrors(), 0);
}

TEST(DrillSession, RandomDrawsFromTheHandsLeft)
{
    // 0.999 picks the last hand of the list every time.
    SequenceRandom rng({0.999f});
    DrillSession s(DrillStyle::Random, rng);
    s.Deal();
    EXPECT_EQ(s.Hand(), (DrillHand{1, 1, 10}));
    s.Answer(A::Split, true, A::Split);
    EXPECT_EQ(s.Hand(), (DrillHand{1, 1, 9}));
    EXPECT_EQ(s.HandsLeft(), 538u);
}

TEST(WeakSpots, MissedHandsComeBackMoreOften)
{
    SeededRandom rng(2026);
    DrillWeakSpots weak;
    const DrillHand sixteen{10, 6, 10};
    for (int i = 0; i < 10; ++i) weak.Missed(sixteen); // capped
    EXPECT_EQ(weak.Weight("H16v10"), DrillWeakSpots::MaxWeight);

    // Count how often the class comes up in many weak-spots runs; with the
    // weight 40 of 330 classes it must come far more often than 50/330.
    int seen = 0;
    const int runs = 100;
    for (int r = 0; r < runs; ++r) {
        DrillSession s(DrillStyle::WeakSpots, rng, &weak);
        s.Deal();
        while (!s.Finished()) {
            if (DrillClassKey(s.Hand()) == "H16v10") ++seen;
            s.Answer(A::Stand, true, A::Stand);
            weak.Missed(sixteen); // keep the weight up for the next run
        }
        EXPECT_EQ(s.HandsPlayed(), DrillSession::WeakSpotsLength);
    }
    // Uniform: 50/330 = 0.15 per run. Weighted 41/(329+41) over 40 of 50
    // picks makes it almost certain in every run.
    EXPECT_GT(seen, runs * 3 / 4);
}

TEST(WeakSpots, AHandMissedComesBackAsTheFifthHandAfterUntilAnsweredRight)
{
    SeededRandom rng(7);
    DrillWeakSpots weak;
    DrillSession s(DrillStyle::WeakSpots, rng, &weak);
    s.Deal();
    const std::string missed = DrillClassKey(s.Hand());
    s.Answer(A::Hit, false, A::Stand);            // missed at hand 1
    s.Answer(A::Double, false, A::Stand);         // a second miss of the same deal adds nothing
    s.Answer(A::Stand, true, A::Stand);           // hand 2
    std::vector<std::string> keys;                // hands 2 to 20
    auto play = [&](int upTo, int missAt) {
        while (s.HandsPlayed() < upTo) {
            keys.push_back(DrillClassKey(s.Hand()));
            if (s.HandsPlayed() == missAt) s.Answer(A::Hit, false, A::Stand);
            s.Answer(A::Stand, true, A::Stand);
        }
    };
    play(20, 6);                                  // missed again when it comes back
    ASSERT_EQ(keys.size(), 18u);
    // Hands 2..5 are others; hand 6 is the missed one; then hand 11; then never again.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int number = static_cast<int>(i) + 2;
        EXPECT_EQ(keys[i] == missed, number == 6 || number == 11) << "hand " << number << ": " << keys[i];
    }
}

TEST(WeakSpots, AMissNearTheEndIsDealtAgainBeforeTheDrillEnds)
{
    SeededRandom rng(11);
    DrillWeakSpots weak;
    DrillSession s(DrillStyle::WeakSpots, rng, &weak);
    s.Deal();
    std::string missed;
    while (!s.Finished()) {
        if (s.HandsPlayed() == DrillSession::WeakSpotsLength - 1 && missed.empty()) {
            missed = DrillClassKey(s.Hand());
            s.Answer(A::Hit, false, A::Stand);
        }
        const bool last = s.HandsPlayed() > DrillSession::WeakSpotsLength;
        if (last) EXPECT_EQ(DrillClassKey(s.Hand()), missed);
        s.Answer(A::Stand, true, A::Stand);
    }
    EXPECT_EQ(s.HandsPlayed(), DrillSession::WeakSpotsLength + 1);
    EXPECT_TRUE(s.ComingBack().empty());
}

TEST(WeakSpots, RightAnswersFadeAndTheFileKeepsThem)
{
    TempFolder folder;
    const std::string path = folder.Write("Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=100\n[Drill Weak Spots]\nP8v10=2\nH12v2=abc\nS18v9=999\n");
    CIniManager file(path);
    DrillWeakSpots weak;
    weak.Load(file);
    EXPECT_EQ(weak.Weight("P8v10"), 2);
    EXPECT_EQ(weak.Weight("H12v2"), 0);  // not a number: dropped
    EXPECT_EQ(weak.Weight("S18v9"), 0);  // out of range: dropped

    weak.Answered({8, 8, 10});
    weak.Answered({8, 8, 10});
    EXPECT_EQ(weak.Weight("P8v10"), 0);
    weak.Missed({10, 2, 2});
    weak.Save(file);

    CIniManager again(path);
    DrillWeakSpots reread;
    reread.Load(again);
    EXPECT_EQ(reread.Weight("H12v2"), DrillWeakSpots::MissWeight);
    EXPECT_EQ(reread.Weight("P8v10"), 0);
    EXPECT_EQ(again.GetSetting("Gambler", "CurrentBalance"), "100"); // the gambler's keys untouched
    EXPECT_EQ(again.GetSetting("Gambler", "Name"), "Ann");
}

} // namespace
