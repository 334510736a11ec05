#include <benchmark/benchmark.h>

#include "core/training/exact/ExactEngine.h"

// The whole exact computation (all values, the three tables, both edges) for the
// common six-deck rules, by the number of decks.
static void BM_ComputeExact(benchmark::State& state)
{
    HouseRules r;
    r.NumDecks = static_cast<int>(state.range(0));
    r.DoubleAfterSplit = true;
    r.DoubleSoft = true;
    r.DealerPeeks = HouseRules::Peek::UnderAceAndTen;
    r.NumSplits = 3;
    r.Surrender = true;
    r.PlayerBlackJackAutoWin = true;
    double edge = 0;
    for (auto _ : state) {
        const exact::ExactResult res = exact::ComputeExact(r);
        edge = res.EdgeCompositionDependent;
        benchmark::DoNotOptimize(edge);
    }
    state.counters["edge_bp"] = edge * 100;  // basis points
}
BENCHMARK(BM_ComputeExact)->Arg(1)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
