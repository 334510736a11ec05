#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/history/LazyHistory.h"
#include "core/table/cTable.h"

namespace {

// Whole rounds: place the bet, deal, hit to 17, settle.
void PlayRounds(benchmark::State& state, GameState& g)
{
    g.Options.NumDecks = 6;
    g.Options.TableMax = 1000000;
    cTable table(g, 1);
    table.NewGame();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        if (g.Money.TableBalance() < Currency::FromUnits(g.Options.TableMin) && g.Money.FeltBet().IsZero())
            table.NewGame();
        if (g.Money.FeltBet() > Currency::FromUnits(50))
            table.FeltMouseUp(cTable::RightButton, 230, 230);  // take big winnings back
        if (!g.Round.BetPlaced)
            table.FeltMouseUp(cTable::LeftButton, 230, 230);
        table.Action(PlayerAction::Hit);
        while (g.Round.HandInPlay) {
            const cHand& h = *g.OnTable.PlayerHands->Item(g.Round.CurrentHand);
            table.Action(h.BestTotal() < 17 ? PlayerAction::Hit : PlayerAction::Stand);
        }
        ++rounds;
    }
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}

} // namespace

// With do-nothing ports, the history's too.
static void BM_RoundsBasicPlay(benchmark::State& state)
{
    GameState g;
    PlayRounds(state, g);
}
BENCHMARK(BM_RoundsBasicPlay);

// The same rounds, each written to the player's history store (write-ahead log)
// as the program does: the cost of a round at the table with its record.
static void BM_RoundsRecordedToHistory(benchmark::State& state)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tavbench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        std::string problem;
        LazyHistory history(dir.string(), [&](const std::string& why) { problem = why; });
        GameState g;
        g.ports.History = &history;
        PlayRounds(state, g);
        g.ReleasePort(&Ports::History, &history);
        if (!problem.empty()) state.SkipWithError(problem.c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RoundsRecordedToHistory)->Unit(benchmark::kMicrosecond)->UseRealTime();
