#include "core/training/sim/SimInputs.h"

#include <vector>

#include "core/cards/cDeck.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Settings.h"
#include "core/shared/Dialogs.h"
#include "core/table/GameState.h"
#include "core/table/SettingsLoad.h"
#include "core/table/TableRules.h"

namespace sim {

namespace {

// Problems the settings load reports are collected instead of shown.
class CollectDialogs final : public Dialogs {
public:
    std::vector<std::string> messages;
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string& text, const std::string&) override { messages.push_back(text); }
    void Critical(const std::string& text, const std::string&) override { messages.push_back(text); }
};

}  // namespace

RulesFileRead ReadRulesFile(const std::string& path)
{
    RulesFileRead out;
    try {
        GameState game;
        CollectDialogs dialogs;
        game.ports.Dialog = &dialogs;
        game.Files.SettingsIni.emplace(path);
        // A missing or unreadable file throws here, with the path in the message.
        if (!game.Files.SettingsIni->SectExist(SettingsKeys::HouseRules) && !game.Files.SettingsIni->SectExist(SettingsKeys::Options)) {
            out.Problem = "\"" + path + "\" holds neither a [House Rules] nor an [Options] section; is it a settings file?";
            return out;
        }
        LoadSettings(game);
        if (!dialogs.messages.empty()) {
            for (const std::string& m : dialogs.messages) out.Problem += m + "\n";
            out.Problem += "\"" + path + "\" holds values that can't be used (see above).";
            return out;
        }
        out.Rules = HouseRulesOf(game.Rules, game.Options.NumDecks);
        out.ShufflePointText = game.Options.ShufflePointText;
        out.Rules.ShuffleAt = cDeck::ShuffleAtFor(game.Options.ShufflePointText, out.Rules.NumDecks, 0);
    } catch (const std::exception& e) {
        out.Problem = e.what();
    }
    return out;
}

CountingRead ReadCountingForSim(const std::string& path)
{
    CountingRead out;
    const AtomicFile::ReadResult file = AtomicFile::Read(path);
    if (file.status != AtomicFile::ReadStatus::Ok) {
        out.Problem = "The counting system file \"" + path + "\" " +
                      (file.status == AtomicFile::ReadStatus::Missing ? std::string("was not found.") : "could not be read: " + file.error);
        return out;
    }
    try {
        const CountingFileRead read = ReadCountingFile(path);
        if (!read.Refused.empty()) {
            out.Problem = "The counting system file \"" + path + "\" could not be read: " + read.Refused;
            return out;
        }
        if (!read.Clamped.empty()) {
            out.Problem = "The counting system file \"" + path + "\" holds " + std::to_string(read.Clamped.front().Read) +
                          " for " + read.Clamped.front().Row + ", outside -10 to 10.";
            return out;
        }
        if (!read.Unclear.empty()) {
            const UnclearValue& u = read.Unclear.front();
            out.Problem = "The counting system file \"" + path + "\" holds " +
                          (u.Text.empty() ? std::string("no value") : "\"" + u.Text + "\"") + " for " + u.Row +
                          ", not a whole number.";
            return out;
        }
        out.Values = read.Values;
    } catch (const std::exception& e) {
        out.Problem = "The counting system file \"" + path + "\" could not be read: " + e.what();
    }
    return out;
}

std::optional<std::int64_t> ParseWhole(const std::string& text, std::int64_t lo, std::int64_t hi, bool suffixes)
{
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    std::int64_t scale = 1;
    if (suffixes && !digits.empty()) {
        const char last = digits.back();
        scale = last == 'k' || last == 'K' ? 1'000 : last == 'M' ? 1'000'000 : last == 'G' ? 1'000'000'000 : 1;
        if (scale != 1) digits.pop_back();
    }
    const bool negative = !digits.empty() && digits[0] == '-';
    const std::string magnitude = negative || (!digits.empty() && digits[0] == '+') ? digits.substr(1) : digits;
    if (magnitude.empty() || magnitude.size() > 18 || magnitude.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::int64_t value = std::stoll(magnitude) * (negative ? -1 : 1);
    if (value < lo / scale || value > hi / scale) return std::nullopt;
    value *= scale;
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

}  // namespace sim
