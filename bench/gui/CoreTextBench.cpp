// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts in the player's language: a status line each deal, a round
// result and an advice each round. Goal: a few microseconds a text.
#include <QCoreApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include "gui/common/CoreText.h"
#include "gui/shell/Translations.h"

namespace {

void InGerman()
{
    static const bool installed = [] {
        InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany));
        return true;
    }();
    (void)installed;
}

void BM_CoreTextStatusLine(benchmark::State& state)
{
    InGerman();
    for (auto _ : state) benchmark::DoNotOptimize(CoreText("Player Busts"));
}
BENCHMARK(BM_CoreTextStatusLine);

void BM_CoreTextRoundResult(benchmark::State& state)
{
    InGerman();
    for (auto _ : state)
        benchmark::DoNotOptimize(CoreText("Dealer shows 6 \u00B7 Hand 1: 14 \u2014 Surrendered \u00B7 Hand 2: 22 \u2014 You bust"));
}
BENCHMARK(BM_CoreTextRoundResult);

void BM_CoreTextAdviceWithCost(benchmark::State& state)
{
    InGerman();
    for (auto _ : state)
        benchmark::DoNotOptimize(CoreText("You must Split a Pair of 8's with a 10 showing.\r\nThe Dealer has a Strong Card so Splitting "
                                          "this pair could help minimize your losses.\r\nThat play costs you about 34.5 % of your bet."));
}
BENCHMARK(BM_CoreTextAdviceWithCost);

void BM_CoreTextUnknown(benchmark::State& state)
{
    InGerman();
    for (auto _ : state) benchmark::DoNotOptimize(CoreText("A text no phrase of the catalogue takes, 12.5 long"));
}
BENCHMARK(BM_CoreTextUnknown);

}  // namespace
