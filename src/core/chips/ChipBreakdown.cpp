/*
 * Breaks an amount of money into chip stacks. AppendBreakdown splits the whole units greedily over
 * the 1000, 100, 25, 5 and 1 chips through AppendWholeBreakdown, then adds one chip of value 0
 * (the half-unit chip) when the fraction is half a unit or more. AppendPlayerChips first lays out
 * the player's small change and sends only what lies above 100 units through that greedy split.
 */
#include "core/chips/ChipBreakdown.h"

#include <algorithm>


// Example W = 1387: one 1000, then 387 gives three 100s, 87 gives three 25s, 12 gives two 5s, and
// 2 ones are left.
void AppendWholeBreakdown(cChips& pile, std::int64_t W)
{
    if (W <= 0)
        return;
    // Constant divisors: the compiler turns each into a multiplication.
    pile.Add(1000, W / 1000);
    W %= 1000;
    pile.Add(100, W / 100);
    W %= 100;
    pile.Add(25, W / 25);
    W %= 25;
    pile.Add(5, W / 5);
    pile.Add(1, W % 5);
}

namespace {

// The fraction is the ticks above the whole units; exactly half a unit, as in 5.5, counts.
bool hasHalf(Currency amount)
{
    std::int64_t frac = amount.Ticks() - amount.FloorUnits() * Currency::Scale;
    return frac >= Currency::Scale / 2;
}

} // namespace

void AppendBreakdown(cChips& pile, Currency amount)
{
    if (amount <= Currency())
        return;
    AppendWholeBreakdown(pile, amount.FloorUnits());
    if (hasHalf(amount))
        pile.Add(0, 1);
}

std::unique_ptr<cChips> PlayerChipsFor(Currency B)
{
    auto pile = std::make_unique<cChips>();
    AppendPlayerChips(*pile, B);
    return pile;
}

void AppendPlayerChips(cChips& pile_, Currency B)
{
    cChips* pile = &pile_;
    const Currency hundred = Currency::FromUnits(100);
    const Currency six = Currency::FromUnits(6);
    // From 100 up, 5 ones, 9 fives and 2 twenty-fives make exactly 100, and only the rest is split
    // greedily.
    if (B >= hundred) {
        pile->Add(1, 5);
        pile->Add(5, 9);
        pile->Add(25, 2);
        AppendBreakdown(*pile, B - hundred);
    } else if (B >= six) {
        pile->Add(1, 5);
        // Example B = 60.5: 5 ones, R = 55.5, N = min(2, 55 / 25) = 2, rest = 5.5, so one 5, no
        // ones and the half chip.
        Currency R = B - Currency::FromUnits(5);
        std::int64_t N = std::min<std::int64_t>(2, R.FloorUnits() / 25);
        pile->Add(25, N);
        Currency rest = R - Currency::FromUnits(25 * N);
        std::int64_t whole = rest.FloorUnits();
        pile->Add(5, whole / 5);
        pile->Add(1, whole % 5);
        if (hasHalf(rest))
            pile->Add(0, 1);
    } else {
        // Below 6 (5.5 included): single units and the half.
        if (B > Currency()) {
            pile->Add(1, B.FloorUnits());
            if (hasHalf(B))
                pile->Add(0, 1);
        }
    }
}
