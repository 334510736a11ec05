#pragma once
#include "core/rules/HouseRules.h"
#include "core/settings/HouseRuleSettings.h"

struct GameState;

// The house rules the table's settings stand for. A value outside a setting's
// range reads as the table has always tested it (any surrender but 1 allows it).
HouseRules HouseRulesOf(const GameState& game);

// The same for a settings record and a number of decks (no shuffle point).
HouseRules HouseRulesOf(const HouseRuleSettings& rules, int numDecks);
