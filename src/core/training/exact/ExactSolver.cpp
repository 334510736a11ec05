#include "core/training/exact/ExactSolver.h"

#include <algorithm>
#include <functional>

#include "core/rules/Rules.h"
#include "core/training/exact/ExactRules.h"

namespace exact::detail {

UpSolver::UpSolver(const HouseRules& r, std::shared_ptr<const DealerPlan> plan, const Counts& shoe, int up, int hole,
                   const UpSolver* shared)
    : r_(r), plan_(std::move(plan)), up_(up), peek_(hole == 0 && rules::DealerPeeks(r, up)), shared_(shared)
{
    shoe_ = shoe;
    --shoe_[up];
    if (hole) --shoe_[hole];
    total_ = 0;
    for (int v = 1; v <= 10; ++v) total_ += shoe_[v];
    const Currency unit = Currency::FromUnits(1000);
    blackJackPays_ = double((BlackJackReturn(r, unit) - unit).Ticks()) / double(unit.Ticks());
    for (int bj = 0; bj < 2; ++bj)
        for (int t = 0; t <= 21; ++t)
            for (int i = 0; i < 6; ++i)
                pays_[bj][t][i] = rules::StandPays(r, t, bj == 1 && t == 21, i == 5 ? 22 : 17 + i);
    unsplitRules_.push_back(peek_);
    unsplitRules_.push_back(r.SixCardWin);
    for (int t = 0; t <= 21; ++t)
        for (int i = 0; i < 6; ++i) unsplitRules_.push_back(pays_[0][t][i]);
    for (int hard = 2; hard <= 21; ++hard)
        for (int ace = 0; ace < 2; ++ace)
            for (int cards = 2; cards <= 6; ++cards) unsplitRules_.push_back(rules::MayDouble(r, hard, ace == 1, cards, false));
    if (shared_ && shared_->unsplitRules_ == unsplitRules_) sharedPlay_ = shared_;
}

double UpSolver::Mass(Key removed) const
{
    if (!peek_) return 1.0;
    const int n = total_ - SizeOf(removed);
    if (n <= 0) return 1.0;
    const int other = up_ == 1 ? 10 : 1;
    return 1.0 - double(shoe_[other] - CountIn(removed, other)) / n;
}

void UpSolver::ReleaseScratch()
{
    kept_.clear();
    kept_.shrink_to_fit();
    scratch_.clear();
    scratch_.shrink_to_fit();
    splitMemo_.Clear();
}

const DealerPass& UpSolver::PassAt(Key parent, int focus)
{
    constexpr std::size_t kKept = 16;
    Kept* slot = nullptr;
    for (Kept& k : kept_)
        if (k.parent == parent && k.focus == focus) {
            k.used = ++clock_;
            return k.pass;
        }
    if (kept_.capacity() < kKept) kept_.reserve(kKept);  // slots in use are not moved
    if (kept_.size() < kKept) {
        slot = &kept_.emplace_back();
    } else {
        slot = &kept_[0];
        for (Kept& k : kept_)
            if (k.used < slot->used) slot = &k;
    }
    Counts s = shoe_;
    for (int v = 1; v <= 10; ++v) s[v] -= CountIn(parent, v);
    slot->pass.Run(*plan_, s, total_ - SizeOf(parent), focus, scratch_);
    slot->parent = parent;
    slot->focus = focus;
    slot->used = ++clock_;
    ++passes_;
    return slot->pass;
}

const DealerOdds* UpSolver::FindOdds(Key removed) const
{
    if (const DealerOdds* mine = odds_.Find(removed)) return mine;
    return shared_ ? shared_->odds_.Find(removed) : nullptr;
}

// One pass over the dealer's ways, with the value these cards hold most of as its focus, off the
// shoe less these cards but that value's and one more, gives the dealer's odds for every set one
// card from that shoe with any number of the focus value out; those of hands are kept.
const DealerOdds& UpSolver::Dealer(Key removed)
{
    if (const DealerOdds* found = FindOdds(removed)) return *found;
    int focus = TopOf(removed);
    for (int v = focus - 1; v >= 1; --v)
        if (CountIn(removed, v) > CountIn(removed, focus)) focus = v;
    const Key rest = focus ? removed - Key(CountIn(removed, focus)) * Bit(focus) : removed;
    const int top = TopOf(rest);
    const Key parent = top ? rest - Bit(top) : rest;
    const DealerPass& pass = PassAt(parent, focus);
    const DealerOdds* asked = nullptr;
    for (int w = 0; w <= 10; ++w) {
        if (w > 0 && (w == focus || pass.Shoe()[w] <= 0)) continue;
        const Key child = parent + (w ? Bit(w) : 0);
        const int last = w == top ? (focus ? CountIn(removed, focus) : 0) : -1;  // the set asked for comes at any total
        for (int c = 0; c <= (focus ? pass.Shoe()[focus] : 0); ++c) {
            const Key key = child + (c ? Key(c) * Bit(focus) : 0);
            const bool wanted = key == removed;
            if (c > last && HardOf(key) > 21) break;
            if (FindOdds(key)) continue;
            const DealerOdds& odds = odds_.Put(key, pass.Odds(w, c));
            if (wanted) asked = &odds;
        }
    }
    return asked ? *asked : *FindOdds(removed);
}

double UpSolver::StandValue(Key removed, int player, bool blackJack)
{
    const DealerOdds& d = Dealer(removed);
    const std::array<double, 6>& pays = pays_[blackJack][std::min(player, 21)];
    double v = peek_ ? 0.0 : d[6] * pays[4];  // an unchecked blackjack is a dealer 21
    for (int i = 0; i < 6; ++i) v += d[i] * pays[i];
    return v;
}

double UpSolver::DrawChance(Key removed, int v) const
{
    const int left = total_ - SizeOf(removed);
    return left <= 0 ? 0.0 : double(shoe_[v] - CountIn(removed, v)) / double(left);
}

double UpSolver::DoubleValue(Key hand, Key extra)
{
    double ev = 0;
    const Key removed = hand + extra;
    for (int v = 1; v <= 10; ++v) {
        const double p = DrawChance(removed, v);
        if (p <= 0) continue;
        const Key next = hand + Bit(v);
        const int hard = HardOf(next);
        const double value = hard > 21 ? -Mass(removed + Bit(v))
                                       : StandValue(removed + Bit(v), rules::SoftTotal(hard, CountIn(next, 1) > 0), false);
        ev += p * 2 * value;
    }
    return ev;
}

double UpSolver::HitValue(Key hand, Key extra, int splitValue, bool tables)
{
    double ev = 0;
    const Key removed = hand + extra;
    for (int v = 1; v <= 10; ++v) {
        const double p = DrawChance(removed, v);
        if (p <= 0) continue;
        const Key next = hand + Bit(v);
        double value;
        if (r_.SixCardWin && SizeOf(next) == 6)
            value = Mass(removed + Bit(v));
        else if (HardOf(next) > 21)
            value = -Mass(removed + Bit(v));
        else
            value = Value(next, extra, splitValue, tables);
        ev += p * value;
    }
    return ev;
}

StrategyCode UpSolver::CodeOf(Key hand) const
{
    int pairValue = 0;
    if (SizeOf(hand) == 2)
        for (int v = 1; v <= 10; ++v)
            if (CountIn(hand, v) == 2) pairValue = v;
    const rules::StrategyCell c = rules::CellOf(HardOf(hand), CountIn(hand, 1) > 0, SizeOf(hand), pairValue, up_);
    switch (c.table) {
    case 0: return (*cells_.hard)[c.cell - 1];
    case 1: return (*cells_.soft)[c.cell - 1];
    case 2: return (*cells_.pairs)[c.cell - 1];
    default: return StrategyCode::Hit;
    }
}

// The best of stand, hit and (when allowed and asked) double for an unsplit hand of these cards.
char UpSolver::UnsplitChoice(Key hand, bool withDouble)
{
    const Key memoKey = hand | (Key(withDouble ? 1 : 2) << 56);
    if (const char* known = choice_.Find(memoKey)) return *known;
    if (sharedPlay_)
        if (const char* known = sharedPlay_->choice_.Find(memoKey)) return *known;
    const int hard = HardOf(hand);
    const bool ace = CountIn(hand, 1) > 0;
    char act = 'S';
    double best = StandValue(hand, rules::SoftTotal(hard, ace), false);
    if (hard < 21) {
        const double h = HitValue(hand, 0, 0, false);
        if (h > best) { best = h; act = 'H'; }
        if (withDouble && rules::MayDouble(r_, hard, ace, SizeOf(hand), false)) {
            const double d = DoubleValue(hand, 0);
            if (d > best) act = 'D';
        }
    }
    choice_.Put(memoKey, act);
    return act;
}

double UpSolver::Value(Key hand, Key extra, int splitValue, bool tables)
{
    const Key memoKey = hand | (Key(splitValue) << 50) | (Key(tables) << 55);
    KeyMap<double>& memo = tables ? tableMemo_ : memo_;
    if (const double* known = memo.Find(memoKey)) return *known;
    if (sharedPlay_ && splitValue == 0 && !tables)
        if (const double* known = sharedPlay_->memo_.Find(memoKey)) return *known;

    const int hard = HardOf(hand);
    const bool ace = CountIn(hand, 1) > 0;
    const int n = SizeOf(hand);
    const Key removed = hand + extra;
    const bool splitAces = splitValue == 1;
    const bool frozen = splitAces && !rules::MayHitSplitAce(r_);
    const bool canHit = hard < 21 && !frozen;  // a hard 21 stands by itself
    const bool canDouble = canHit && rules::MayDouble(r_, hard, ace, n, splitValue > 0);
    const int total = rules::SoftTotal(hard, ace);

    double best;
    if (!tables && splitValue > 0) {
        // A split hand takes the decision of an unsplit hand of the same cards.
        char act = UnsplitChoice(hand);
        if (act == 'D' && !canDouble) act = UnsplitChoice(hand, false);
        if (act == 'H' && !canHit) act = 'S';
        if (act == 'H') best = HitValue(hand, extra, splitValue, false);
        else if (act == 'D') best = DoubleValue(hand, extra);
        else best = StandValue(removed, total, false);
    } else if (!tables) {
        best = StandValue(removed, total, false);
        if (canHit) best = std::max(best, HitValue(hand, extra, splitValue, false));
        if (canDouble) best = std::max(best, DoubleValue(hand, extra));
    } else {
        // The table's code, resolved as the play check does; what the table refuses becomes a stand.
        const std::string_view code = CodeText(CodeOf(hand));
        const char first = code.empty() ? 'S' : code[0];
        const char second = code.size() > 1 ? code[1] : 'S';
        char act = first;
        if (first == 'D' && !canDouble) act = (second == 'h' ? 'H' : 'S');
        if (first == 'P' || first == 'R') act = (second == 'h' || second == 'p' ? 'H' : 'S');  // past the first two cards
        if (act == 'H' && !canHit) act = 'S';
        if (act == 'H') best = HitValue(hand, extra, splitValue, true);
        else if (act == 'D') best = DoubleValue(hand, extra);
        else best = StandValue(removed, total, false);
    }
    memo.Put(memoKey, best);
    return best;
}

double UpSolver::MassLevel(Key hand, int pair, int e) const
{
    if (!peek_) return 1.0;
    const int other = up_ == 1 ? 10 : 1;
    const int n = total_ - SizeOf(hand) - e;
    if (n <= 0) return 1.0;
    return 1.0 - double(shoe_[other] - CountIn(hand, other) - (other == pair ? e : 0)) / n;
}

double UpSolver::DrawLevel(Key hand, int pair, int e, int v) const
{
    const int left = shoe_[v] - CountIn(hand, v) - (v == pair ? e : 0);
    return left <= 0 ? 0.0 : double(left) / double(total_ - SizeOf(hand) - e);
}

// The dealer's odds for a split hand's other cards at every number of pair cards out up to
// `need`. Those of real hands are the unsplit hands' odds; the others come from one pass over
// the dealer's ways for these other cards less the highest, which gives every number of pair
// cards out for every set one card from those.
const std::vector<DealerOdds>& UpSolver::PairDealer(Key rest, int pair, int need, Key from)
{
    const Key key = rest | (Key(pair) << 50);
    if (shared_) {
        const std::vector<DealerOdds>* theirs = shared_->pairDealer_.Find(key);
        if (theirs && int(theirs->size()) > need) return *theirs;
    }
    std::vector<DealerOdds>& out = pairDealer_.Get(key, [&] {
        const std::vector<DealerOdds>* theirs = shared_ ? shared_->pairDealer_.Find(key) : nullptr;
        return theirs ? *theirs : std::vector<DealerOdds>{};
    });
    if (int(out.size()) > need) return out;
    const int known = static_cast<int>(out.size());
    out.resize(need + 1);
    int top = TopOf(rest);
    Key parent = top ? rest - Bit(top) : rest;
    if (from != rest && SizeOf(from) + 1 == SizeOf(rest)) {
        const Key card = rest - from;
        if (card != 0 && SizeOf(card) == 1) {
            parent = from;
            top = TopOf(card);
        }
    }
    const DealerPass* pass = nullptr;
    for (int c = known; c <= need; ++c) {
        const Key removed = rest + Key(c) * Bit(pair);
        if (const DealerOdds* found = FindOdds(removed)) {
            out[c] = *found;
            continue;
        }
        if (!pass) pass = &PassAt(parent, pair);
        out[c] = pass->Odds(top, c);
        if (HardOf(removed) <= 21) odds_.Put(removed, out[c]);
    }
    return out;
}

UpSolver::Levels UpSolver::StandLevels(Key hand, int pair, Key from)
{
    const int c = CountIn(hand, pair);
    const int need = std::min(c + levels_ - 1, shoe_[pair]);
    const std::vector<DealerOdds>& dealer = PairDealer(hand - Key(c) * Bit(pair), pair, need, from);
    const std::array<double, 6>& pays = pays_[0][std::min(rules::SoftTotal(HardOf(hand), CountIn(hand, 1) > 0), 21)];
    Levels out{};
    for (int e = 0; e < levels_ && c + e <= need; ++e) {
        const DealerOdds& d = dealer[c + e];
        double v = peek_ ? 0.0 : d[6] * pays[4];
        for (int i = 0; i < 6; ++i) v += d[i] * pays[i];
        out[e] = v;
    }
    return out;
}

// What a split hand of these cards does: the decision of an unsplit hand of the same cards
// (a double the rules refuse after a split becomes the better of hit and stand), or the table's.
char UpSolver::PostSplitChoice(Key hand, int pair, bool tables)
{
    const int hard = HardOf(hand);
    const bool ace = CountIn(hand, 1) > 0;
    if (hard >= 21 || (pair == 1 && !rules::MayHitSplitAce(r_))) return 'S';
    const bool canDouble = rules::MayDouble(r_, hard, ace, SizeOf(hand), true);
    char act;
    if (tables) {
        const std::string_view code = CodeText(CodeOf(hand));
        const char first = code.empty() ? 'S' : code[0];
        const char second = code.size() > 1 ? code[1] : 'S';
        act = first;
        if (first == 'D' && !canDouble) act = (second == 'h' ? 'H' : 'S');
        if (first == 'P' || first == 'R') act = (second == 'h' || second == 'p' ? 'H' : 'S');
    } else {
        act = UnsplitChoice(hand);
        if (act == 'D' && !canDouble) act = UnsplitChoice(hand, false);
    }
    return act;
}

const UpSolver::Levels& UpSolver::SplitHand(Key hand, int pair, bool tables, Key from)
{
    // The tables' play of two cards of the pair is the pair cell's second letter, which may be
    // asked for both ways in one split's memo.
    const char act = PostSplitChoice(hand, pair, tables);
    const Key key = hand | (Key(pair) << 50) | (Key(tables) << 55) | (tables && hand == 2 * Bit(pair) ? Key(act) << 56 : 0);
    if (const Levels* known = splitMemo_.Find(key)) return *known;
    Levels out{};
    if (act == 'S') {
        out = StandLevels(hand, pair, from);
    } else {
        const Key rest = hand - Key(CountIn(hand, pair)) * Bit(pair);
        for (int v = 1; v <= 10; ++v) {
            if (DrawLevel(hand, pair, 0, v) <= 0) continue;  // fewest cards out at level 0
            const Key next = hand + Bit(v);
            const bool bust = HardOf(next) > 21;
            if (act == 'D') {
                const Levels stand = bust ? Levels{} : StandLevels(next, pair, rest);
                for (int e = 0; e < levels_; ++e)
                    out[e] += DrawLevel(hand, pair, e, v) * 2 * (bust ? -MassLevel(next, pair, e) : stand[e]);
            } else if ((r_.SixCardWin && SizeOf(next) == 6) || bust) {
                const double sign = bust && !(r_.SixCardWin && SizeOf(next) == 6) ? -1.0 : 1.0;
                for (int e = 0; e < levels_; ++e)
                    out[e] += DrawLevel(hand, pair, e, v) * sign * MassLevel(next, pair, e);
            } else {
                const Levels& child = SplitHand(next, pair, tables, rest);
                for (int e = 0; e < levels_; ++e) out[e] += DrawLevel(hand, pair, e, v) * child[e];
            }
        }
    }
    return splitMemo_.Put(key, out);
}

// Split a pair, all split hands' cards out of the shoe. Every hand follows a decision fixed by its
// own cards, so the cards can be taken in another order without changing any value: first each
// hand's second card (a card of the pair starts another hand while the rules allow one), then each
// hand's play. What happens to the pair cards decides the number of hands; the other second cards
// are then any cards but the pair's, and a hand's value with such unseen cards out of the shoe
// follows from its values with only pair cards out (taking an unseen card out changes no value).
double UpSolver::SplitValue(int value, bool tables, bool keepMemo)
{
    const int maxHands = std::min(rules::MaxSplitHands(r_, value), kMaxSplitHands);
    levels_ = 2 * maxHands - 1;
    const int P = shoe_[value], N = total_;
    if (P < 2 || N - P <= 0) return 0;

    // Base values by pair cards out r (the hand's own included): a(r) for a hand whose second
    // card is any other card (weighed by that card's chance), b(r) for a hand of two pair cards
    // that may not split again.
    std::array<double, 2 * kMaxSplitHands + 1> a{}, b{};
    for (int x = 1; x <= 10; ++x) {
        if (x == value || shoe_[x] == 0) continue;
        const Levels& v = SplitHand(Bit(value) + Bit(x), value, tables, 0);
        const double w = double(shoe_[x]) / double(N - P);
        for (int r = 2; r <= 2 * maxHands - 1; ++r) a[r] += w * v[r - 1];
    }
    {
        const Levels& v = SplitHand(2 * Bit(value), value, tables, 0);
        for (int r = 2; r <= 2 * maxHands; ++r) b[r] = v[r - 2];
    }
    // The same with j unseen other cards out as well. Taking one more unseen card out changes no
    // value, and it is a pair card with the share s of pair cards left, so
    // g(r, j) = s g(r + 1, j) + (1 - s) g(r, j + 1), solved for g(r, j + 1). `own`: the hand's
    // cards that are not pair cards (1 in a, 0 in b).
    auto withUnseen = [&](const std::array<double, 2 * kMaxSplitHands + 1>& base, int own, int r, int j) {
        std::array<double, 2 * kMaxSplitHands + 1> g = base;  // g[r'] = value at j' unseen
        for (int jj = 0; jj < j; ++jj)
            for (int rr = r; rr <= r + j - jj - 1; ++rr) {
                const double left = double(N - rr - own - jj);
                const double pairShare = double(std::max(0, P - rr)) / left;
                if (pairShare <= 0 || pairShare >= 1) continue;  // no pair card (or no other) to take
                g[rr] = (g[rr] - pairShare * g[rr + 1]) / (1 - pairShare);
            }
        return g[r];
    };

    // Whether a pair card dealt to the hand at a position (from 1) of so many hands starts another
    // hand: the rules judge a resplit by the hand's position.
    std::array<std::array<bool, kMaxSplitHands + 1>, kMaxSplitHands + 1> splits{};
    for (int hands = 2; hands < maxHands; ++hands)
        for (int at = 1; at <= hands; ++at) splits[hands][at] = rules::MaySplitPair(r_, value, hands, at);

    // Second cards dealt in the table's order: a hand takes cards until one does not start another
    // hand (which goes last), then the next hand takes its own. (hands, the hand dealt to, pair cards
    // drawn, other cards drawn, hands of two pair cards), with their chance.
    double sum = 0;
    std::function<void(int, int, int, int, int, double)> deal = [&](int hands, int at, int k, int m, int pp, double w) {
        if (w == 0) return;
        if (at > hands) {
            if (m > 0) sum += w * m * withUnseen(a, 1, 2 + k, m - 1);
            if (pp > 0) sum += w * pp * withUnseen(b, 0, 2 + k, m);
            return;
        }
        const double q = double(std::max(0, P - 2 - k)) / double(N - 2 - k - m);
        if (splits[hands][at]) deal(hands + 1, at, k + 1, m, pp, w * q);
        else deal(hands, at + 1, k + 1, m, pp + 1, w * q);
        deal(hands, at + 1, k, m + 1, pp, w * (1 - q));
    };
    deal(2, 1, 0, 0, 0, 1.0);
    // The dealer's odds by pair cards out stay for the tables' play and for other solvers.
    if (!keepMemo) splitMemo_.Clear();
    return sum;
}

HandValues UpSolver::Root(Key hand, int splitValue)
{
    HandValues hv;
    hv.Up = up_;
    hv.Ev.fill(kNotAllowed);
    hv.Allowed.fill(false);
    const int hard = HardOf(hand);
    const bool ace = CountIn(hand, 1) > 0;
    const int n = SizeOf(hand);
    const Key extra = splitValue > 0 ? Bit(splitValue) : 0;
    const Key removed = hand + extra;
    const double mass = Mass(removed);
    hv.DealerBlackJack = 1 - mass;
    const bool blackJack = n == 2 && ace && hard == 11 && splitValue == 0;
    const int total = rules::SoftTotal(hard, ace);
    const bool frozen = splitValue == 1 && !rules::MayHitSplitAce(r_);
    const bool canHit = hard < 21 && !frozen;

    int pairValue = 0;
    if (n == 2 && splitValue == 0)
        for (int v = 1; v <= 10; ++v)
            if (CountIn(hand, v) == 2) pairValue = v;

    auto set = [&](Action a, double joint) { hv.Allowed[a] = true; hv.Ev[a] = joint / mass; };

    if (blackJack && r_.PlayerBlackJackAutoWin) {
        set(Stand, mass * blackJackPays_);
        return hv;
    }
    set(Stand, StandValue(removed, total, blackJack));
    if (canHit) set(Hit, HitValue(hand, extra, splitValue, false));
    if (canHit && rules::MayDouble(r_, hard, ace, n, splitValue > 0)) set(Double, DoubleValue(hand, extra));
    if (pairValue > 0 && rules::MaxSplitHands(r_, pairValue) >= 2) set(Split, SplitValue(pairValue, false));
    if (n == 2 && splitValue == 0 && rules::MaySurrender(r_)) set(Surrender, -0.5 * mass);
    return hv;
}

char UpSolver::TableAction(Key hand)
{
    const int hard = HardOf(hand);
    const bool ace = CountIn(hand, 1) > 0;
    const int n = SizeOf(hand);
    if (hard >= 21) return 'S';
    int pairValue = 0;
    if (n == 2)
        for (int v = 1; v <= 10; ++v)
            if (CountIn(hand, v) == 2) pairValue = v;
    const std::string_view code = CodeText(CodeOf(hand));
    const char first = code.empty() ? 'S' : code[0];
    const char fallback = code.size() > 1 && code[1] == 'h' ? 'H' : 'S';
    const bool maySplit = pairValue != 0 && rules::MaxSplitHands(r_, pairValue) >= 2;
    if (first == 'D' && !rules::MayDouble(r_, hard, ace, n, false)) return fallback;
    if (first == 'P' && !maySplit) return fallback;
    if (first == 'R' && (n != 2 || !rules::MaySurrender(r_))) {
        if (code == "Rp") return maySplit ? 'P' : 'H';
        return fallback;
    }
    return first;
}

void UpSolver::FitTables(const std::vector<HandValues>& hands, const std::array<std::array<StrategyCode, 100>*, 3>& tables)
{
    constexpr int kMaxSweeps = 12;
    UseCells({tables[0], tables[1], tables[2]});
    const bool surrender = rules::MaySurrender(r_);
    const int column = UpCardColumn(up_);
    // A hand the tables reach: unsplit (pair 0) or made by splitting a pair of that value.
    struct Reached {
        Key hand;
        int pair;
        double weight;
    };
    auto pairOf = [](Key hand) {
        if (SizeOf(hand) == 2)
            for (int v = 1; v <= 10; ++v)
                if (CountIn(hand, v) == 2) return v;
        return 0;
    };
    auto actionOf = [&](const Reached& h) { return h.pair ? PostSplitChoice(h.hand, h.pair, true) : TableAction(h.hand); };
    bool pairsRead = false;  // the pairs' cells read since the hard and soft cells last changed
    std::vector<std::pair<Key, double>> roots;
    std::array<double, 11> bestSplit{};  // by pair: its split with best play, joint with the dealer's check
    for (const HandValues& hv : hands) {
        roots.emplace_back(Bit(hv.Card1) + Bit(hv.Card2), hv.Probability);
        if (hv.Card1 == hv.Card2 && hv.Allowed[Split]) bestSplit[hv.Card1] = hv.Ev[Split] * (1 - hv.DealerBlackJack);
    }

    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        // Every hand the tables reach, with its chance: a hand passes its chance on to the hands of
        // one card more while the tables hit it. Hands come by their number of cards, so each has
        // all of its chance before it passes it on. A split hand is taken as one with the other card
        // of the pair out of the shoe: close enough to weigh the cells by (the tables' edge itself
        // is worked out exactly), the hands of a pair split again counted as hands of the split.
        std::vector<Reached> reached;
        KeyMap<std::uint32_t> at;
        auto add = [&](Key hand, int pair, double w) {
            const Key key = hand | (Key(pair) << 50);
            if (const std::uint32_t* j = at.Find(key)) {
                reached[*j].weight += w;
            } else {
                at.Put(key, static_cast<std::uint32_t>(reached.size()));
                reached.push_back({hand, pair, w});
            }
        };
        for (const auto& [hand, p] : roots) add(hand, 0, p);
        for (const auto& [hand, p] : roots) {
            const int pair = pairOf(hand);
            if (!pair || TableAction(hand) != 'P') continue;
            const bool again = rules::MaxSplitHands(r_, pair) > 2;
            const double q = DrawChance(hand, pair);
            for (int x = 1; x <= 10; ++x) {
                const double px = DrawChance(hand, x);
                if (px <= 0) continue;
                if (x != pair) add(Bit(pair) + Bit(x), pair, p * 2 * px / (again ? 1 - q : 1));
                else if (!again) add(hand, pair, p * 2 * px);
            }
        }
        for (std::size_t i = 0; i < reached.size(); ++i) {
            const Reached h = reached[i];
            if (actionOf(h) != 'H') continue;
            const Key extra = h.pair ? Bit(h.pair) : 0;
            for (int v = 1; v <= 10; ++v) {
                const double p = DrawChance(h.hand + extra, v);
                if (p <= 0) continue;
                const Key next = h.hand + Bit(v);
                if (HardOf(next) >= 21 || (r_.SixCardWin && SizeOf(next) == 6)) continue;  // nothing left to decide
                add(next, h.pair, h.weight * p);
            }
        }

        // The hands of each hard and soft cell that have a choice. A hit leads to a higher hard
        // total, or from a soft hand to a higher soft total or a hard one: reading the hard rows
        // from 17 and more down, then the soft rows from 20 down, each cell is read with the cells
        // its hits lead to already read in this sweep.
        std::array<std::array<std::vector<const Reached*>, 11>, 2> byCell;
        for (const Reached& h : reached) {
            const int hard = HardOf(h.hand);
            if (h.weight <= 0 || hard >= 21 || (h.pair == 1 && !rules::MayHitSplitAce(r_))) continue;
            const rules::StrategyCell c = rules::CellOf(hard, CountIn(h.hand, 1) > 0, SizeOf(h.hand), pairOf(h.hand), up_);
            if (c.table != 0 && c.table != 1) continue;
            const int row = (c.cell - 1) / 10 + 1;
            if (c.table == 1 && row <= 2) continue;  // soft 12 is a pair of Aces; a soft 21 stands
            byCell[c.table][row].push_back(&h);
        }
        bool changed = false;
        auto set = [&](int table, int row, StrategyCode code) {
            StrategyCode& cell = (*tables[table])[(row - 1) * 10 + column - 1];
            if (cell == code) return;
            cell = code;
            changed = true;
            tableMemo_.Clear();
        };
        using C = StrategyCode;
        static constexpr StrategyCode kCodes[] = {C::Stand, C::Hit, C::DoubleHit, C::DoubleStand, C::SurrenderHit, C::SurrenderStand};
        // What each code does with a hand: 0 stand, 1 hit, 2 double, 3 surrender.
        auto resolve = [](int code, bool canDouble, bool canSurrender) {
            switch (code) {
            case 2: return canDouble ? 2 : 1;
            case 3: return canDouble ? 2 : 0;
            case 4: return canSurrender ? 3 : 1;
            case 5: return canSurrender ? 3 : 0;
            default: return code;
            }
        };
        auto choose = [&](int table, int row) {
            const std::vector<const Reached*>& hands = byCell[table][row];
            if (hands.empty()) return;
            const int codes = table == 0 && surrender ? 6 : 4;
            std::array<double, 6> sum{};  // by kCodes; a play the rules refuse a hand gives its second letter
            // A hand's values by what it does (stand, hit, double, surrender), added to the sums of
            // the codes times `times`. `own`: a split hand off the shoe less the other card of its
            // pair, else off the shoe less its own cards (an estimate for a split hand).
            auto add = [&](const Reached& h, bool own, double times) {
                const int hard = HardOf(h.hand);
                const bool ace = CountIn(h.hand, 1) > 0;
                const Key extra = h.pair && own ? Bit(h.pair) : 0;
                const bool canDouble = rules::MayDouble(r_, hard, ace, SizeOf(h.hand), h.pair > 0);
                const bool canSurrender = table == 0 && surrender && SizeOf(h.hand) == 2 && !h.pair;
                std::array<double, 4> value{};
                value[0] = StandValue(h.hand + extra, rules::SoftTotal(hard, ace), false);
                value[1] = HitValue(h.hand, extra, h.pair, true);
                if (canDouble) value[2] = DoubleValue(h.hand, extra);
                if (canSurrender) value[3] = -0.5 * Mass(h.hand);
                for (int k = 0; k < codes; ++k) sum[k] += times * h.weight * value[resolve(k, canDouble, canSurrender)];
            };
            auto best = [&] {
                int b = 0;
                for (int k = 1; k < codes; ++k)
                    if (sum[k] > sum[b]) b = k;
                return b;
            };
            // Split hands are few; they are first valued as hands of the same cards, and off their own
            // shoe only where that leaves the choice close: one card more out of the shoe moves a
            // hand's values by far less than a quarter of the bet.
            for (const Reached* h : hands) add(*h, !h->pair, 1);
            const int first = best();
            std::array<double, 6> swing{};  // by code: the split hands that code plays otherwise
            for (const Reached* h : hands) {
                if (!h->pair) continue;
                const bool canDouble = rules::MayDouble(r_, HardOf(h->hand), CountIn(h->hand, 1) > 0, SizeOf(h->hand), true);
                for (int k = 0; k < codes; ++k)
                    if (resolve(k, canDouble, false) != resolve(first, canDouble, false)) swing[k] += 0.25 * h->weight;
            }
            bool close = false;
            for (int k = 0; k < codes; ++k)
                if (k != first && swing[k] > 0 && sum[first] - sum[k] <= swing[k]) close = true;
            if (close)
                for (const Reached* h : hands)
                    if (h->pair) {
                        add(*h, false, -1);
                        add(*h, true, 1);
                    }
            set(table, row, kCodes[close ? best() : first]);
        };
        for (int row = 1; row <= 9; ++row) choose(0, row);
        for (int row = 3; row <= 10; ++row) choose(1, row);
        if (changed) pairsRead = false;
        if (pairsRead) break;  // nothing the pairs' cells depend on has changed since they were read
        pairsRead = true;

        // A pair's cell is read by the pair only: as its first two cards, and as a split hand of two
        // cards of the pair that may not split again (its second letter, worked out with the split).
        for (int v = 1; v <= 10; ++v) {
            const Key hand = 2 * Bit(v);
            if (!at.Find(hand)) continue;
            const int hard = 2 * v;
            const rules::StrategyCell c = rules::CellOf(hard, v == 1, 2, v, up_);
            const double stand = StandValue(hand, rules::SoftTotal(hard, v == 1), false);
            const double hit = HitValue(hand, 0, 0, true);
            const bool hitAfter = hit > stand;
            StrategyCode code = hitAfter ? StrategyCode::Hit : StrategyCode::Stand;
            double best = std::max(hit, stand);
            if (rules::MayDouble(r_, hard, v == 1, 2, false)) {
                const double dbl = DoubleValue(hand, 0);
                if (dbl > best) {
                    best = dbl;
                    code = hitAfter ? StrategyCode::DoubleHit : StrategyCode::DoubleStand;
                }
            }
            // The tables' split differs from best play's only where a split hand's play does, by far
            // less than a twentieth of the bet: a split that far from the best play is not worked out.
            if (rules::MaxSplitHands(r_, v) >= 2 && bestSplit[v] > best - 0.05) {
                StrategyCode& cell = (*tables[2])[c.cell - 1];
                const StrategyCode was = cell;
                // The pair's own better of hit and stand first: where no split hand reads the
                // letter, it stays.
                const StrategyCode natural = hitAfter ? StrategyCode::SplitHit : StrategyCode::SplitStand;
                const StrategyCode other = hitAfter ? StrategyCode::SplitStand : StrategyCode::SplitHit;
                for (const StrategyCode split : {natural, other}) {
                    cell = split;  // what the split hands read
                    const double value = SplitValue(v, true, split == natural);
                    if (value > best) {
                        best = value;
                        code = split;
                    }
                }
                cell = was;
            }
            // A pair better given up, but split where the rules refuse a surrender (after a split).
            if (surrender && (code == StrategyCode::SplitHit || code == StrategyCode::SplitStand) &&
                -0.5 * Mass(hand) > best)
                code = StrategyCode::SurrenderSplit;
            set(2, (c.cell - 1) / 10 + 1, code);
        }
        if (!changed) break;
    }
}

double UpSolver::RootTable(Key hand)
{
    const int hard = HardOf(hand);
    const bool ace = CountIn(hand, 1) > 0;
    const double mass = Mass(hand);
    const bool blackJack = ace && hard == 11;
    const double checked = (1 - mass) * (blackJack ? (r_.PlayerLosesTie ? -1.0 : 0.0) : -1.0);
    if (blackJack && r_.PlayerBlackJackAutoWin)
        return checked + mass * blackJackPays_;
    int pairValue = 0;
    for (int v = 1; v <= 10; ++v)
        if (CountIn(hand, v) == 2) pairValue = v;
    const std::string_view code = CodeText(CodeOf(hand));
    const char first = code.empty() ? 'S' : code[0];
    const char fallback = code.size() > 1 && code[1] == 'h' ? 'H' : 'S';
    char act = first;
    if (first == 'D' && !rules::MayDouble(r_, hard, ace, 2, false)) act = fallback;
    if (first == 'P' && (pairValue == 0 || rules::MaxSplitHands(r_, pairValue) < 2)) act = fallback;
    if (first == 'R' && !rules::MaySurrender(r_))
        act = code != "Rp" ? fallback : pairValue != 0 && rules::MaxSplitHands(r_, pairValue) >= 2 ? 'P' : 'H';
    double v;
    switch (act) {
    case 'H': v = HitValue(hand, 0, 0, true); break;
    case 'D': v = DoubleValue(hand, 0); break;
    case 'P': v = SplitValue(pairValue, true); break;
    case 'R': v = -0.5 * mass; break;
    default: v = StandValue(hand, rules::SoftTotal(hard, ace), blackJack); break;
    }
    return checked + v;
}

}  // namespace exact::detail
