#pragma once
#include <string>

#include "core/settings/GameOptions.h"
#include "core/settings/HouseRuleSettings.h"

struct GameState;

// The game options and house rules dialogs on the table state: each step binds
// the settings file when it is not bound yet.

// Opening the game options dialog: the file's options into the table state.
GameOptionsForm OpenGameOptions(GameState& game);
// A click on back option `back`: it is the table's back at once.
void ChooseDeckBack(GameState& game, int back);
// "&OK": the first failing check's message, or empty text once the options
// are in the table state, the file and the pauses.
std::string ConfirmGameOptions(GameState& game, const GameOptionsForm& form);

// Opening the house rules dialog: the file's rules into the table state; with no rule stored
// yet, the rules the table plays by, unchanged.
HouseRulesForm OpenHouseRules(GameState& game);
// "&OK": the form into the table state and the file.
void ConfirmHouseRules(GameState& game, const HouseRulesForm& form);
// True while rules that shape a round already dealt would wait for the next deal.
bool HouseRulesWaitForDeal(const GameState& game);

// At a new game, after the felt's money went back: the gambler chosen in the
// bank dialog becomes the table's gambler.
void TakeChosenGambler(GameState& game);
