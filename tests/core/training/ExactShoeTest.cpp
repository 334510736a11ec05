#include "support/CommonHouseRules.h"
#include <gtest/gtest.h>

#include <atomic>

#include "core/training/ExactPublishedGame.h"
#include "core/training/ExactReferee.h"
#include "core/training/exact/ExactEngine.h"
#include "core/training/exact/ExactShoe.h"

// The edge of the next round for the cards left in the shoe, best play for that composition.

namespace {

using exact::ShoeCounts;

HouseRules Common(int decks) { return CommonNoSurrender(decks); }

// Double any two cards and after splits, late surrender, resplit any pair, Aces too, to four hands.
HouseRules Liberal(bool h17)
{
    HouseRules r = Common(6);
    r.HitSoft17 = h17;
    r.Surrender = true;
    r.ResplitAces = true;
    return r;
}

double Edge(const HouseRules& r, const ShoeCounts& shoe)
{
    const std::optional<double> edge = exact::NextRoundEdge(r, shoe);
    EXPECT_TRUE(edge.has_value());
    return edge.value_or(0);
}

TEST(ExactShoe, TheFullShoesFigureIsTheRulesEdge)
{
    HouseRules twoDecks = Common(2);
    twoDecks.HitSoft17 = true;
    twoDecks.Surrender = true;
    twoDecks.DoubleAfterSplit = false;
    for (const HouseRules& r : {Common(6), twoDecks}) {
        const double edge = Edge(r, exact::FullShoeOf(r.NumDecks));
        EXPECT_NEAR(edge, exact::ComputeExact(r).EdgeCompositionDependent, 1e-12) << r.NumDecks << " decks";
    }
    // The published figure's game lets no hand split Aces again (ExactPublishedGame.h).
    EXPECT_NEAR(Edge(Common(6), exact::FullShoeOf(6)) + exact_test::FirstHandAceResplitWorth(Common(6)), 0.4029, 0.00005);
}

// Effects of removal of one card from six decks, by the composition-dependent combinatorial
// analyzer of bjstrat.net, in "Ask the Wizard #294", wizardofodds.com (the fall of the house edge,
// per cent; the table prints the row for 2 twice, 0.069/0.071 and 0.070/0.072: these are the
// second): dealer stands / hits soft 17, double after split, late surrender, resplit any pair,
// Aces too, to four hands.
struct Removal {
    int value;
    double stand, hit;
};
const Removal kPublishedRemovals[] = {
    {2, 0.070, 0.072}, {3, 0.084, 0.089}, {4, 0.114, 0.122}, {5, 0.146, 0.148}, {6, 0.079, 0.085},
    {7, 0.041, 0.038}, {8, -0.010, -0.012}, {9, -0.041, -0.046}, {10, -0.092, -0.098}, {1, -0.101, -0.091},
};

TEST(ExactShoe, OneCardOutOfSixDecksAsPublished)
{
    for (const bool h17 : {false, true}) {
        const HouseRules r = Liberal(h17);
        auto ways = std::make_shared<const exact::DealerWays>(r);
        const double full = *exact::NextRoundEdge(r, exact::FullShoeOf(6), nullptr, ways);
        for (const Removal& m : kPublishedRemovals) {
            ShoeCounts shoe = exact::FullShoeOf(6);
            --shoe[m.value];
            const double edge = *exact::NextRoundEdge(r, shoe, nullptr, ways);
            EXPECT_NEAR(full - edge, h17 ? m.hit : m.stand, 0.0006) << "a " << m.value << " out, " << (h17 ? "H17" : "S17");
        }
    }
}

// One each of 2 to 6 out: the house edge falls by about the sum of their published effects.
TEST(ExactShoe, FiveSmallCardsOutRaiseThePlayersEdge)
{
    const HouseRules r = Liberal(false);
    ShoeCounts shoe = exact::FullShoeOf(6);
    double published = 0;
    for (int v = 2; v <= 6; ++v) {
        --shoe[v];
        published += kPublishedRemovals[v - 2].stand;
    }
    const double full = Edge(r, exact::FullShoeOf(6));
    const double less = Edge(r, shoe);
    EXPECT_LT(less, full);
    EXPECT_NEAR(full - less, published, 0.01);
}

// ---- small shoes, against the referee that deals every card

// The value of a round, per unit bet, off a small shoe: each two-card hand played by its best
// value (a blackjack paid at once; splitting by the referee's deal of every card).
double RefereeRound(const HouseRules& r, const exact_test::Shoe& start)
{
    const int n = exact_test::Size(start);
    double value = 0;
    for (int up = 1; up <= 10; ++up) {
        if (start[up] == 0) continue;
        exact_test::Referee ref{r, start, up};
        exact_test::Shoe s = start;
        --s[up];
        for (int a = 1; a <= 10; ++a)
            for (int b = a; b <= 10; ++b) {
                const double p = double(start[up]) / n * double(s[a]) / (n - 1) * double(s[b] - (a == b)) / (n - 2) *
                                 (a == b ? 1 : 2);
                if (p <= 0) continue;
                exact_test::Shoe left = s;
                --left[a];
                --left[b];
                const double mass = ref.noBlackJack(left);
                const bool blackJack = a == 1 && b == 10;
                double v = (1 - mass) * (blackJack ? 0.0 : -1.0);
                if (blackJack) {
                    v += mass * 1.5;
                } else {
                    const auto& u = ref.unsplitValues({a, b});
                    double best = std::max(u.stand, u.hit);
                    if (ref.mayDouble({a, b}, false)) best = std::max(best, u.dbl);
                    if (a == b) best = std::max(best, mass * ref.Split(a));
                    if (r.Surrender) best = std::max(best, -0.5 * mass);
                    v += best;
                }
                value += p * v;
            }
    }
    return value;
}

TEST(ExactShoe, SmallShoesAgreeWithEveryDealPlayedOut)
{
    struct Case {
        const char* name;
        exact_test::Shoe shoe;
        void (*rules)(HouseRules&);
    };
    const auto make = [](std::initializer_list<std::pair<int, int>> counts) {
        exact_test::Shoe s{};
        for (auto [v, n] : counts) s[v] = n;
        return s;
    };
    const Case cases[] = {
        {"peek under Ace and ten, one split", make({{1, 3}, {2, 2}, {5, 3}, {8, 3}, {9, 2}, {10, 12}}),
         [](HouseRules& r) { r.NumSplits = 1; }},
        {"H17, late surrender, peek under Ace only", make({{1, 2}, {3, 3}, {6, 3}, {7, 2}, {10, 13}}),
         [](HouseRules& r) { r.NumSplits = 1; r.HitSoft17 = true; r.Surrender = true; r.DealerPeeks = HouseRules::Peek::UnderAce; }},
        {"no hole card, three hands, no double after split", make({{1, 2}, {4, 3}, {8, 3}, {10, 14}}),
         [](HouseRules& r) { r.NumSplits = 2; r.DealerNoHoleCard = true; r.DoubleAfterSplit = false; }},
    };
    for (const Case& c : cases) {
        HouseRules r = Common(1);
        c.rules(r);
        ShoeCounts shoe{};
        for (int v = 1; v <= 10; ++v) shoe[v] = c.shoe[v];
        EXPECT_NEAR(Edge(r, shoe), -100.0 * RefereeRound(r, c.shoe), 1e-10) << c.name;
    }
}

// ---- hand values and the dealer off any shoe

TEST(ExactShoe, HandValuesAreThoseOfTheHandOffTheShoe)
{
    const HouseRules r = Liberal(false);
    ShoeCounts shoe = exact::FullShoeOf(6);
    shoe[10] -= 20;
    shoe[5] -= 6;
    exact::ShoeValues values(r, shoe);
    const struct {
        std::vector<int> cards;
        int up;
        bool afterSplit;
    } hands[] = {{{10, 6}, 10, false}, {{8, 8}, 1, false}, {{2, 3, 4}, 7, false}, {{9, 2}, 10, true}};
    for (const auto& h : hands) {
        const exact::HandValues want = exact::EvaluateHandFrom(r, shoe, h.cards, h.up, h.afterSplit);
        for (int repeat = 0; repeat < 2; ++repeat) {
            const exact::HandValues got = values.Hand(h.cards, h.up, h.afterSplit);
            for (int a = 0; a < exact::ActionCount; ++a) {
                EXPECT_EQ(got.Allowed[a], want.Allowed[a]);
                EXPECT_NEAR(got.Ev[a], want.Ev[a], 1e-13) << "action " << a << ", up " << h.up;
            }
        }
    }
    // A hand the shoe cannot hold has no values.
    ShoeCounts noTens = shoe;
    noTens[10] = 0;
    exact::ShoeValues none(r, noTens);
    const exact::HandValues missing = none.Hand({10, 6}, 5);
    for (bool allowed : missing.Allowed) EXPECT_FALSE(allowed);
}

TEST(ExactShoe, DealerOddsAreThoseOfTheShoe)
{
    const HouseRules r = Common(1);
    ShoeCounts shoe = exact::FullShoeOf(1);
    shoe[10] -= 5;
    shoe[4] -= 3;
    exact::ShoeValues values(r, shoe);
    for (int up = 1; up <= 10; ++up) {
        ShoeCounts less = shoe;
        --less[up];
        const std::array<double, 7> want = exact::DealerOutcomes(r, less, up);
        const std::array<double, 7> got = values.Dealer(up);
        double sum = 0;
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(got[i], want[i], 1e-14) << "up " << up << ", outcome " << i;
            sum += got[i];
        }
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
}

TEST(ExactShoe, ACancelGivesNothingAndLosesNothing)
{
    const HouseRules r = Common(6);
    std::atomic<bool> cancel{true};
    exact::ShoeValues values(r, exact::FullShoeOf(6));
    EXPECT_FALSE(values.Edge(&cancel).has_value());
    EXPECT_FALSE(exact::NextRoundEdge(r, exact::FullShoeOf(6), &cancel).has_value());
    cancel = false;
    const std::optional<double> edge = values.Edge(&cancel, 2);
    ASSERT_TRUE(edge.has_value());
    EXPECT_NEAR(*edge, exact::ComputeExact(r).EdgeCompositionDependent, 1e-12);
}

}  // namespace
