#pragma once
#include <array>
#include <string>

#include "core/cards/cCard.h"
#include "core/rules/HandClass.h"

struct GameState;
class Assistant;

// The drills' own check of an answer: the strategy tables looked up like at
// the table, but without the table's money and hands. A two-part code takes
// its first action unless the table has just refused one under the house
// rules; a surrender code counts every answer right, as the drill cannot
// surrender.
struct DrillJudgement {
    HandClass Class;
    std::string Resolved;  // the play the strategy calls for: "S", "H", "D", "P", or a surrender code
    bool Right = false;
    std::string Advice;    // the spoken text when the answer is wrong
};

// cards: the player's two cards and the dealer's up card. action: "H", "S",
// "D", "P" or "R". Reads HouseRuleRefused; no speech.
DrillJudgement JudgeDrill(const GameState& game, const std::array<cCard, 3>& cards, char action);

// The check with the assistant's advice on a wrong answer. `expectedCode`
// receives the resolved code. An error is reported as "frmDrills.CheckPlay"
// and counts as wrong. HouseRuleRefused is left False.
bool DrillCheckPlay(GameState& game, const std::array<cCard, 3>& cards, char action, std::string& expectedCode);

// The assistant stands just left of the main window, centred on it.
void PlaceAssistantForDrills(Assistant& agent, int mainLeft, int mainTop, int mainHeight);
