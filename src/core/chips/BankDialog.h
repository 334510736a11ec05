#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/chips/Gambler.h"
#include "core/settings/CIniManager.h"

class WriteFailureSink;

// What the bank dialog asks of the table about the gambler it plays for.
class GamblerSeat {
public:
    virtual ~GamblerSeat() = default;
    // True when the table plays with this gambler's money.
    virtual bool PlaysFor(const std::string& name) const = 0;
    virtual bool HandInPlay() const = 0;
    // The gambler ("None": nobody) the table takes at its next new game.
    virtual void ChooseForNextGame(const std::string& name) = 0;
    // The money on the felt goes back to the gambler the table plays for;
    // then it plays for nobody until a new game.
    virtual void LeaveGambler() = 0;
    // True when the table refused this gambler's file: it is not written
    // until a new game finds it mended.
    virtual bool FileRefused(const std::string& name) const = 0;
    // The gambler's stake and balance were changed in the dialog.
    virtual void StakesChanged(const std::string& name, Currency stake, Currency balance) = 0;
};

namespace BankText {
inline constexpr const char* Caption = "Bank/Gambler Statistics";
inline constexpr const char* Heading = "Add, Remove Players...Change Stakes and View Statistics Below...";
inline constexpr const char* Gamblers = "Gamblers:";
inline constexpr const char* Statistics = "Gambler's Statistics:";
inline constexpr const char* Stats = "Stats:";
inline constexpr const char* Bank = "Bank:";
inline constexpr const char* StatsCaptions[] = {"Name:", "Hands Played:", "Wins:", "Losses:", "Pushes:", "Surrenders:", "Black Jacks:"};
inline constexpr const char* BankCaptions[] = {"Current Balance:", "Current Stake:", "Balance High:", "Balance Low:"};
inline constexpr const char* DeleteQuestion = "Are you sure you want to delete this Gambler?\nAll statistics will be lost.";
inline constexpr const char* SelectToDelete = "Please select a Gambler to delete.";
} // namespace BankText

namespace GamblerText {
inline constexpr const char* Caption = "Gambler";
inline constexpr const char* Heading = "Enter Gambler's Details Below...";
inline constexpr const char* Name = "Name:";
inline constexpr const char* Stake = "Current Stake:";
inline constexpr const char* Balance = "Bank Balance:";
} // namespace GamblerText

// The boxes of the gambler dialog when it opens.
struct GamblerBoxes {
    std::string Name;
    std::string Stake;
    std::string Balance;
    bool NameEnabled = true;
    bool BalanceEnabled = true;
};
// A new gambler: empty name, balance "1000", stake "100". A change of stakes:
// the entry's texts, the name fixed, the balance open only when it is 0 (a
// broke gambler may deposit).
GamblerBoxes OpenGamblerDialog(std::int16_t editMode, const GamblerEntry& entry = {});

// The bank dialog's steps. It reads and writes the gamblers through a profile
// object of its own: the table keeps playing for its gambler, and a gambler
// clicked here takes the table's seat at the next new game.
class BankDialog {
public:
    BankDialog(CIniManager& settings, std::string appFolder, GamblerSeat& seat, WriteFailureSink* failures = nullptr,
               std::function<std::string(Currency)> currencyText = {});

    // Opening: the gamblers of the settings file, the first one's figures.
    void Open();
    const std::vector<std::string>& Names() const { return names_; }
    // Names of the settings file that can't be a gambler's, with why.
    const std::vector<std::string>& Refused() const { return refused_; }
    const GamblerFigures& Figures() const { return figures_; }
    // Why the figures shown last are not all of the gambler's file (a value
    // that is no amount is shown blank); empty when they are.
    const std::string& FiguresProblem() const { return figuresProblem_; }

    // A click on name number `index` (from 0): it becomes the current gambler.
    void Click(int index);
    // "&New" confirmed in the gambler dialog.
    void New(const GamblerEntry& entry);
    // "&Delete" with name number `selected` (-1: none). Empty text when it may
    // go ahead (after DeleteQuestion), else why not.
    std::string DeleteRefusal(int selected) const;
    void Delete(int selected);
    // "&Stakes...": the gambler clicked last, else the first; nothing when
    // there are no gamblers, or when the gambler's file can't be read or holds
    // a figure that is no amount: StakesProblem then says so for the player,
    // and the gambler dialog must not open (it would show such a figure as 0).
    std::optional<GamblerEntry> StakesEntry();
    const std::string& StakesProblem() const { return stakesProblem_; }
    // Writes the stake and balance; refuses (false, StakesProblem set, the
    // file untouched) when the file has become unreadable meanwhile.
    bool SaveStakes(const GamblerEntry& entry);

private:
    void Bind(const std::string& name);
    void ShowFigures();

    CIniManager& settings_;
    std::string folder_;
    GamblerSeat& seat_;
    WriteFailureSink* failures_;
    std::function<std::string(Currency)> currencyText_;
    std::optional<CIniManager> file_;
    std::string bound_;
    std::string stakesProblem_;
    std::string figuresProblem_;
    std::vector<std::string> names_;
    std::vector<std::string> refused_;
    GamblerFigures figures_ = ClearedGamblerFigures();
};
