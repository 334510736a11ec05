#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <functional>
#include <string>

#include "core/cards/CardLibrary.h"
#include "core/table/FeltLayout.h"
#include "core/table/cTable.h"

// A million rounds dealt by the real table with do-nothing ports: the rank of
// each card of the deal (the player's two, the hole card, the up card) must
// come out as often as the shoe holds it. Pearson's chi-square over the 13
// ranks, against the 99.9 % points of the chi-square distribution.
namespace {

constexpr int kRounds = 1'000'000;
// The 0.999 quantiles of chi-square with 12 and 8 degrees of freedom (published tables).
constexpr double kChi12 = 32.909;
constexpr double kChi8 = 26.124;

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : gen_(seed) {}
    void Reseed() override {}
    float Next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_) * 0.99999f; }
private:
    std::mt19937 gen_;
};

using Counts = std::array<double, 14>;  // by rank 1 (Ace) .. 13 (King); 0 unused

int RankOf(const cCard& c) { return (c.Absolute() - 1) % 13 + 1; }

// The positions of a deal, in the order they are dealt.
enum Position { PlayerFirst, PlayerSecond, Hole, Up, Positions };
const char* const kNames[Positions] = {"player's first card", "player's second card", "hole card", "up card"};

struct Tally {
    std::array<Counts, Positions> seen{};
    std::array<Counts, Positions> expected{};
};

double ChiSquare(const Counts& seen, const Counts& expected, int& categories)
{
    double chi = 0;
    categories = 0;
    for (int r = 1; r <= 13; ++r) {
        if (expected[r] == 0) continue;
        ++categories;
        chi += (seen[r] - expected[r]) * (seen[r] - expected[r]) / expected[r];
    }
    return chi;
}

std::string Show(const Counts& seen, const Counts& expected)
{
    std::string s;
    char buf[64];
    for (int r = 1; r <= 13; ++r) {
        std::snprintf(buf, sizeof buf, " %d:%.0f/%.0f", r, seen[r], expected[r]);
        s += buf;
    }
    return s;
}

// Sees every card as the table deals it, with the shoe it came from.
class DealWatcher final : public CardLibrary {
public:
    DealWatcher(GameState& g, std::function<void(Position, int, const Counts&)> seen) : g_(g), seen_(std::move(seen)) {}
    int InitializeDeck(SurfaceId) override { return 1; }
    void SetCurrentBack(int) override {}
    void SetCardStatus(int, int) override {}
    void DrawCard(SurfaceId, int, int, int) override {}
    void DrawBack(SurfaceId, int, int, int) override {}
    void DealCard(SurfaceId, int card, int x, int y) override
    {
        Position at = Positions;
        if (x == FeltLayout::PlayerFirstCard.x && y == FeltLayout::PlayerFirstCard.y) at = PlayerFirst;
        else if (x == FeltLayout::PlayerSecondCard.x && y == FeltLayout::PlayerSecondCard.y) at = PlayerSecond;
        else if (x == FeltLayout::DealerHoleCard.x && y == FeltLayout::DealerHoleCard.y) at = Hole;
        else if (x == FeltLayout::DealerUpCard.x && y == FeltLayout::DealerUpCard.y) at = Up;
        if (at == Positions || !g_.OnTable.Deck) return;
        // The shoe the card came from: what is left, and the card itself.
        Counts shoe{};
        const cDeck& deck = *g_.OnTable.Deck;
        for (int i = 1; i <= deck.CardsRemaining(); ++i) shoe[RankOf(*deck.Item(i))] += 1;
        const int rank = (card - 1) % 13 + 1;
        shoe[rank] += 1;
        seen_(at, rank, shoe);
    }

private:
    GameState& g_;
    std::function<void(Position, int, const Counts&)> seen_;
};

// Plays the rounds, standing on everything; `expect` adds each card's
// expected share of every rank, given the shoe it was dealt from.
template <typename Expect>
Tally Play(GameState& g, Expect expect)
{
    Tally t;
    std::array<int, Positions> dealt{};
    DealWatcher watcher(g, [&](Position at, int rank, const Counts& shoe) {
        dealt[at] = rank;
        t.seen[at][rank] += 1;
        expect(at, shoe, dealt, t.expected[at]);
    });
    g.ports.Cards = &watcher;
    g.Options.TableMax = 1'000'000;
    cTable table(g, 1);
    table.NewGame();
    for (int round = 0; round < kRounds; ++round) {
        if (g.Money.TableBalance() < Currency::FromUnits(g.Options.TableMin) && g.Money.FeltBet().IsZero())
            table.NewGame();
        if (g.Money.FeltBet() > Currency::FromUnits(50)) table.FeltMouseUp(cTable::RightButton, 230, 230);
        if (g.Money.FeltBet().IsZero()) {
            // This test is about the deal, not the betting: a fresh bet of 10 each time the felt is bare.
            g.Round.BetPlaced = false;
            g.Money.CurrentBet = Currency::FromUnits(10);
            table.FeltMouseUp(cTable::LeftButton, 230, 230);
        }
        table.Action(PlayerAction::Hit);  // Hit/Deal deals the round
        while (g.Round.HandInPlay) table.Action(PlayerAction::Stand);
    }
    g.ports.Cards = nullptr;
    double n = 0;
    for (int r = 1; r <= 13; ++r) n += t.seen[Up][r];
    EXPECT_EQ(n, kRounds) << "every round dealt an up card";
    return t;
}

// The share of each rank in the shoe the card came from.
void FromTheShoe(const Counts& shoe, Counts& expected)
{
    double n = 0;
    for (int r = 1; r <= 13; ++r) n += shoe[r];
    for (int r = 1; r <= 13; ++r) expected[r] += shoe[r] / n;
}

void ExpectFits(const Tally& t, int from, int to)
{
    for (int k = from; k < to; ++k) {
        int categories = 0;
        const double chi = ChiSquare(t.seen[k], t.expected[k], categories);
        const double limit = categories == 13 ? kChi12 : categories == 9 ? kChi8 : 0;
        std::printf("%s: chi-square %.2f over %d ranks (limit %.3f)\n", kNames[k], chi, categories, limit);
        EXPECT_LT(chi, limit) << kNames[k] << Show(t.seen[k], t.expected[k]);
        // A rank the deal can't give never comes.
        for (int r = 1; r <= 13; ++r)
            if (t.expected[k][r] == 0) EXPECT_EQ(t.seen[k][r], 0) << kNames[k] << " rank " << r;
    }
}

TEST(DealFrequencySlow, EveryCardOfTheDealFollowsTheShoe)
{
    SeededRandom rng(20261213);
    GameState g;
    g.ports.Random = &rng;
    g.Options.NumDecks = 6;
    g.Options.ShufflePointText = "1/3 Cards Remaining";
    Counts flat{};
    Tally t = Play(g, [&](Position, const Counts& shoe, const std::array<int, Positions>&, Counts& e) { FromTheShoe(shoe, e); });
    ExpectFits(t, PlayerFirst, Positions);
    // Over many shoes every position also shows each rank once in 13: an up
    // card is an Ace 1 time in 13.
    for (int r = 1; r <= 13; ++r) flat[r] = kRounds / 13.0;
    for (int k = 0; k < Positions; ++k) {
        int categories = 0;
        const double chi = ChiSquare(t.seen[k], flat, categories);
        std::printf("%s against 1 in 13: chi-square %.2f\n", kNames[k], chi);
        EXPECT_LT(chi, kChi12) << kNames[k] << Show(t.seen[k], flat);
    }
}

// Practice Tough Hands: half the hands are soft (an Ace and a 2 to 8, each a
// seventh) and half a pair of Ace to 9 (each a ninth). So the player's first
// card is an Ace 1/2 + 1/18 and each of 2 to 9 1/18; the second is an Ace or
// a 9 1/18 and each of 2 to 8 1/14 + 1/18; a pair's second card is its
// first's rank. The dealer's cards come from the shoe the practice hand left,
// as any card does. A fresh shoe every round, so every card the practice
// hands ask for is there.
TEST(DealFrequencySlow, PracticeHandsFollowTheirOwnShare)
{
    SeededRandom rng(777);
    GameState g;
    g.ports.Random = &rng;
    g.Options.NumDecks = 1;
    g.Options.ShufflePointText = "After Every Round";
    g.Options.ToughHands = 1;
    double unpaired = 0;
    Tally t = Play(g, [&](Position at, const Counts& shoe, const std::array<int, Positions>& dealt, Counts& e) {
        if (at == PlayerFirst) {
            e[1] += 0.5 + 1.0 / 18;
            for (int r = 2; r <= 9; ++r) e[r] += 1.0 / 18;
        } else if (at == PlayerSecond) {
            e[1] += 1.0 / 18;
            for (int r = 2; r <= 8; ++r) e[r] += 1.0 / 14 + 1.0 / 18;
            e[9] += 1.0 / 18;
            if (dealt[PlayerFirst] != 1 && dealt[PlayerSecond] != dealt[PlayerFirst]) unpaired += 1;
        } else {
            FromTheShoe(shoe, e);
        }
    });
    ExpectFits(t, PlayerFirst, Positions);
    EXPECT_EQ(unpaired, 0) << "a first card of 2 to 9 is always one of a pair";
}

// Practice hands from a six-deck shoe dealt down to a third: the practice
// hands drain the shoe of Aces and low cards, and the dealer's cards still
// come as often as the shoe left holds each rank.
TEST(DealFrequencySlow, PracticeHandsLeaveTheDealerTheShoe)
{
    SeededRandom rng(4242);
    GameState g;
    g.ports.Random = &rng;
    g.Options.NumDecks = 6;
    g.Options.ShufflePointText = "1/3 Cards Remaining";
    g.Options.ToughHands = 1;
    Tally t = Play(g, [&](Position at, const Counts& shoe, const std::array<int, Positions>&, Counts& e) {
        if (at == Hole || at == Up) FromTheShoe(shoe, e);
    });
    ExpectFits(t, Hole, Positions);
}

} // namespace
