#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "core/shared/Currency.h"
#include "core/settings/CIniManager.h"

class WriteFailureSink;

// The gambler dialog's modes.
namespace GamblerEditMode {
inline constexpr std::int16_t ChangeStakes = 1;
inline constexpr std::int16_t New = 2;
} // namespace GamblerEditMode

// The longest name a gambler may have.
inline constexpr std::size_t MaxGamblerNameLength = 40;

// Why a name can't be a gambler's, or nothing when it can. The name becomes a
// file name in the application folder and a key of the settings file, so it
// must not reach outside the folder, be a device name, or break a line.
std::optional<std::string> GamblerNameProblem(const std::string& name);

// The application folder, the separator, the name and ".GAM".
std::string GamblerFilePath(const std::string& appFolder, const std::string& name);

// The gambler's file as it is in the folder, found without regard to letter
// case (name and extension), as Windows finds it; GamblerFilePath when there
// is none yet. An exact match wins over others.
std::string FindGamblerFile(const std::string& appFolder, const std::string& name);

// A profile object on the gambler's file (found as FindGamblerFile finds it);
// nothing for a name that fails the rule.
std::optional<CIniManager> OpenGamblerFile(const std::string& appFolder, const std::string& name,
                                           WriteFailureSink* failures = nullptr);

// A gambler file of that name is in the folder, in any letter case: names in
// the settings file match without regard to case, so two files may not differ
// only by it.
bool GamblerFileExists(const std::string& appFolder, const std::string& name);

// The gamblers of the settings file in file order. A hand-edited name that
// fails the rule is left out and described in Refused.
struct GamblerList {
    std::vector<std::string> Names;
    std::vector<std::string> Refused;
};
GamblerList ReadGamblerList(const CIniManager& settings);

// What the gambler dialog hands back when "&OK" is accepted.
struct GamblerEntry {
    std::string Name;  // as typed
    Currency Balance;
    Currency Stake;
};

// The checks of the gambler dialog's "&OK", in order: the first failing
// message, or an empty message and the entry.
struct GamblerEntryCheck {
    std::string Message;
    GamblerEntry Entry;
    bool Ok() const { return Message.empty(); }
};
// systemDecimal: ',' where the system writes decimals with a comma, which the
// amounts may then hold in place of the point.
GamblerEntryCheck CheckGamblerEntry(const std::string& name, const std::string& balanceText, const std::string& stakeText,
                                    std::int16_t editMode, const std::string& appFolder, char systemDecimal = '.');

// The largest balance or stake a gambler may enter; far below the limit of
// money, so play can never run out of it.
Currency MaxGamblerAmount();

// An amount as a gambler file holds it: plain decimal text; a decimal comma
// is read as a point where that is unambiguous (one comma, no point, not
// shaped like thousands grouping such as "1,234"). Above MaxGamblerAmount in
// size is TooLarge; digits past the fourth decimal that are not 0 are
// TooManyDecimals.
struct FileAmount {
    enum class Status { Ok, NotAnAmount, TooLarge, TooManyDecimals };
    Status status = Status::NotAnAmount;
    Currency value;
    bool Ok() const { return status == Status::Ok; }
};
FileAmount ReadFileAmount(std::string_view text);

// What a new game may take from a gambler file. When Playable is false the
// table plays on house money and the file must not be written; Problem then
// holds the whole report for the player (file, key and value, as an
// "Error # " report of where).
inline constexpr const char* GamblerHouseMoneyText =
    "The table plays on house money, and the file is left as it is until it is mended.";
inline constexpr const char* GamblerStakesUnchangedText =
    "The stakes are not changed, and the file is left as it is until it is mended.";
inline constexpr const char* GamblerNotSavedText =
    "The gambler's figures are no longer saved to the file until it is mended and a new game is started.";
struct GamblerMoney {
    bool Playable = true;
    std::string Name;  // the Name key, empty when missing
    Currency Balance;
    Currency Stake;
    std::string Problem;
};
// Reads the file once and checks every amount and counter that the table
// writes back: an unreadable file or value makes the gambler unplayable.
GamblerMoney ReadGamblerMoney(const CIniManager& gamblerFile, const std::string& where = "frmMain.NewGame");
// The same checks on a file already read; nothing when the file may be written.
// consequence: the sentence that tells the player what happens now.
std::optional<std::string> GamblerFileProblem(const ProfileSnapshot& file, const std::string& where = "frmMain.NewGame",
                                              const std::string& consequence = GamblerHouseMoneyText);

// The bank dialog's panel shows what it can of such a file and says this.
inline constexpr const char* GamblerFiguresBlankText =
    "The figure is shown blank, and the file is left as it is until it is mended.";

// Name, balance and stake from a gambler file, for a change of stakes.
GamblerEntry ReadGamblerEntry(const CIniManager& gamblerFile);

// A new gambler: the [Gamblers] entry of the settings file, then Name,
// CurrentBalance, BalanceHigh, BalanceLow (all the balance) and CurrentStake.
void CreateGambler(CIniManager& settings, CIniManager& gamblerFile, const GamblerEntry& entry);

// A change of stakes: CurrentStake, then CurrentBalance.
CIniManager::Entries ChangeStakesEntries(Currency stake, Currency balance);
void ChangeStakes(CIniManager& gamblerFile, Currency stake, Currency balance);

// Removes the [Gamblers] entry and the gambler file when there is one. The
// current gambler's key is left alone. A file that can't be removed is
// reported to the sink.
void DeleteGambler(CIniManager& settings, const std::string& appFolder, const std::string& name,
                   WriteFailureSink* failures = nullptr);

// The figures of the bank dialog's statistics panel, as text.
struct GamblerFigures {
    std::string Name;
    std::string Hands;
    std::string Wins;
    std::string Losses;
    std::string Pushes;
    std::string Surrenders;
    std::string BlackJacks;
    std::string CurrentBalance;
    std::string CurrentStake;
    std::string BalanceHigh;
    std::string BalanceLow;
};

// The empty panel: no name, every figure "0".
GamblerFigures ClearedGamblerFigures();

// The panel for a gambler file: counts as "3 (75 %)", the hands as a number,
// the amounts through currencyText (plain decimal when none is given; the
// window passes the regional currency format), empty when missing.
GamblerFigures ReadGamblerFigures(const CIniManager& gamblerFile,
                                  const std::function<std::string(Currency)>& currencyText = {});

// A ratio as a percentage with at most two decimals, no trailing zeros and a
// 0 before the point: 0.4567 -> "45.67 %", 0.005 -> "0.5 %", 0.5 -> "50 %", 0 -> "0 %".
std::string FormatRatio(double ratio);
