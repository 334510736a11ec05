#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <random>

#include "core/history/HistoryStore.h"
#include "gui/training/frmProgress.h"

namespace {

// A store of a million rounds of the gambler "Ann": 500 rounds a day, a
// mistake in one round of twenty, a few drill answers and count checks a day.
struct MillionRounds {
    static constexpr std::int64_t Rounds = 1000000;
    QTemporaryDir dir;
    MillionRounds()
    {
        std::int64_t n = 0;
        HistoryStore store(dir.path().toStdString(), {.Clock = [&] {
            ++n;
            return HistoryTime{1709596800 + 30 * n, static_cast<std::int32_t>(19787 + n / 500)};
        }});
        store.SetPlayer(HistoryPlayer::Gambler("Ann"));
        std::mt19937 rng(7);
        HouseRules rules;
        rules.NumDecks = 6;
        Currency balance = Currency::FromUnits(100000);
        std::vector<RoundRecord> batch;
        for (std::int64_t done = 0; done < Rounds; done += 10000) {
            batch.clear();
            for (int i = 0; i < 10000; ++i) {
                RoundRecord r;
                r.Rules = rules;
                r.Bet = Currency::FromUnits(10);
                r.DealerCards = {10, 7};
                const int outcome = static_cast<int>(rng() % 100);
                const Currency net = outcome < 43 ? r.Bet : outcome < 52 ? Currency() : -r.Bet;
                r.Hands = {{{10, 6, 3}, "HS", outcome < 43 ? HandResult::Win : outcome < 52 ? HandResult::Push : HandResult::Loss, net}};
                r.Net = net;
                balance += net;
                r.Balance = balance;
                if (rng() % 20 == 0) r.Mistakes = {{0, "H16v10", 'S', "H", Currency::FromTicks(2500 + rng() % 20000)}};
                batch.push_back(std::move(r));
            }
            store.RoundsSettled(batch);
            for (int a = 0; a < 20; ++a) store.DrillAnswered({"Random", "H12v3", 10, 2, 3, 'S', "H", rng() % 4 != 0, 3000});
            for (int c = 0; c < 3; ++c) store.CountChecked({26, 4, 4, std::nullopt, std::nullopt, rng() % 3 != 0, 15000});
        }
        store.Checkpoint();
    }
    static MillionRounds& Get()
    {
        static MillionRounds m;
        return m;
    }
};

// From opening "My Progress" on a million rounds to its first chart (the
// bankroll over rounds) drawn, or to every chart drawn; the window made, shown
// and painted, the store opened and read off the window thread.
void OpenProgress(benchmark::State& state, bool all)
{
    MillionRounds& m = MillionRounds::Get();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        frmProgress w(m.dir.path().toStdString(), HistoryPlayer::Gambler("Ann"));
        QEventLoop loop;
        QObject::connect(&w, all ? &frmProgress::allShown : &frmProgress::firstChartShown, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        w.show();
        loop.exec();
        w.chtBankroll->grab();  // painted
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!w.ChartShown(w.chtBankroll)) state.SkipWithError("the bankroll chart was not drawn");
        QEventLoop settle;  // let the window's reads end before the next one
        QTimer::singleShot(0, &settle, &QEventLoop::quit);
        while (w.Busy()) settle.processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace

// Goal: the first chart within 300 ms of opening on a million rounds.
static void BM_ProgressFirstChartOf1MRounds(benchmark::State& state) { OpenProgress(state, false); }
BENCHMARK(BM_ProgressFirstChartOf1MRounds)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

static void BM_ProgressAllChartsOf1MRounds(benchmark::State& state) { OpenProgress(state, true); }
BENCHMARK(BM_ProgressAllChartsOf1MRounds)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
