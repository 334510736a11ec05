#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/rules/HandClass.h"
#include "core/rules/PlayerAction.h"
#include "core/table/HistoryPort.h"
#include "core/training/DrillSession.h"

struct GameState;
class cHand;

// The history's key of a hand against an up card value (1 Ace .. 10), as the
// drills key their hands: "H12v10", "S18v1", "P8v10".
std::string HandClassKey(const HandClass& hand, const cHand& cards, int up);

// The mode as the history keeps it: "Ordered", "Random", "All hands", "Weak spots".
const char* DrillModeName(DrillStyle style);

// A drill answer as the history keeps it; expected none when the check failed.
DrillRecord DrillRecordOf(DrillStyle style, const DrillHand& hand, PlayerAction answer,
                          std::optional<PlayerAction> expected, bool right, std::int64_t milliseconds);

// Keeps a wrong play at the table for the round's history: the current hand,
// its class, the play and the right one, and what it costs by the exact values.
void NoteMistake(GameState& game, const HandClass& hand, PlayerAction played, PlayerAction right);
