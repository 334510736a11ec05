#include "core/table/SettingsLoad.h"

#include <exception>
#include <limits>

#include "core/chips/Gambler.h"
#include "core/settings/GameOptions.h"
#include "core/settings/HouseRuleSettings.h"
#include "core/settings/ProfileText.h"
#include "core/table/GameState.h"

namespace {

// The error numbers players of this game see for these failures.
constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;
constexpr int kInvalidValue = 380;
constexpr int kBadFileName = 52;
constexpr int kFileAccess = 75;

// Reads one key after another; a bad value is reported and its default kept.
class Loader {
public:
    Loader(GameState& game, const ProfileSnapshot& ini) : game_(game), ini_(ini) {}

    // Every key of a section's table into its record, from the record's defaults.
    template <class Record, std::size_t N>
    void Section(const char* section, Record& record, const std::array<SettingKey<Record>, N>& keys)
    {
        record = Record{};
        for (const SettingKey<Record>& key : keys) {
            const std::string text = ini_.GetSetting(section, key.Key);
            const KeyVerdict verdict = ReadKey(record, key, text);
            if (verdict != KeyVerdict::Ok && verdict != KeyVerdict::Missing)
                bad(verdict, section, key, text, DefaultText(record, key));
        }
    }

    // TableMin and TableMax must leave room for a bet.
    void Limits()
    {
        GameOptions& o = game_.Options;
        const std::int32_t lo = o.TableMin, hi = o.TableMax;
        if (LimitsFit(o)) return;
        report(kInvalidValue, "The table minimum TableMin (" + std::to_string(lo) +
                                  ") is greater than the table maximum TableMax (" + std::to_string(hi) +
                                  ") in [Options] of the file \"" + ini_.Path() + "\". The defaults " +
                                  std::to_string(o.TableMin) + " and " + std::to_string(o.TableMax) + " are used instead.");
    }

    // "True" or "False" in any letter case, or a number (not 0 is true).
    void Boolean(const char* section, const char* key, bool& field)
    {
        field = false;
        std::string text = ini_.GetSetting(section, key);
        if (text.empty()) return;
        if (ProfileText::EqualsNoCase(text, "True")) { field = true; return; }
        if (ProfileText::EqualsNoCase(text, "False")) { field = false; return; }
        auto n = ProfileText::ParseWholeNumber(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
        if (n.status == ProfileText::WholeNumber::Status::NotANumber)
            return bad(kTypeMismatch, section, key, text, "is neither True nor False", field ? "True" : "False");
        field = !n.Ok() || n.value != 0;
    }

    void Text(const char* section, const char* key, std::string& field) { field = ini_.GetSetting(section, key, ""); }

    void report(int number, const std::string& message)
    {
        game_.ports.Dialog->Inform(LoadErrorText(number, message), "Attention");
    }

private:
    template <class Record>
    static std::string DefaultText(const Record& record, const SettingKey<Record>& key)
    {
        const std::string def = KeyText(record, key);
        return key.Kind == KeyKind::Choice ? "\"" + def + "\"" : def;
    }

    template <class Record>
    void bad(KeyVerdict verdict, const char* section, const SettingKey<Record>& key, const std::string& text,
             const std::string& def)
    {
        switch (verdict) {
        case KeyVerdict::NotANumber:
            return bad(kTypeMismatch, section, key.Key, text, "is not a whole number", def);
        case KeyVerdict::TooLarge:
            return bad(kOverflow, section, key.Key, text, "is too large for this setting", def);
        case KeyVerdict::OutOfRange:
            return bad(kInvalidValue, section, key.Key, text,
                       "is outside the allowed values " + std::to_string(key.Lo) + " to " + std::to_string(key.Hi), def);
        case KeyVerdict::NotOnOff:
            return bad(kInvalidValue, section, key.Key, text, "is neither 0 (off) nor 1 (on)", def);
        case KeyVerdict::NotListed: {
            std::string list = key.OneOfText ? key.OneOfText : "";
            for (const char* t : key.Texts)
                list += (list.empty() ? "\"" : ", \"") + std::string(t) + "\"";
            return bad(kInvalidValue, section, key.Key, text, "is not one of " + list, def);
        }
        case KeyVerdict::Ok:
        case KeyVerdict::Missing:
            return;
        }
    }

    void bad(int number, const char* section, const char* key, const std::string& text, const std::string& why,
             const std::string& def)
    {
        report(number, "The value \"" + ProfileText::Shorten(text) + "\" of " + key + " in [" + section + "] of the file \"" + ini_.Path() +
                           "\" " + why + ". The default " + def + " is used instead.");
    }

    GameState& game_;
    const ProfileSnapshot& ini_;
};

} // namespace

void BindSettings(GameState& game)
{
    game.Files.SettingsIni.emplace(AppFilePath(game.Files.AppFolder, SettingsKeys::FileName), game.Files.WriteFailures);
    // A settings file that is no settings file is replaced at the first change,
    // so the change sticks; its bytes stay beside it.
    game.Files.SettingsIni->KeepForeignFileAs(".bad");
}

std::int16_t StoredTableSize(const std::string& appFolder)
{
    const CIniManager ini(AppFilePath(appFolder, SettingsKeys::FileName));
    const auto n = ProfileText::ParseWholeNumber(ini.GetSetting(SettingsKeys::Options, "TableSize"), 0, 200);
    return n.Ok() && IsTableSize(n.value) ? static_cast<std::int16_t>(n.value) : GameOptions{}.TableSize;
}

void LoadSettings(GameState& game, const SettingsLoadHooks& hooks)
{
    if (!game.Files.SettingsIni) BindSettings(game);
    // One read and one parse of the file for the whole load.
    const ProfileSnapshot read = game.Files.SettingsIni->Snapshot();
    const ProfileSnapshot ini = read.Readable() ? read : read.Emptied();
    Loader load(game, ini);
    // Nothing is written here, so the file stays as it is until a setting is changed.
    if (!ini.Readable())
        load.report(kFileAccess, "The settings file \"" + ini.Path() + "\" could not be read: " + ini.Problem() +
                                     " The default settings are in use; the file is left as it is until a setting is changed.");
    const char* O = SettingsKeys::Options;
    // Every key starts from its start-up default, also when loading again.
    load.Section(O, game.Options, OptionKeys);
    load.Limits();
    load.Boolean(O, "TrainingMode", game.Training.TrainingMode);
    load.Text(O, "BasicStrategy", game.Training.BasicStrategy);
    load.Boolean(O, "CountingMode", game.Counting.CountingMode);
    load.Text(O, "CountingSystem", game.Counting.CountingSystem);
    load.Section(SettingsKeys::HouseRules, game.Rules, HouseRuleKeys);

    game.ApplyDealSpeed();

    // The training steps may fail on a file of their own; the gambler still
    // gets loaded, and the error goes to the caller afterwards.
    std::exception_ptr hookError;
    auto run = [&](const std::function<void(GameState&)>& hook) {
        if (!hook || hookError) return;
        try {
            hook(game);
        } catch (...) {
            hookError = std::current_exception();
        }
    };
    auto& view = *game.ports.View;
    if (game.Training.TrainingMode) {
        run(hooks.LoadBasicStrategy);
        view.SetLabel(TableLabel::TrainingMode, TrainingModeLabel(game.Training.TrainingMode, game.Counting.CountingMode));
    }
    if (game.Counting.CountingMode) {
        run(hooks.UseCountingSystem);
        view.SetLabel(TableLabel::TrainingMode, TrainingModeLabel(game.Training.TrainingMode, game.Counting.CountingMode));
    }
    if (!game.Training.TrainingMode && !game.Counting.CountingMode)
        view.SetLabel(TableLabel::TrainingMode, TrainingModeLabel(false, false));

    game.Files.GamblerIni.reset();
    std::string gambler = ini.GetSetting(SettingsKeys::CurrentGamblerSection, SettingsKeys::CurrentGambler,
                                         SettingsKeys::NoGambler);
    if (gambler != SettingsKeys::NoGambler) {
        if (auto problem = GamblerNameProblem(gambler))
            load.report(kBadFileName, "The current gambler \"" + ProfileText::Shorten(gambler) + "\" in [CurrentGambler] of the file \"" +
                                          ini.Path() + "\" can't be used, so no gambler is chosen. " + *problem);
        else
            game.Files.GamblerIni = OpenGamblerFile(game.Files.AppFolder, gambler, game.Files.WriteFailures);
    }

    if (hookError) std::rethrow_exception(hookError);
}
