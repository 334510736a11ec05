#include "core/chips/BankDialog.h"

#include <algorithm>

#include "core/chips/GamblerKeys.h"
#include "core/settings/ProfileText.h"
#include "core/settings/Settings.h"

GamblerBoxes OpenGamblerDialog(std::int16_t editMode, const GamblerEntry& entry)
{
    if (editMode == GamblerEditMode::New) return {"", "100", "1000", true, true};
    return {entry.Name, entry.Stake.ToString(), entry.Balance.ToString(), false, entry.Balance.IsZero()};
}

BankDialog::BankDialog(CIniManager& settings, std::string appFolder, GamblerSeat& seat, WriteFailureSink* failures,
                       std::function<std::string(Currency)> currencyText)
    : settings_(settings), folder_(std::move(appFolder)), seat_(seat), failures_(failures),
      currencyText_(std::move(currencyText))
{
}

void BankDialog::Bind(const std::string& name)
{
    file_ = OpenGamblerFile(folder_, name, failures_);
    bound_ = file_ ? name : std::string();
}

void BankDialog::ShowFigures()
{
    figures_ = file_ ? ReadGamblerFigures(*file_, currencyText_) : ClearedGamblerFigures();
    figuresProblem_.clear();
    if (file_)
        if (auto problem = GamblerFileProblem(file_->Snapshot(), "frmBank.ShowGamblerStats", GamblerFiguresBlankText))
            figuresProblem_ = std::move(*problem);
}

void BankDialog::Open()
{
    figures_ = ClearedGamblerFigures();
    figuresProblem_.clear();
    GamblerList list = ReadGamblerList(settings_);
    names_ = std::move(list.Names);
    refused_ = std::move(list.Refused);
    file_.reset();
    bound_.clear();
    if (names_.empty()) return;
    Bind(names_.front());
    ShowFigures();
}

void BankDialog::Click(int index)
{
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    const std::string& name = names_[static_cast<std::size_t>(index)];
    Bind(name);
    settings_.SaveSetting(SettingsKeys::CurrentGamblerSection, SettingsKeys::CurrentGambler, name);
    seat_.ChooseForNextGame(name);
    ShowFigures();
}

void BankDialog::New(const GamblerEntry& entry)
{
    names_.push_back(entry.Name);
    figuresProblem_.clear();
    Bind(entry.Name);
    if (!file_) return;  // the gambler dialog's checks let no such name through
    CreateGambler(settings_, *file_, entry);
    // The new gambler is shown whole, as his file now holds him.
    ShowFigures();
}

std::string BankDialog::DeleteRefusal(int selected) const
{
    if (selected < 0 || selected >= static_cast<int>(names_.size())) return BankText::SelectToDelete;
    const std::string& name = names_[static_cast<std::size_t>(selected)];
    if (seat_.PlaysFor(name) && seat_.HandInPlay())
        return name + " is playing a hand at the table.  Please finish the hand before deleting this Gambler.";
    return {};
}

void BankDialog::Delete(int selected)
{
    if (!DeleteRefusal(selected).empty()) return;
    const std::string name = names_[static_cast<std::size_t>(selected)];
    const bool playing = seat_.PlaysFor(name);
    // The chips on the felt go back into the file before it goes.
    if (playing) seat_.LeaveGambler();
    DeleteGambler(settings_, folder_, name, failures_);
    names_.erase(names_.begin() + selected);
    if (ProfileText::EqualsNoCase(bound_, name)) {
        file_.reset();
        bound_.clear();
    }
    figures_ = ClearedGamblerFigures();
    figuresProblem_.clear();
    const std::string current = settings_.GetSetting(SettingsKeys::CurrentGamblerSection, SettingsKeys::CurrentGambler,
                                                     SettingsKeys::NoGambler);
    if (ProfileText::EqualsNoCase(current, name)) {
        // A new game must not look for a gambler whose file is gone.
        settings_.DeleteSetting(SettingsKeys::CurrentGamblerSection, SettingsKeys::CurrentGambler);
        seat_.ChooseForNextGame(SettingsKeys::NoGambler);
    } else if (playing) {
        seat_.ChooseForNextGame(current);
    }
}

namespace {
constexpr const char* kStakesWhere = "frmBank.ChangeStakes";

std::string refusedText(const std::string& path)
{
    return "The gambler file \"" + ProfileText::Shorten(path, 120) + "\" was refused at the last new game. " +
           GamblerStakesUnchangedText;
}
}

std::optional<GamblerEntry> BankDialog::StakesEntry()
{
    stakesProblem_.clear();
    if (names_.empty()) return std::nullopt;
    if (!file_) Bind(names_.front());
    if (!file_) return std::nullopt;
    if (seat_.FileRefused(bound_)) {
        stakesProblem_ = refusedText(file_->Path());
        return std::nullopt;
    }
    if (auto problem = GamblerFileProblem(file_->Snapshot(), kStakesWhere, GamblerStakesUnchangedText)) {
        stakesProblem_ = std::move(*problem);
        return std::nullopt;
    }
    return ReadGamblerEntry(*file_);
}

bool BankDialog::SaveStakes(const GamblerEntry& entry)
{
    stakesProblem_.clear();
    if (!file_) return false;
    if (seat_.FileRefused(bound_)) {
        stakesProblem_ = refusedText(file_->Path());
        return false;
    }
    // The file may have been edited while the gambler dialog was open: the
    // check and the write see the same read of it.
    std::optional<std::string> problem;
    file_->SaveSettingsFrom(GamblerKeys::Section, [&](const ProfileSnapshot& now) -> std::optional<CIniManager::Entries> {
        problem = GamblerFileProblem(now, kStakesWhere, GamblerStakesUnchangedText);
        if (problem) return std::nullopt;
        return ChangeStakesEntries(entry.Stake, entry.Balance);
    });
    if (problem) {
        stakesProblem_ = std::move(*problem);
        return false;
    }
    seat_.StakesChanged(bound_, entry.Stake, entry.Balance);
    ShowFigures();
    return true;
}
