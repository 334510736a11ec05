#include "core/training/exact/IndexPlays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <tuple>

#include "core/cards/DecksRemaining.h"
#include "core/rules/HandClass.h"
#include "core/training/exact/ExactCompute.h"
#include "core/training/exact/ExactRules.h"
#include "core/training/exact/ExactShoe.h"

namespace exact {

using namespace detail;

namespace {

// True counts kept apart: a little beyond the range, so the ends of the range have neighbours.
constexpr int kLowTc = -12, kHighTc = 12, kBuckets = kHighTc - kLowTc + 1;
constexpr int BucketOf(int tc) { return tc - kLowTc; }

// Rounds are dealt from the first three quarters of the shoe, every depth alike.
constexpr double kDealtAtMost = 0.75;
// The depths valued (share of the shoe dealt before the round) and the true counts before the
// round of the shoes valued at each; values in between are read off straight lines.
constexpr double kDepths[] = {0.10, 0.40, 0.70};
constexpr int kDepthCount = static_cast<int>(std::size(kDepths));
constexpr int kGridLow = -14, kGridStep = 2, kGridCount = 15;

using Evs = std::array<double, ActionCount>;
// A shoe by value in cards that need not be whole: what a count predicts.
using Shoe = std::array<double, 11>;

bool Allowed(double ev) { return ev > kNotAllowed / 2; }

Action ActionOf(sim::Play p)
{
    switch (p) {
    case sim::Play::Hit: return Hit;
    case sim::Play::Stand: return Stand;
    case sim::Play::DoubleHit:
    case sim::Play::DoubleStand: return Double;
    case sim::Play::SplitHit:
    case sim::Play::SplitStand: return Split;
    case sim::Play::SurrenderHit:
    case sim::Play::SurrenderStand:
    case sim::Play::SurrenderSplit: return Surrender;
    }
    return Stand;
}

bool SecondIsHit(sim::Play p)
{
    return p == sim::Play::DoubleHit || p == sim::Play::SplitHit || p == sim::Play::SurrenderHit;
}

// The play of an action, its second choice the better of hit and stand.
sim::Play PlayOf(Action a, const Evs& ev)
{
    const bool hit = ev[Hit] > ev[Stand];
    switch (a) {
    case Hit: return sim::Play::Hit;
    case Stand: return sim::Play::Stand;
    case Double: return hit ? sim::Play::DoubleHit : sim::Play::DoubleStand;
    case Split: return hit ? sim::Play::SplitHit : sim::Play::SplitStand;
    case Surrender: return hit ? sim::Play::SurrenderHit : sim::Play::SurrenderStand;
    default: return sim::Play::Stand;
    }
}

// A play's first action, or its second when the rules refuse the first for a two-card hand.
Action Resolved(sim::Play p, const Evs& ev)
{
    const Action first = ActionOf(p);
    if (Allowed(ev[first])) return first;
    return SecondIsHit(p) ? Hit : Stand;
}

// The chance that the dealer shows no checked blackjack with the player's two cards and the up
// card out of a shoe that held them.
double NoCheckedBlackJack(const HouseRules& r, const Shoe& s, int a, int b, int up)
{
    if (!rules::DealerPeeks(r, up)) return 1;
    double total = -3;
    for (int v = 1; v <= 10; ++v) total += s[v];
    const int other = up == 1 ? 10 : 1;
    const double n = s[other] - (a == other) - (b == other);
    return total > 0 ? 1 - std::max(n, 0.0) / total : 1;
}

// Insurance per unit of its bet for two cards against an Ace off a shoe that held the three.
double InsuranceOff(const Shoe& s, int a, int b)
{
    double total = -3;
    for (int v = 1; v <= 10; ++v) total += s[v];
    const double tens = std::max(0.0, s[10] - (a == 10) - (b == 10));
    return total > 0 ? 3 * tens / total - 1 : -1;
}

double NormalBelow(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// A hand's values off one shoe valued: the true count the table shows when the player decides
// (unrounded), how often the hand comes to a decision there, its values.
struct Point {
    double tc = 0;
    double chance = 0;
    Evs ev{};
};

// The values at a true count off the straight line through the shoes around it (the nearest two
// beyond the ends).
Point Between(const std::vector<Point>& points, double tc)
{
    if (points.size() == 1) return points[0];
    std::size_t i = 1;
    while (i + 1 < points.size() && points[i].tc < tc) ++i;
    const Point& lo = points[i - 1];
    const Point& hi = points[i];
    const double f = hi.tc > lo.tc ? (tc - lo.tc) / (hi.tc - lo.tc) : 0.5;
    Point p;
    p.tc = tc;
    p.chance = std::max(0.0, lo.chance + f * (hi.chance - lo.chance));
    for (int a = 0; a < ActionCount; ++a)
        p.ev[a] = Allowed(lo.ev[a]) && Allowed(hi.ev[a]) ? lo.ev[a] + f * (hi.ev[a] - lo.ev[a]) : kNotAllowed;
    return p;
}

// The player's two cards and the up card: one hand of a cell, or a hand offered insurance.
struct Hand {
    int a = 0, b = 0, up = 0;
    int cell = -1;       // -1: insurance
    int group = 0;       // hands whose three cards count alike
    double chance = 0;   // of these cards off the full shoe (at any depth alike)
};

struct Cell {
    StrategyTable table = StrategyTable::Hard;
    int row = 0, up = 0;
    std::vector<int> hands;
    sim::Play basic = sim::Play::Hit;
};

// Hands whose three cards have the same count values: the cards dealt before them are drawn from
// the same shoe of counts, so the table's true count falls alike for them.
struct Group {
    int tags = 0;                  // the count of the three cards
    double mean = 0, spread = 0;   // of one card's count value off the shoe less the three
    // Per depth valued and bucket: the chance per round that the table shows that true count at
    // a depth near this one, and the mean of the unrounded true counts it shows then.
    std::array<std::array<double, kBuckets>, kDepthCount> weight{};
    std::array<std::array<double, kBuckets>, kDepthCount> meanTc{};
};

class Solver {
public:
    Solver(const HouseRules& rules, const CountingValues& values, const IndexOptions& options)
        : r_(rules), values_(values), options_(options)
    {
        r_.NumDecks = std::clamp(r_.NumDecks, 1, 8);
        // The values and the tables answer to the up card alone; a hole card dealt face up is
        // valued as unseen.
        r_.HoleCardFaceUp = false;
        full_ = FullShoeOf(r_.NumDecks);
        cards_ = 52 * r_.NumDecks;
        hole_ = r_.DealerNoHoleCard ? 0 : 1;
        for (int v = 1; v <= 10; ++v) tag_[v] = values.Values[static_cast<std::size_t>(v)];
        for (int v = 1; v <= 10; ++v) mean_ += double(full_[v]) / cards_ * tag_[v];
        for (int v = 1; v <= 10; ++v) spread_ += double(full_[v]) / cards_ * (tag_[v] - mean_) * (tag_[v] - mean_);
        for (int k = 0; k < kDepthCount; ++k) dealt_[k] = static_cast<int>(std::lround(kDepths[k] * cards_));
    }

    std::optional<IndexPlays> Run();

private:
    bool Cancelled() const { return IsCancelled(options_.Cancel); }
    void Report(double fraction);
    void BuildHands(const sim::Strategy& basic);
    void Weigh();
    Shoe ShoeBefore(const Hand* hand, int dealt, double running) const;
    ShoeCounts Whole(const Shoe& shoe) const;
    double DecksAt(int k) const { return DecksRemaining(cards_ - dealt_[k] - 3 - hole_); }
    bool Value();
    // Each hand's values and chance at a bucket's mean true count, weighed over the depths.
    void Gather(const std::vector<int>& hands, int bucket, Evs& ev, double& frequency) const;
    void Decide(IndexPlays& out);
    void DecideInsurance(IndexPlays& out);

    HouseRules r_;
    CountingValues values_;
    IndexOptions options_;
    ShoeCounts full_{};
    int cards_ = 0, hole_ = 1;
    std::array<int, 11> tag_{};
    double mean_ = 0, spread_ = 0;  // of one card's count value off the full shoe
    std::array<int, kDepthCount> dealt_{};

    std::vector<Cell> cells_;
    std::vector<Hand> hands_;
    std::vector<int> insurance_;  // the hands offered insurance
    std::vector<Group> groups_;

    // Per hand and depth valued: its values off the shoes of that depth, by true count.
    std::vector<std::array<std::vector<Point>, kDepthCount>> points_;

    double progress_ = 0;
    std::mutex progressLock_;
};

void Solver::Report(double fraction)
{
    if (!options_.Progress) return;
    std::lock_guard<std::mutex> lock(progressLock_);
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction <= progress_) return;
    progress_ = fraction;
    options_.Progress(fraction);
}

void Solver::BuildHands(const sim::Strategy& basic)
{
    std::map<std::array<int, 3>, int> groupOf;
    auto addHand = [&](int a, int b, int up, int cell) {
        Hand h;
        h.a = a;
        h.b = b;
        h.up = up;
        h.cell = cell;
        std::array<int, 3> tags{tag_[a], tag_[b], tag_[up]};
        std::sort(tags.begin(), tags.end());
        auto [it, added] = groupOf.insert({tags, static_cast<int>(groups_.size())});
        if (added) {
            Group g;
            g.tags = tags[0] + tags[1] + tags[2];
            double sum = 0, squares = 0;
            for (int v = 1; v <= 10; ++v) sum += double(full_[v]) * tag_[v];
            sum -= g.tags;
            g.mean = sum / (cards_ - 3);
            for (int v = 1; v <= 10; ++v) squares += double(full_[v]) * (tag_[v] - g.mean) * (tag_[v] - g.mean);
            for (int t : tags) squares -= (t - g.mean) * (t - g.mean);
            g.spread = squares / (cards_ - 3);
            groups_.push_back(g);
        }
        h.group = it->second;
        ShoeCounts s = full_;
        const int total = cards_;
        double p = double(s[a]--) / total;
        p *= double(s[b]--) / (total - 1);
        p *= double(s[up]) / (total - 2);
        h.chance = a != b ? 2 * p : p;
        hands_.push_back(h);
        return static_cast<int>(hands_.size()) - 1;
    };
    auto addCell = [&](StrategyTable table, int row, int up, const std::vector<std::pair<int, int>>& cards) {
        Cell c;
        c.table = table;
        c.row = row;
        c.up = up;
        // The play check hits a hard 8 without looking it up.
        c.basic = table == StrategyTable::Hard && row == 10 ? sim::Play::Hit
                                                            : basic.At(table, CellNumber(row, UpCardColumn(up)));
        for (auto [a, b] : cards) c.hands.push_back(addHand(a, b, up, static_cast<int>(cells_.size())));
        cells_.push_back(std::move(c));
    };
    // Up cards in the order of the table's columns: 2 .. 10, Ace.
    for (int column = 1; column <= 10; ++column) {
        const int up = column == 10 ? 1 : column + 1;
        for (int total = 17; total >= 8; --total) {
            std::vector<std::pair<int, int>> cards;
            for (int a = 2; a < total - a; ++a)
                if (total - a <= 10) cards.push_back({a, total - a});
            addCell(StrategyTable::Hard, total == 8 ? 10 : HardRow(total), up, cards);
        }
        for (int soft = 20; soft >= 13; --soft) addCell(StrategyTable::Soft, SoftRow(soft), up, {{1, soft - 11}});
        for (int v : {1, 10, 9, 8, 7, 6, 5, 4, 3, 2}) addCell(StrategyTable::Pair, PairRow(v), up, {{v, v}});
    }
    if (!r_.DealerNoHoleCard)
        for (int a = 1; a <= 10; ++a)
            for (int b = a; b <= 10; ++b) insurance_.push_back(addHand(a, b, 1, -1));
}

// How often the table shows each true count at each depth: the running count when the player
// decides is the start count, the count of the three cards in view and that of the cards dealt
// before, which are drawn from the shoe less those three (near normal); the table divides it by
// its estimate of the decks left and rounds. Each depth's share goes to the two depths valued
// around it (straight in one over the cards left, as values go), or to the nearest.
void Solver::Weigh()
{
    const int deepest = static_cast<int>(std::floor(cards_ * kDealtAtMost));
    const double depths = deepest + 1;
    for (Group& g : groups_)
        for (int dealt = 0; dealt <= deepest; ++dealt) {
            const double decks = DecksRemaining(cards_ - dealt - 3 - hole_);
            const double mean = values_.StartCount + g.tags + dealt * g.mean;
            const double sd = std::sqrt(std::max(1e-9, dealt * double(cards_ - 3 - dealt) / (cards_ - 4) * g.spread));
            std::array<double, kDepthCount> share{};
            const double u = 1.0 / (cards_ - dealt);
            auto uOf = [&](int k) { return 1.0 / (cards_ - dealt_[k]); };
            if (u <= uOf(0)) share[0] = 1;
            else if (u >= uOf(kDepthCount - 1)) share[kDepthCount - 1] = 1;
            else
                for (int k = 0; k + 1 < kDepthCount; ++k)
                    if (u >= uOf(k) && u <= uOf(k + 1)) {
                        share[k + 1] = (u - uOf(k)) / (uOf(k + 1) - uOf(k));
                        share[k] = 1 - share[k + 1];
                        break;
                    }
            const long lo = std::lround(std::floor(mean - 8 * sd)), hi = std::lround(std::ceil(mean + 8 * sd));
            for (long running = lo; running <= hi; ++running) {
                const double p = NormalBelow((running + 0.5 - mean) / sd) - NormalBelow((running - 0.5 - mean) / sd);
                const long tc = TrueCountRounded(static_cast<int>(running), decks);
                if (p <= 0 || tc < kLowTc || tc > kHighTc) continue;
                const std::size_t b = static_cast<std::size_t>(BucketOf(static_cast<int>(tc)));
                for (int k = 0; k < kDepthCount; ++k) {
                    if (share[k] <= 0) continue;
                    g.weight[k][b] += share[k] * p / depths;
                    g.meanTc[k][b] += share[k] * p / depths * (running / decks);
                }
            }
        }
    for (Group& g : groups_)
        for (int b = 0; b < kBuckets; ++b) {
            for (int k = 0; k < kDepthCount; ++k)
                g.meanTc[k][b] = g.weight[k][b] > 0 ? g.meanTc[k][b] / g.weight[k][b] : b + kLowTc;
            // A depth that holds next to none of a bucket's rounds is left out of it.
            double all = 0, kept = 0;
            for (int k = 0; k < kDepthCount; ++k) all += g.weight[k][b];
            for (int k = 0; k < kDepthCount; ++k) {
                if (g.weight[k][b] < 1e-3 * all) g.weight[k][b] = 0;
                kept += g.weight[k][b];
            }
            for (int k = 0; k < kDepthCount; ++k)
                if (kept > 0) g.weight[k][b] *= all / kept;
        }
}

// The shoe before the round expected when `dealt` cards are out and the running count before the
// round is `running`: the cards out by value as the count predicts them (each value's number
// regressed on the count). With a hand, the cards out were drawn from the shoe less its three
// cards, which the shoe still holds.
Shoe Solver::ShoeBefore(const Hand* hand, int dealt, double running) const
{
    Shoe pool{};
    for (int v = 1; v <= 10; ++v) pool[v] = full_[v];
    double mean = mean_, spread = spread_, size = cards_;
    if (hand) {
        pool[hand->a] -= 1;
        pool[hand->b] -= 1;
        pool[hand->up] -= 1;
        const Group& g = groups_[static_cast<std::size_t>(hand->group)];
        mean = g.mean;
        spread = g.spread;
        size -= 3;
    }
    const double excess = running - values_.StartCount - dealt * mean;
    Shoe shoe{};
    for (int v = 1; v <= 10; ++v) {
        const double p = pool[v] / size;
        const double out = std::clamp(dealt * p + excess * p * (tag_[v] - mean) / spread, 0.0, pool[v]);
        shoe[v] = full_[v] - out;
    }
    return shoe;
}

// The nearest shoe of whole cards of the same size: the largest remainders rounded up.
ShoeCounts Solver::Whole(const Shoe& shoe) const
{
    ShoeCounts whole{};
    double size = 0;
    int sum = 0;
    for (int v = 1; v <= 10; ++v) {
        size += shoe[v];
        sum += whole[v] = static_cast<int>(std::floor(shoe[v]));
    }
    const int target = static_cast<int>(std::lround(size));
    while (sum != target) {
        const bool add = sum < target;
        int best = 0;
        double bestScore = -1e9;
        for (int v = 1; v <= 10; ++v) {
            const bool room = add ? whole[v] < full_[v] : whole[v] > 0;
            const double score = add ? shoe[v] - whole[v] : whole[v] - shoe[v];
            if (room && score > bestScore + 1e-12) bestScore = score, best = v;
        }
        if (best == 0) break;
        whole[best] += add ? 1 : -1;
        sum += add ? 1 : -1;
    }
    return whole;
}

// Every hand valued off the shoes of each depth and true count. A count predicts cards in parts,
// the engine values whole cards, and parts of a card move values as much as the count does: each
// hand is valued off the nearest whole shoe, then moved by what one card of each value is worth
// to it (worked out at the depth's neutral shoe) times the difference from its own expected shoe.
bool Solver::Value()
{
    // The true counts before the round that the buckets read at each depth, with room for the
    // cards in view.
    int widest = 0;
    for (const Group& g : groups_) widest = std::max(widest, std::abs(g.tags));
    std::array<std::array<bool, kGridCount>, kDepthCount> used{};
    for (int k = 0; k < kDepthCount; ++k) {
        double lo = 1e9, hi = -1e9;
        for (const Group& g : groups_)
            for (int b = 0; b < kBuckets; ++b)
                if (g.weight[k][b] > 0 || k == kDepthCount - 1) {
                    lo = std::min(lo, g.meanTc[k][b]);
                    hi = std::max(hi, g.meanTc[k][b]);
                }
        lo -= widest / DecksAt(k) + kGridStep;
        hi += widest / DecksAt(k) + kGridStep;
        for (int g = 0; g < kGridCount; ++g) {
            const double tc = kGridLow + kGridStep * g;
            used[k][g] = tc >= lo && tc <= hi;
        }
    }

    // The shoes valued: each depth's grid, then its neutral shoe and that shoe less one card of
    // each value.
    std::vector<ShoeCounts> slots;
    std::array<std::array<int, kGridCount>, kDepthCount> gridSlot{};
    std::array<std::array<int, 11>, kDepthCount> neutralSlot{};
    auto runningAt = [&](int k, int g) { return (kGridLow + kGridStep * g) * (cards_ - dealt_[k]) / 52.0; };
    for (int k = 0; k < kDepthCount; ++k) {
        for (int g = 0; g < kGridCount; ++g) {
            gridSlot[k][g] = -1;
            if (!used[k][g]) continue;
            gridSlot[k][g] = static_cast<int>(slots.size());
            slots.push_back(Whole(ShoeBefore(nullptr, dealt_[k], runningAt(k, g))));
        }
        const ShoeCounts neutral = Whole(ShoeBefore(nullptr, dealt_[k], values_.StartCount + dealt_[k] * mean_));
        for (int v = 0; v <= 10; ++v) {
            ShoeCounts less = neutral;
            if (v > 0) --less[v];
            neutralSlot[k][v] = static_cast<int>(slots.size());
            slots.push_back(less);
        }
    }
    std::vector<std::vector<int>> byUp(11);
    for (std::size_t h = 0; h < hands_.size(); ++h)
        if (hands_[h].cell >= 0) byUp[static_cast<std::size_t>(hands_[h].up)].push_back(static_cast<int>(h));
    struct Job {
        int slot = 0, up = 0, cost = 0;
    };
    std::vector<Job> jobs;
    double total = 0;
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (int up = 1; up <= 10; ++up) {
            Job job{static_cast<int>(i), up, 2};
            for (int h : byUp[static_cast<std::size_t>(up)]) job.cost += hands_[static_cast<std::size_t>(h)].a == hands_[static_cast<std::size_t>(h)].b ? 4 : 1;
            total += job.cost;
            jobs.push_back(job);
        }
    std::vector<std::vector<Evs>> evs(slots.size(), std::vector<Evs>(hands_.size()));
    std::vector<int> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    // The dearest first, so the threads end together.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return jobs[static_cast<std::size_t>(x)].cost > jobs[static_cast<std::size_t>(y)].cost; });
    const auto ways = std::make_shared<const DealerWays>(r_);
    std::atomic<long> done{0};
    RunParallel(std::max(1, options_.Threads), order, [&](int i) {
        const Job& job = jobs[static_cast<std::size_t>(i)];
        ShoeValues values(r_, slots[static_cast<std::size_t>(job.slot)], ways);
        for (int h : byUp[static_cast<std::size_t>(job.up)]) {
            if (Cancelled()) return;
            const Hand& hand = hands_[static_cast<std::size_t>(h)];
            const HandValues hv = values.Hand({hand.a, hand.b}, hand.up);
            Evs ev = hv.Ev;
            for (int a = 0; a < ActionCount; ++a)
                if (!hv.Allowed[a]) ev[a] = kNotAllowed;
            // The soft and pair tables hold no surrender.
            if (cells_[static_cast<std::size_t>(hand.cell)].table != StrategyTable::Hard) ev[Surrender] = kNotAllowed;
            evs[static_cast<std::size_t>(job.slot)][static_cast<std::size_t>(h)] = ev;
        }
        const long now = done.fetch_add(job.cost) + job.cost;
        Report(0.1 + 0.9 * now / total);
    }, options_.Cancel);
    if (Cancelled()) return false;

    points_.assign(hands_.size(), {});
    for (std::size_t h = 0; h < hands_.size(); ++h) {
        const Hand& hand = hands_[h];
        for (int k = 0; k < kDepthCount; ++k) {
            std::vector<Point>& points = points_[h][k];
            for (int g = 0; g < kGridCount; ++g) {
                if (gridSlot[k][g] < 0) continue;
                const Shoe shoe = ShoeBefore(&hand, dealt_[k], runningAt(k, g));
                double running = values_.StartCount;
                for (int v = 1; v <= 10; ++v) running += (full_[v] - shoe[v]) * tag_[v];
                Point p;
                p.tc = (running + groups_[static_cast<std::size_t>(hand.group)].tags) / DecksAt(k);
                p.ev.fill(kNotAllowed);
                if (hand.cell < 0) {
                    p.chance = hand.chance;
                    p.ev[0] = InsuranceOff(shoe, hand.a, hand.b);
                } else {
                    p.chance = hand.chance * NoCheckedBlackJack(r_, shoe, hand.a, hand.b, hand.up);
                    const ShoeCounts& whole = slots[static_cast<std::size_t>(gridSlot[k][g])];
                    const Evs& neutral = evs[static_cast<std::size_t>(neutralSlot[k][0])][h];
                    p.ev = evs[static_cast<std::size_t>(gridSlot[k][g])][h];
                    // A whole shoe without the hand's cards values nothing (a stand is always open).
                    if (!Allowed(p.ev[Stand])) continue;
                    for (int a = 0; a < ActionCount; ++a) {
                        if (!Allowed(p.ev[a]) || !Allowed(neutral[a])) continue;
                        for (int v = 1; v <= 10; ++v) {
                            const double less = evs[static_cast<std::size_t>(neutralSlot[k][v])][h][a];
                            if (Allowed(less)) p.ev[a] += (neutral[a] - less) * (shoe[v] - whole[v]);
                        }
                    }
                }
                points.push_back(p);
            }
            std::stable_sort(points.begin(), points.end(), [](const Point& x, const Point& y) { return x.tc < y.tc; });
        }
    }
    return true;
}

void Solver::Gather(const std::vector<int>& hands, int bucket, Evs& ev, double& frequency) const
{
    const std::size_t b = static_cast<std::size_t>(bucket);
    Evs sum{}, open{};
    double weight = 0;
    frequency = 0;
    // A true count the table never shows is read off the deepest shoes.
    for (int pass = 0; pass < 2 && weight <= 0; ++pass)
        for (int h : hands) {
            const Hand& hand = hands_[static_cast<std::size_t>(h)];
            const Group& g = groups_[static_cast<std::size_t>(hand.group)];
            for (int k = 0; k < kDepthCount; ++k) {
                const double w = pass == 0 ? g.weight[k][b] : k == kDepthCount - 1 ? 1 : 0;
                const std::vector<Point>& points = points_[static_cast<std::size_t>(h)][k];
                if (w <= 0 || points.empty()) continue;
                const Point p = Between(points, pass == 0 ? g.meanTc[k][b] : bucket + kLowTc);
                const double c = w * p.chance;
                if (c <= 0) continue;
                weight += c;
                if (pass == 0) frequency += c;
                for (int a = 0; a < ActionCount; ++a)
                    if (Allowed(p.ev[a])) sum[a] += c * p.ev[a], open[a] += c;
            }
        }
    // An action counts where the rules allow it for every hand of the cell.
    for (int a = 0; a < ActionCount; ++a) ev[a] = weight > 0 && open[a] >= weight * (1 - 1e-9) ? sum[a] / open[a] : kNotAllowed;
}

// One stretch of true counts (bucket numbers) with one action.
struct Segment {
    int action = 0;
    int from = 0, to = 0;
};

// The rule a player can follow that gains most: the basic play over one stretch of true counts
// (or none), the count's plays above it, each from an index up, and below it, each down to an
// index, every index within the range. Each stretch is weighed by how often the table shows its
// true counts (with a trace of weight for the ones it hardly shows, so those follow their own
// values), and each play beyond the basic one must gain a little to be listed. Where the best
// play changes once or in steps with the count, this is the change itself; with one or two decks
// the table's estimate of the decks left comes in steps, the rounds behind neighbouring true counts
// are dealt at other depths, and the best play can swing back and forth: the rule then takes the
// index worth most.
std::vector<Segment> BestRule(const std::array<Evs, kBuckets>& ev, const std::array<double, kBuckets>& frequency, Action basic)
{
    constexpr double kNever = -1e300;
    double most = 0, all = 0;
    for (int b = BucketOf(-kIndexRange); b <= BucketOf(kIndexRange); ++b)
        most = std::max(most, frequency[static_cast<std::size_t>(b)]), all += frequency[static_cast<std::size_t>(b)];
    const double penalty = 1e-7 * all;
    auto inRange = [](int b) { const int tc = b + kLowTc; return tc >= -kIndexRange && tc <= kIndexRange; };
    // True counts beyond the range follow the plays at its ends.
    auto worth = [&](int b, int a) {
        const Evs& e = ev[static_cast<std::size_t>(b)];
        if (!Allowed(e[a])) return kNever;
        return inRange(b) ? (frequency[static_cast<std::size_t>(b)] + 1e-3 * most) * e[a] : 0.0;
    };
    // States: below the basic stretch with an action, the basic stretch, above it with an action.
    enum { Below = 0, Basic = 1, Above = 2 };
    auto state = [](int phase, int action) { return phase * ActionCount + action; };
    constexpr int kStates = 3 * ActionCount;
    std::array<std::array<double, kStates>, kBuckets> score{};
    std::array<std::array<int, kStates>, kBuckets> from{};
    for (auto& row : score) row.fill(kNever);
    for (int a = 0; a < ActionCount; ++a) {
        const double w = worth(0, a);
        if (w == kNever) continue;
        if (a == basic) score[0][state(Basic, a)] = w;
        else {
            score[0][state(Below, a)] = w - penalty;
            score[0][state(Above, a)] = w - penalty;  // above from the first true count: always
        }
    }
    for (int b = 1; b < kBuckets; ++b)
        for (int to = 0; to < kStates; ++to) {
            const int phase = to / ActionCount, action = to % ActionCount;
            if ((phase == Basic) != (action == basic)) continue;
            const double w = worth(b, action);
            if (w == kNever) continue;
            for (int was = 0; was < kStates; ++was) {
                const double before = score[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(was)];
                if (before == kNever) continue;
                const int wasPhase = was / ActionCount;
                double s = before + w;
                if (was != to) {
                    // A play below ends at b - 1, one above starts at b: both within the range.
                    const bool ok = (wasPhase == Below && (phase == Below || phase == Basic) && inRange(b - 1)) ||
                                    (wasPhase == Basic && phase == Above && inRange(b)) ||
                                    (wasPhase == Above && phase == Above && inRange(b));
                    if (!ok) continue;
                    if (phase != Basic) s -= penalty;
                }
                if (s > score[static_cast<std::size_t>(b)][static_cast<std::size_t>(to)]) {
                    score[static_cast<std::size_t>(b)][static_cast<std::size_t>(to)] = s;
                    from[static_cast<std::size_t>(b)][static_cast<std::size_t>(to)] = was;
                }
            }
        }
    int best = -1;
    for (int st = state(Basic, 0); st < kStates; ++st)
        if (score[kBuckets - 1][static_cast<std::size_t>(st)] != kNever &&
            (best < 0 || score[kBuckets - 1][static_cast<std::size_t>(st)] > score[kBuckets - 1][static_cast<std::size_t>(best)]))
            best = st;
    std::vector<Segment> rule;
    if (best < 0) return rule;
    for (int b = kBuckets - 1, st = best; b >= 0; --b) {
        if (rule.empty() || rule.back().action != st % ActionCount || (st / ActionCount == Basic) != (rule.back().action == basic))
            rule.push_back({st % ActionCount, b, b});
        rule.back().from = b;
        if (b > 0) st = from[static_cast<std::size_t>(b)][static_cast<std::size_t>(st)];
    }
    std::reverse(rule.begin(), rule.end());
    // A basic stretch wholly beyond the range: the count's plays hold at every true count of it.
    for (std::size_t i = 0; i < rule.size(); ++i) {
        if (rule[i].action != basic || (rule[i].to >= BucketOf(-kIndexRange) && rule[i].from <= BucketOf(kIndexRange))) continue;
        if (rule.size() == 1) break;
        if (i == 0) rule[1].from = 0;
        else rule[i - 1].to = kBuckets - 1;
        rule.erase(rule.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    return rule;
}

void Solver::Decide(IndexPlays& out)
{
    for (const Cell& cell : cells_) {
        std::array<Evs, kBuckets> at{};
        std::array<double, kBuckets> frequency{};
        for (int b = 0; b < kBuckets; ++b) Gather(cell.hands, b, at[static_cast<std::size_t>(b)], frequency[static_cast<std::size_t>(b)]);
        if (options_.Curves) {
            IndexCurve curve;
            curve.Table = cell.table;
            curve.Row = cell.row;
            curve.UpCard = cell.up;
            curve.Basic = cell.basic;
            curve.Ev = at;
            curve.Frequency = frequency;
            options_.Curves->push_back(curve);
        }

        const Action basic = Resolved(cell.basic, at[BucketOf(0)]);
        const std::vector<Segment> rule = BestRule(at, frequency, basic);
        auto entry = [&](const Segment& s, int index, sim::IndexDirection d, IndexReach reach) {
            IndexPlayEntry e;
            e.Play.Table = cell.table;
            e.Play.Row = cell.row;
            e.Play.UpCard = cell.up;
            e.Play.Play = PlayOf(static_cast<Action>(s.action),
                                 at[static_cast<std::size_t>(std::clamp(index - kLowTc, BucketOf(-kIndexRange), BucketOf(kIndexRange)))]);
            e.Play.Index = index;
            e.Play.Direction = d;
            e.Reach = reach;
            double g = 0;
            for (int b = s.from; b <= s.to; ++b)
                g += frequency[static_cast<std::size_t>(b)] * (at[static_cast<std::size_t>(b)][s.action] - at[static_cast<std::size_t>(b)][basic]);
            e.GainPer100 = 100 * g;
            return e;
        };
        int basicAt = -1;
        for (std::size_t i = 0; i < rule.size(); ++i)
            if (rule[i].action == basic) basicAt = static_cast<int>(i);
        // Above the basic stretch, the highest first; a play from the first true count on holds always.
        for (int i = static_cast<int>(rule.size()) - 1; i > basicAt; --i) {
            const Segment& s = rule[static_cast<std::size_t>(i)];
            if (s.from == 0) out.Plays.push_back(entry(s, std::numeric_limits<int>::min(), sim::IndexDirection::AtOrAbove, IndexReach::Always));
            else out.Plays.push_back(entry(s, s.from + kLowTc, sim::IndexDirection::AtOrAbove, IndexReach::AtIndex));
        }
        // Below it, the lowest first.
        for (int i = 0; i < basicAt; ++i) {
            const Segment& s = rule[static_cast<std::size_t>(i)];
            out.Plays.push_back(entry(s, s.to + kLowTc, sim::IndexDirection::AtOrBelow, IndexReach::AtIndex));
        }
    }
}

// Insurance: 2 to 1 that the hole card is a ten, for half the bet, decided before the dealer
// checks; every two-card hand against an Ace. Taken from an index up or down to one, whichever
// gains most, or never.
void Solver::DecideInsurance(IndexPlays& out)
{
    InsuranceEntry& ins = out.Insurance;
    ins = InsuranceEntry{};
    if (insurance_.empty()) return;
    std::array<Evs, kBuckets> at{};
    std::array<double, kBuckets> frequency{};
    for (int b = 0; b < kBuckets; ++b) {
        Evs ev{};
        Gather(insurance_, b, ev, frequency[static_cast<std::size_t>(b)]);
        // Declining is worth nothing; taking it half the bet at the insurance's value.
        at[static_cast<std::size_t>(b)].fill(kNotAllowed);
        at[static_cast<std::size_t>(b)][Stand] = 0;
        at[static_cast<std::size_t>(b)][Hit] = Allowed(ev[0]) ? 0.5 * ev[0] : kNotAllowed;
    }
    const std::vector<Segment> rule = BestRule(at, frequency, Stand);
    auto gain = [&](const Segment& s) {
        double g = 0;
        for (int b = s.from; b <= s.to; ++b) g += frequency[static_cast<std::size_t>(b)] * at[static_cast<std::size_t>(b)][Hit];
        return 100 * g;
    };
    // One index: when the rule takes it at both ends, the end worth more.
    const Segment* taken = nullptr;
    for (const Segment& s : rule)
        if (s.action == Hit && (!taken || gain(s) > gain(*taken))) taken = &s;
    if (!taken) return;
    ins.GainPer100 = gain(*taken);
    ins.Reach = IndexReach::AtIndex;
    if (taken->from == 0 && taken->to == kBuckets - 1) {
        ins.Reach = IndexReach::Always;
        ins.Index = {std::numeric_limits<int>::min(), sim::IndexDirection::AtOrAbove};
    } else if (taken->to == kBuckets - 1) {
        ins.Index = {taken->from + kLowTc, sim::IndexDirection::AtOrAbove};
    } else {
        ins.Index = {taken->to + kLowTc, sim::IndexDirection::AtOrBelow};
    }
}

std::optional<IndexPlays> Solver::Run()
{
    IndexPlays out;
    // A count that tells nothing of the cards left (every card alike) changes no play.
    if (spread_ <= 0) {
        Report(1);
        return out;
    }
    Report(0);
    ComputeOptions co;
    co.threads = std::max(1, options_.Threads);
    co.cancel = options_.Cancel;
    co.holeCard = false;
    const std::optional<ExactResult> tables = Compute(r_, full_, co);
    if (!tables) return std::nullopt;
    Report(0.1);
    BuildHands(sim::StrategyOf(*tables));
    Weigh();
    if (!Value()) return std::nullopt;
    Decide(out);
    std::stable_sort(out.Plays.begin(), out.Plays.end(), [](const IndexPlayEntry& x, const IndexPlayEntry& y) {
        auto key = [](const sim::IndexPlay& p) { return std::tuple(static_cast<int>(p.Table), p.Row, UpCardColumn(p.UpCard)); };
        return key(x.Play) < key(y.Play);
    });
    DecideInsurance(out);
    Report(1);
    return out;
}

const char* PlayWord(sim::Play p)
{
    switch (ActionOf(p)) {
    case Hit: return "hit";
    case Stand: return "stand";
    case Double: return "double";
    case Split: return "split";
    case Surrender: return "surrender";
    default: return "stand";
    }
}

}  // namespace

std::optional<IndexPlays> ComputeIndexPlays(const HouseRules& rules, const CountingValues& values, const IndexOptions& options)
{
    Solver solver(rules, values, options);
    return solver.Run();
}

std::optional<sim::Play> IndexPlayAt(const IndexPlays& plays, StrategyTable table, int row, int upCard, int trueCount)
{
    for (const IndexPlayEntry& e : plays.Plays) {
        if (e.Play.Table != table || e.Play.Row != row || e.Play.UpCard != upCard) continue;
        if (e.Reach == IndexReach::Never) return std::nullopt;
        if (e.Reach == IndexReach::Always || sim::IndexHolds(trueCount, e.Play.Index, e.Play.Direction)) return e.Play.Play;
    }
    return std::nullopt;
}

bool TakesInsurance(const IndexPlays& plays, int trueCount)
{
    const std::optional<sim::InsuranceIndex> i = SimInsurance(plays);
    return i && sim::IndexHolds(trueCount, i->Index, i->Direction);
}

std::vector<sim::IndexPlay> SimIndexPlays(const IndexPlays& plays)
{
    std::vector<sim::IndexPlay> out;
    for (const IndexPlayEntry& e : plays.Plays) {
        if (e.Reach == IndexReach::Never) continue;
        sim::IndexPlay p = e.Play;
        if (e.Reach == IndexReach::Always) {
            p.Direction = sim::IndexDirection::AtOrAbove;
            p.Index = std::numeric_limits<int>::min();
        }
        out.push_back(p);
    }
    return out;
}

std::optional<sim::InsuranceIndex> SimInsurance(const IndexPlays& plays)
{
    switch (plays.Insurance.Reach) {
    case IndexReach::Never: return std::nullopt;
    case IndexReach::Always: return sim::InsuranceIndex{std::numeric_limits<int>::min(), sim::IndexDirection::AtOrAbove};
    case IndexReach::AtIndex: return plays.Insurance.Index;
    }
    return std::nullopt;
}

std::string CellName(const sim::IndexPlay& p)
{
    // The simulator's text of the play begins with the cell's name.
    const std::string text = sim::IndexPlayText(p);
    return text.substr(0, text.find(' '));
}

std::string IndexLine(const IndexPlayEntry& e)
{
    if (e.Reach == IndexReach::Never) return CellName(e.Play) + " never";
    std::string line = CellName(e.Play) + " " + PlayWord(e.Play.Play) + " ";
    if (e.Reach == IndexReach::Always) return line + "always";
    line += std::to_string(e.Play.Index);
    if (e.Play.Direction == sim::IndexDirection::AtOrBelow) line += " or less";
    return line;
}

std::string InsuranceLine(const InsuranceEntry& e)
{
    if (e.Reach == IndexReach::Always) return "insurance always";
    if (e.Reach == IndexReach::Never) return "insurance never";
    std::string line = "insurance " + std::to_string(e.Index.Index);
    if (e.Index.Direction == sim::IndexDirection::AtOrBelow) line += " or less";
    return line;
}

std::vector<std::string> IndexLines(const IndexPlays& plays)
{
    std::vector<std::pair<double, std::string>> lines;
    lines.push_back({plays.Insurance.Reach == IndexReach::Never ? -1e300 : plays.Insurance.GainPer100, InsuranceLine(plays.Insurance)});
    for (const IndexPlayEntry& e : plays.Plays) lines.push_back({e.GainPer100, IndexLine(e)});
    std::stable_sort(lines.begin(), lines.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(std::move(l.second));
    return out;
}

}  // namespace exact
