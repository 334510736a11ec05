#pragma once
#include <string>

#include "core/rules/HouseRules.h"
#include "core/training/exact/ExactEngine.h"

struct GameState;

namespace exact {

// The table's fields from house rules (what a blackjack pays is not one of them); the way
// back is HouseRulesOf.
void ApplyRules(GameState& game, const HouseRules& rules);

// Writes the three tables to a strategy file (sections "Soft", "Pairs", "Hard",
// keys "1" to "100"). Returns an empty text, or what went wrong in plain words.
std::string WriteStrategyFile(const ExactResult& result, const std::string& path);

}  // namespace exact
