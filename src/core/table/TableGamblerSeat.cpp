#include "core/table/TableGamblerSeat.h"

#include "core/settings/ProfileText.h"
#include "core/settings/Settings.h"
#include "core/table/GamblerFileGuard.h"
#include "core/table/GameState.h"
#include "core/table/cTable.h"

bool TableGamblerSeat::PlaysFor(const std::string& name) const
{
    return game_.Files.GamblerIni &&
           ProfileText::EqualsNoCase(game_.Files.GamblerIni->Path(), GamblerFilePath(game_.Files.AppFolder, name));
}

bool TableGamblerSeat::HandInPlay() const { return game_.Round.HandInPlay; }

void TableGamblerSeat::ChooseForNextGame(const std::string& name) { game_.Files.ChosenGambler = name; }

void TableGamblerSeat::LeaveGambler()
{
    if (game_.Round.HandInPlay) return;
    table_.CashInFelt();
    game_.Files.GamblerIni.reset();
    game_.Money.StandUp();
    game_.OnTable.Deck.reset();
    game_.Round.GameStarted = false;
    table_.ClearTable();
    table_.ShowPlayerChips();
    game_.ports.View->SetLabel(TableLabel::Gambler, SettingsKeys::NoGambler);
    game_.ports.View->SetLabel(TableLabel::CurrentStatus, "Start a New Game");
}

bool TableGamblerSeat::FileRefused(const std::string& name) const
{
    return PlaysFor(name) && !MayWriteGamblerFile(game_);
}

void TableGamblerSeat::StakesChanged(const std::string& name, Currency stake, Currency balance)
{
    if (!PlaysFor(name)) return;
    // The table writes these back with every result; they must not undo the change.
    game_.Money.BankChanged(stake, balance);
}
