#include "core/table/TableGamblerSeat.h"

#include "core/settings/ProfileText.h"
#include "core/settings/Settings.h"
#include "core/table/GameState.h"
#include "core/table/cTable.h"

bool TableGamblerSeat::PlaysFor(const std::string& name) const
{
    return game_.GamblerIni &&
           ProfileText::EqualsNoCase(game_.GamblerIni->Path(), GamblerFilePath(game_.AppFolder, name));
}

bool TableGamblerSeat::HandInPlay() const { return game_.HandInPlay; }

void TableGamblerSeat::ChooseForNextGame(const std::string& name) { game_.ChosenGambler = name; }

void TableGamblerSeat::LeaveGambler()
{
    if (game_.HandInPlay) return;
    table_.CashInFelt();
    game_.GamblerIni.reset();
    game_.TableBalance = Currency();
    game_.BankBalance = Currency();
    game_.CurrentStake = Currency();
    game_.Deck.reset();
    game_.GameStarted = false;
    table_.ClearTable();
    table_.ShowPlayerChips();
    game_.ports.View->SetLabel(TableLabel::Gambler, SettingsKeys::NoGambler);
    game_.ports.View->SetLabel(TableLabel::CurrentStatus, "Start a New Game");
}

void TableGamblerSeat::StakesChanged(const std::string& name, Currency stake, Currency balance)
{
    if (!PlaysFor(name)) return;
    // The table writes these back with every result; they must not undo the change.
    game_.CurrentStake = stake;
    game_.BankBalance = balance;
}
