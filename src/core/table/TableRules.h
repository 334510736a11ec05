#pragma once
#include "core/rules/HouseRules.h"

struct GameState;

// The house rules the table's settings stand for. A value outside a setting's
// range reads as the table has always tested it (any surrender but 1 allows it).
HouseRules HouseRulesOf(const GameState& game);
