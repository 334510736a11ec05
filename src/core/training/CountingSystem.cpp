#include "core/training/CountingSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/settings/CIniManager.h"
#include "core/settings/Settings.h"
#include "core/table/GameState.h"

namespace {

const std::string kRowNames[11] = {"Start Count", "Ace", "Two", "Three", "Four", "Five",
                                   "Six", "Seven", "Eight", "Nine", "Ten"};

std::string keyOf(int row) { return row == 0 ? CountingKeys::StartCount : std::to_string(row); }

// Records the first failed write, so a save can tell the player.
struct CapturingSink final : WriteFailureSink {
    std::string reason;
    void WriteFailed(const std::string& path, const std::string& why) override
    {
        if (reason.empty()) reason = why.empty() ? "The file " + path + " could not be written." : why;
    }
};

} // namespace

const std::string& CountingRowName(int row) { return kRowNames[row]; }

std::int64_t LeadingWholeNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max() / 10 - 1;
    std::int64_t whole = 0;
    bool digits = false, saturated = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        if (whole > kMax) saturated = true;
        else whole = whole * 10 + (text[i] - '0');
    }
    // The fraction decides the rounding: above a half up, a half to even.
    int firstDecimal = -1;
    bool restNonZero = false;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            digits = true;
            if (firstDecimal < 0) firstDecimal = text[i] - '0';
            else if (text[i] != '0') restNonZero = true;
        }
    }
    if (!digits) return 0;
    if (saturated) return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    if (firstDecimal > 5 || (firstDecimal == 5 && (restNonZero || whole % 2 == 1))) ++whole;
    return negative ? -whole : whole;
}

CountingFileRead ReadCountingFile(const std::string& path)
{
    CountingFileRead out;
    const CIniManager file(path);
    for (int row = 0; row <= 10; ++row) {
        const std::int64_t read = LeadingWholeNumber(file.GetSetting(CountingKeys::Section, keyOf(row)));
        const auto kept = static_cast<std::int16_t>(std::clamp<std::int64_t>(read, CountingKeys::Lowest, CountingKeys::Highest));
        if (kept != read) out.Clamped.push_back({kRowNames[row], read, kept});
        (row == 0 ? out.Values.StartCount : out.Values.Values[static_cast<std::size_t>(row)]) = kept;
    }
    return out;
}

std::string WriteCountingFile(const std::string& path, const CountingValues& values)
{
    CapturingSink sink;
    CIniManager file(path, &sink);
    std::vector<std::pair<std::string, std::string>> entries;
    entries.emplace_back(CountingKeys::StartCount, std::to_string(values.StartCount));
    for (int v = 1; v <= 10; ++v)
        entries.emplace_back(std::to_string(v), std::to_string(values.Values[static_cast<std::size_t>(v)]));
    // A section written afresh keeps the keys in their order.
    file.DeleteSection(CountingKeys::Section);
    if (sink.reason.empty())
        file.SaveSettings(CountingKeys::Section, entries);
    if (sink.reason.empty() && ReadCountingFile(path).Values != values)
        sink.reason = "The file did not read back as written.";
    return sink.reason;
}

long TrueCountRounded(int running, double decksRemaining) { return std::lrint(running / decksRemaining); }

std::string CurrentCountText(int running, double decksRemaining)
{
    return CountLabelText(running, TrueCountRounded(running, decksRemaining));
}

void UseCountingSystem(GameState& game, const CountingValues& values)
{
    game.Counting.CountingMode = true;
    game.Counting.StartCount = values.StartCount;
    for (std::size_t v = 1; v <= 10; ++v) game.Counting.CountValues[v] = values.Values[v];
    if (game.OnTable.Deck)
        for (const CardPtr& card : game.OnTable.Deck->Cards())
            card->Count(game.Counting.CountValues[static_cast<std::size_t>(card->Value())]);
    game.Counting.RunningCount = game.Counting.StartCount;
    TableView& view = *game.ports.View;
    view.SetLabel(TableLabel::CurrentCount, CountLabelText(game.Counting.StartCount, std::nullopt));
    view.SetLabel(TableLabel::TrainingMode, TrainingModeLabel(game.Training.TrainingMode, true));
    // A table without a settings file (a simulation) keeps its choice in memory.
    if (game.Files.SettingsIni)
        game.Files.SettingsIni->SaveSettings(SettingsKeys::Options,
                                       {{"CountingMode", "True"}, {"CountingSystem", game.Counting.CountingSystem}});
}

void StopUsingCountingSystem(GameState& game)
{
    game.Counting.RunningCount = 0;
    game.Counting.CountingMode = false;
    game.Counting.CountingSystem.clear();
    game.Counting.StartCount = 0;
    game.ports.View->SetLabel(TableLabel::TrainingMode, TrainingModeLabel(game.Training.TrainingMode, false));
    if (game.Files.SettingsIni) game.Files.SettingsIni->SaveSetting(SettingsKeys::Options, "CountingMode", "False");
}

void UseCountingSystemAtStartUp(GameState& game)
{
    CountingValues values;
    if (!game.Counting.CountingSystem.empty())
        values = ReadCountingFile(game.Counting.CountingSystem).Values;
    UseCountingSystem(game, values);
}

std::string CountingLoadFolder(const GameState& game)
{
    const std::string ready = AppFilePath(game.Files.AppFolder, CountingKeys::ReadyFolder);
    std::error_code ec;
    if (std::filesystem::is_directory(ready, ec)) return ready;
    return game.Files.AppFolder;
}
