#include "chips/ChipBreakdown.h"

#include <algorithm>

#include "table/GameState.h"

void AppendWholeBreakdown(cChips& pile, std::int64_t W)
{
    if (W <= 0)
        return;
    for (std::int16_t d : {std::int16_t(1000), std::int16_t(100), std::int16_t(25), std::int16_t(5)}) {
        pile.Add(d, W / d);
        W %= d;
    }
    pile.Add(1, W);
}

namespace {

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
    const Currency hundred = Currency::FromUnits(100);
    const Currency six = Currency::FromUnits(6);
    if (B >= hundred) {
        pile->Add(1, 5);
        pile->Add(5, 9);
        pile->Add(25, 2);
        AppendBreakdown(*pile, B - hundred);
    } else if (B >= six) {
        pile->Add(1, 5);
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
    return pile;
}

void BuildPlayerChips(GameState& game)
{
    game.PlayerChips = PlayerChipsFor(game.TableBalance);
}

Currency BetChipsAmount(const GameState& game, bool reset)
{
    if (!game.HandInPlay)
        return reset ? Currency() : game.CurrentBet;
    Currency W;
    for (const auto& h : *game.PlayerHands)
        W += h->Bet();
    return W + game.InsuranceBet;
}

void BuildBetChips(GameState& game, bool reset)
{
    auto pile = std::make_unique<cChips>();
    AppendBreakdown(*pile, BetChipsAmount(game, reset));
    game.BetChips = std::move(pile);
}

void BuildInsuranceChips(GameState& game)
{
    auto pile = std::make_unique<cChips>();
    AppendBreakdown(*pile, game.InsuranceBet);
    game.InsuranceChips = std::move(pile);
}
