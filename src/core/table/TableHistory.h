#pragma once
#include "core/table/HistoryPort.h"

struct GameState;

// Whose history the table, the drills and the flash cards record to now: the
// seated gambler (by his file's name), house money without one, and nobody
// while his file is refused.
HistoryPlayer HistoryPlayerNow(const GameState& game);

// The history port, told whose records follow; null while they go to nobody.
HistoryPort* HistoryFor(GameState& game);
