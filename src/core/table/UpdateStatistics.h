#pragma once
#include <cstdint>

struct GameState;

// Result codes: 0 nothing, 1 win, 2 loss, 3 push, 4 blackjack, 5 money moved, 6 surrender.
// Writes the gambler's counters, bank balance and stake; nothing without a gambler.
void UpdateStatistics(GameState& game, std::int16_t code, bool countHand = true);
