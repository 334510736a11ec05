#include <benchmark/benchmark.h>

#include "gui/shell/CardSurface.h"
#include "gui/shell/QtCardLibrary.h"
#include "gui/shell/frmMain.h"

// From the Hit click to the new card painted on the felt, with no pauses and
// no sounds: the table's work plus the drawing and the widget's paint.
static void BM_HitToCardPainted(benchmark::State& state)
{
    GameState g;
    QtCardLibrary cards;
    g.ports.Cards = &cards;
    g.NumDecks = 8;
    g.SixCardPlayerWin = 0;
    frmMain w(g, cards);
    cards.InitializeDeck(w.Table().Felt());
    w.show();
    w.Table().NewGame();
    g.TableBalance = Currency::FromUnits(1000000);
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh round whenever the last one ended: a low first card so hits go on.
        while (!g.HandInPlay || g.PlayerHands->Item(g.CurrentHand)->HardTotal() > 11) {
            if (g.HandInPlay) w.Table().Stand();
            if (!g.HandInPlay && !g.BetPlaced) {
                // Always a fresh minimum bet: winnings left on the felt ride
                // on, and once over the table's limit every deal is refused.
                if (!g.FeltBet.IsZero())
                    w.Table().FeltMouseUp(cTable::RightButton, 230, 230);
                g.CurrentBet = Currency::FromUnits(g.TableMin);
                w.Table().FeltMouseUp(cTable::LeftButton, 230, 230);
            }
            w.Table().Action(1);
        }
        state.ResumeTiming();
        w.Table().Action(1);
        w.Felt()->repaint();
    }
}
BENCHMARK(BM_HitToCardPainted)->Unit(benchmark::kMicrosecond);
