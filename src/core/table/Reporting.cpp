#include "core/table/Reporting.h"

#include <stdexcept>
#include <typeinfo>

#include "core/shared/Currency.h"
#include "core/table/GameState.h"

int ErrorNumber(const std::exception& e)
{
    // The error numbers players of this game see for each kind of failure.
    if (dynamic_cast<const CurrencyTextError*>(&e)) return 13;     // Type mismatch
    if (dynamic_cast<const CurrencyError*>(&e)) return 6;          // Overflow
    if (dynamic_cast<const std::out_of_range*>(&e)) return 9;      // Subscript out of range
    if (dynamic_cast<const std::invalid_argument*>(&e)) return 13; // Type mismatch
    if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;         // Out of memory
    return 5;                                                      // Invalid procedure call
}

std::string ErrorPlainText(const std::exception& e)
{
    // A library's own text means nothing to a player: say what failed instead.
    if (dynamic_cast<const CurrencyError*>(&e)) return "An amount of money was too large to work with.";
    if (dynamic_cast<const std::out_of_range*>(&e)) return "A card or hand the table needed was not there.";
    if (dynamic_cast<const std::invalid_argument*>(&e)) return "A value the table read was not in the form it expected.";
    if (dynamic_cast<const std::bad_alloc*>(&e)) return "The computer ran out of memory.";
    return "The table could not finish what it was doing.";
}

std::string ErrorReportText(const std::string& where, const std::exception& e)
{
    return "Error # " + std::to_string(ErrorNumber(e)) + "\n\n" + ErrorPlainText(e) + "\n" + "This error occurred in " + where + ".";
}

void ReportError(GameState& game, const std::string& where, const std::exception& e)
{
    game.ports.Dialog->Inform(ErrorReportText(where, e), "Attention");
}

void WaitForAssistant(GameState& game)
{
    // The character hides on its own time; keep painting meanwhile, but never
    // wait without end.
    constexpr int step = 20;
    constexpr int bound = 120000;
    // A key or click ends the speech at once; it then acts as usual.
    for (int waited = 0; game.ports.Agent->Visible() && waited < bound; waited += step)
        if (game.ports.Pause->SleepUntilInput(step))
            game.ports.Agent->Interrupt();
}
