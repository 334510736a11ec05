#include "core/training/sim/SimEngine.h"
#include "core/shared/TextFormat.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace sim {

namespace {

// Bets by true count, looked up in a table: the spread's steps are a rule of the player's, not a cost per round.
constexpr int kBetLow = -64, kBetHigh = 64;

struct Bets {
    bool spread = false;
    std::int64_t unit = Currency::FromUnits(1).Ticks();
    std::array<std::int64_t, kBetHigh - kBetLow + 1> at{};

    explicit Bets(const SimSetup& s)
    {
        if (s.Counting && s.Counting->Spread) {
            spread = true;
            for (int tc = kBetLow; tc <= kBetHigh; ++tc)
                at[static_cast<std::size_t>(tc - kBetLow)] = s.Counting->Spread->BetAt(tc).Ticks();
        }
    }
    std::int64_t For(int trueCount) const
    {
        if (!spread) return unit;
        return at[static_cast<std::size_t>(std::clamp(trueCount, kBetLow, kBetHigh) - kBetLow)];
    }
};

// One round: the shuffle when due, the bet by the count of the shoe the cards come from, the play.
template <class Shoe>
inline RoundRecord PlayOne(RoundPlayer<Shoe>& player, const Bets& bets, bool counted, SimTally& t)
{
    player.ShuffleIfDue();
    RoundRecord rec;
    rec.TrueCount = counted ? player.TrueCount() : 0;
    rec.Bet = bets.For(rec.TrueCount);
    rec.Outcome = player.Play(rec.Bet);
    t.All.Add(rec.Outcome.Net, rec.Bet);
    t.Hands += rec.Outcome.Hands;
    t.Action += rec.Outcome.Action;
    if (counted) t.ByTrueCount[static_cast<std::size_t>(TrueCountSlot(rec.TrueCount))].Add(rec.Outcome.Net, rec.Bet);
    return rec;
}

std::int64_t BlockCount(std::int64_t rounds) { return rounds <= 0 ? 0 : (rounds + kBlockRounds - 1) / kBlockRounds; }

// Blocks of a part: shard - 1, shard - 1 + shards, ...
std::int64_t BlocksOfShard(std::int64_t rounds, int shard, int shards)
{
    const std::int64_t all = BlockCount(rounds), first = shard - 1;
    return first >= all ? 0 : (all - first + shards - 1) / shards;
}

std::uint64_t Fnv1a(const std::string& text)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

}  // namespace

std::string SetupProblem(const SimSetup& s)
{
    const HouseRules& r = s.Rules;
    if (r.NumDecks < 1 || r.NumDecks > 8) return "The number of decks " + std::to_string(r.NumDecks) + " is not 1 to 8.";
    if (r.ShuffleAt < -1 || r.ShuffleAt > 52 * r.NumDecks)
        return "The shuffle point of " + std::to_string(r.ShuffleAt) + " cards left is not in the shoe.";
    if (r.NumSplits < 1 || r.NumSplits > 4) return "The number of splits " + std::to_string(r.NumSplits) + " is not 1 to 4.";
    if (s.Rounds < 0) return "The number of rounds " + std::to_string(s.Rounds) + " is below 0.";
    if (s.Threads < 0) return "The number of threads " + std::to_string(s.Threads) + " is below 0.";
    if (s.Shards < 1 || s.Shard < 1 || s.Shard > s.Shards)
        return "The part " + std::to_string(s.Shard) + " of " + std::to_string(s.Shards) + " is not a part of the run.";
    if (s.Counting) {
        for (const IndexPlay& p : s.Counting->Count.Indices)
            if (std::string why = IndexPlayProblem(p); !why.empty()) return "The index play " + IndexPlayText(p) + ": " + why;
        if (s.Counting->Spread)
            if (std::string why = BetSpreadProblem(*s.Counting->Spread); !why.empty()) return why;
    }
    return {};
}

std::int64_t RoundsOfShard(std::int64_t rounds, int shard, int shards)
{
    std::int64_t total = 0;
    const std::int64_t blocks = BlockCount(rounds);
    for (std::int64_t b = shard - 1; b < blocks; b += shards) total += std::min(kBlockRounds, rounds - b * kBlockRounds);
    return total;
}

SimRun RunSimulation(const SimSetup& setup, SimControl& control, const std::function<void(std::int64_t)>& progress,
                     std::chrono::milliseconds every)
{
    if (std::string why = SetupProblem(setup); !why.empty()) throw std::invalid_argument(why);
    SimRun run;
    run.RoundsAsked = RoundsOfShard(setup.Rounds, setup.Shard, setup.Shards);
    run.Tally.Counted = setup.Counting.has_value();
    run.Tally.Spread = setup.Counting && setup.Counting->Spread;

    const std::int64_t blocks = BlocksOfShard(setup.Rounds, setup.Shard, setup.Shards);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = static_cast<int>(std::min<std::int64_t>(setup.Threads > 0 ? setup.Threads : cores, blocks));
    const Bets bets(setup);
    const RoundCounting* counting = setup.Counting ? &setup.Counting->Count : nullptr;

    std::atomic<std::int64_t> nextBlock{0};
    std::mutex lock;
    std::condition_variable finished;
    int running = threads;
    std::exception_ptr failure;
    std::atomic<bool> stop{false};

    // Each thread counts into its own tally, added to the run's at its end.
    const PathLayout layout = PathLayoutFor(setup.Rounds, kBlockRounds);
    run.Paths = BankrollPaths::For(layout);
    auto work = [&](SimTally& t, BankrollPaths& sums) {
        try {
            for (std::int64_t j; (j = nextBlock.fetch_add(1)) < blocks;) {
                const std::int64_t b = (setup.Shard - 1) + j * setup.Shards;
                const std::int64_t rounds = std::min(kBlockRounds, setup.Rounds - b * kBlockRounds);
                StreamRandom random(setup.Seed, static_cast<std::uint64_t>(b));
                RandomShoe shoe(setup.Rules.NumDecks, random);
                RoundPlayer<RandomShoe> player(setup.Rules, setup.Tables, counting, shoe);
                player.NewShoe();
                PathRecorder paths(run.Paths, sums, b, kBlockRounds);
                for (std::int64_t done = 0; done < rounds;) {
                    const std::int64_t chunk = std::min(kCheckEvery, rounds - done);
                    for (std::int64_t i = 0; i < chunk; ++i) paths.Add(PlayOne(player, bets, counting != nullptr, t).Outcome.Net);
                    done += chunk;
                    control.RoundsDone.fetch_add(chunk, std::memory_order_relaxed);
                    if (control.Cancel.load(std::memory_order_relaxed) || stop.load(std::memory_order_relaxed)) return;
                }
            }
        } catch (...) {
            std::lock_guard<std::mutex> g(lock);
            if (!failure) failure = std::current_exception();
            stop = true;
        }
    };

    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&] {
            SimTally mine;
            BankrollPaths sums = BankrollPaths::For(layout, false);
            work(mine, sums);
            std::lock_guard<std::mutex> g(lock);
            run.Tally += mine;
            run.Paths += sums;
            --running;
            finished.notify_all();
        });
    {
        std::unique_lock<std::mutex> g(lock);
        while (running > 0) {
            finished.wait_for(g, every, [&] { return running == 0; });
            if (progress && running > 0) {
                g.unlock();
                progress(control.RoundsDone.load());
                g.lock();
            }
        }
    }
    for (std::thread& w : workers) w.join();
    if (failure) std::rethrow_exception(failure);
    run.Cancelled = run.Tally.All.N < run.RoundsAsked;
    if (progress) progress(control.RoundsDone.load());
    return run;
}

SimTally PlayRoundsFrom(const SimSetup& setup, CardSource& source, std::int64_t rounds,
                        const std::function<void(const RoundRecord&)>& each)
{
    if (std::string why = SetupProblem(setup); !why.empty()) throw std::invalid_argument(why);
    SimTally t;
    t.Counted = setup.Counting.has_value();
    t.Spread = setup.Counting && setup.Counting->Spread;
    const Bets bets(setup);
    const RoundCounting* counting = setup.Counting ? &setup.Counting->Count : nullptr;
    SourceShoe shoe(source);
    RoundPlayer<SourceShoe> player(setup.Rules, setup.Tables, counting, shoe);
    player.NewShoe();
    for (std::int64_t i = 0; i < rounds; ++i) {
        const RoundRecord rec = PlayOne(player, bets, counting != nullptr, t);
        if (each) each(rec);
    }
    return t;
}

std::string SetupDigest(const SimSetup& s)
{
    const HouseRules& r = s.Rules;
    std::string text = "block " + std::to_string(kBlockRounds) + "; rules";
    for (int v : {r.NumDecks, int(r.ShuffleAt), int(r.SplitBase), r.NumSplits, int(r.DoubleDown), int(r.DealerPeeks),
                  int(r.Surrender), int(r.DoubleAfterSplit), int(r.DoubleSoft), int(r.DoubleAnyNumber), int(r.HitSoft17),
                  int(r.ResplitAces), int(r.DrawToSplitAce), int(r.SixCardWin), int(r.PlayerLosesTie),
                  int(r.PlayerBlackJackAutoWin), int(r.DealerNoHoleCard), int(r.HoleCardFaceUp),
                  int(r.DealerBlackJackAutoWin), r.BlackJackPaysNum, r.BlackJackPaysDen})
        text += " " + std::to_string(v);
    text += "; tables";
    for (const auto& table : s.Tables.Cells)
        for (Play p : table) text += " " + std::string(CodeOfPlay(p));
    if (s.Counting) {
        const RoundCounting& c = s.Counting->Count;
        text += "; count " + std::to_string(c.Values.StartCount);
        for (int v = 1; v <= 10; ++v) text += " " + std::to_string(c.Values.Values[static_cast<std::size_t>(v)]);
        for (const IndexPlay& p : c.Indices) text += "; " + IndexPlayText(p);
        if (c.Insurance)
            text += "; insurance " + std::string(c.Insurance->Direction == IndexDirection::AtOrAbove ? ">= " : "<= ") +
                    std::to_string(c.Insurance->Index);
        if (s.Counting->Spread)
            for (const BetStep& b : s.Counting->Spread->Steps)
                text += "; bet " + std::to_string(b.TrueCount) + " " + b.Units.ToString();
    }
    text += "; rounds " + std::to_string(s.Rounds) + "; seed " + std::to_string(s.Seed) + "; parts " + std::to_string(s.Shards);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
    return hex;
}

std::string ShoeText(const HouseRules& r)
{
    const std::string decks = r.NumDecks == 1 ? "1 deck" : std::to_string(r.NumDecks) + " decks";
    if (r.ShuffleAt == -1) return decks + ", a fresh shoe every round";
    const int cards = 52 * r.NumDecks;
    const std::string dealt = FixedPointText(100.0 * (cards - r.ShuffleAt) / cards, 0) + " %";
    return decks + ", shuffled at " + std::to_string(r.ShuffleAt) + " cards left (" + dealt + " dealt)";
}

}  // namespace sim
