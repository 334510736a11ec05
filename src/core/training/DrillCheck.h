#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/cards/cCard.h"
#include "core/rules/HandClass.h"
#include "core/rules/PlayerAction.h"

struct GameState;
class Assistant;

// The drills' own check of an answer: the strategy tables looked up like at
// the table, but without the table's money and hands. A two-part code takes
// its first action unless the table has just refused one under the house
// rules; a surrender code counts every answer right, as the drill cannot
// surrender.
struct DrillJudgement {
    HandClass Class;
    PlayerAction Resolved = PlayerAction::Stand;  // the play the strategy calls for
    bool Right = false;
    std::string Advice;    // the spoken text when the answer is wrong
    // Why the answer is not judged (the cell holds no code): the drill goes on.
    std::string NoVerdict;
};

// cards: the player's two cards and the dealer's up card. Reads
// HouseRuleRefused; no speech. With a true count (an index drill) the index play of the
// counting system in use decides where it holds, and the advice names the index.
DrillJudgement JudgeDrill(const GameState& game, const std::array<cCard, 3>& cards, PlayerAction action,
                          std::optional<int> trueCount = std::nullopt);

// The check with the assistant's advice on a wrong answer. `expected`
// receives the play the strategy calls for. An error is reported as
// "frmDrills.CheckPlay", counts as wrong and leaves `expected` alone.
// HouseRuleRefused is left False.
bool DrillCheckPlay(GameState& game, const std::array<cCard, 3>& cards, PlayerAction action,
                    std::optional<PlayerAction>& expected, std::optional<int> trueCount = std::nullopt);

// The drill's hint: the advice for the play called for (naming the index where one decides).
std::string DrillHintText(const GameState& game, const std::array<cCard, 3>& cards, std::optional<int> trueCount = std::nullopt);

// The assistant stands just left of the main window, centred on it.
void PlaceAssistantForDrills(Assistant& agent, int mainLeft, int mainTop, int mainHeight);
