/*
 * Reads, checks, writes and applies card counting systems kept as profile files with a [System]
 * section holding StartCount and keys 1 to 10. ReadCountingFile refuses files that are not
 * counting files, turns each value into a whole number within -10..10, and lists what it had to
 * round, default or clamp. CountingReadMessage turns those lists into the player's message.
 * WriteCountingFile rewrites the section and reads it back to confirm it. UseCountingSystem copies
 * the values into the game's counting state, restamps the shoe's cards and records the choice in
 * the settings file.
 */
#include "core/training/CountingSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "core/settings/CIniManager.h"
#include "core/settings/ProfileText.h"
#include "core/settings/Settings.h"
#include "core/table/GameState.h"

namespace {

// Indexed by row, as in CountingValues: 0 is the start count, 1..10 are Ace to Ten.
const std::string kRowNames[11] = {"Start Count", "Ace", "Two", "Three", "Four", "Five",
                                   "Six", "Seven", "Eight", "Nine", "Ten"};

// Row 0 is stored under the StartCount key and rows 1..10 under their own numbers, so row 4 is key
// "4".
std::string keyOf(int row) { return row == 0 ? CountingKeys::StartCount : std::to_string(row); }

// Records the first failed write, so a save can tell the player.
struct CapturingSink final : WriteFailureSink {
    std::string reason;
    void WriteFailed(const std::string& path, const std::string& why) override
    {
        // Only the first reason is kept, so a later failure in the same save can't hide the one
        // that caused it. An empty reason falls back to a message naming the path.
        if (reason.empty()) reason = why.empty() ? "The file " + path + " could not be written." : why;
    }
};

} // namespace

// Row must be 0..10; any other row indexes past the table.
const std::string& CountingRowName(int row) { return kRowNames[row]; }

std::int64_t LeadingWholeNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // This limit is checked before each multiply. Any whole at or below it leaves room for
    // whole*10+9 without overflow. Past it, further digits only mark the result saturated.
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
    // A lone sign, or a point with no digits on either side, gives 0. ".5" has digits and rounds
    // to 0 as an even half.
    if (!digits) return 0;
    if (saturated) return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    // Rounds the magnitude before the sign is applied: "2.5" gives 2, "3.5" gives 4, "2.51" gives
    // 3, and "-3.5" gives -4, so halves round the same way on both sides of zero.
    if (firstDecimal > 5 || (firstDecimal == 5 && (restNonZero || whole % 2 == 1))) ++whole;
    return negative ? -whole : whole;
}

namespace {

// A profile value as a whole number: plain decimal, a point or a decimal
// comma rounded half to even; nothing for any other text. `fraction` tells
// whether digits after the separator changed the value.
std::optional<std::int64_t> CountValueOf(std::string text, bool& fraction)
{
    fraction = false;
    // A single comma with no point is read as a decimal comma, so "1,5" is parsed as "1.5". Text
    // with two commas, or with both separators, is passed on unchanged.
    if (text.find(',') != std::string::npos && text.find('.') == std::string::npos &&
        text.find(',') == text.rfind(','))
        text[text.find(',')] = '.';
    const auto n = ProfileText::ParseWholeNumber(text, std::numeric_limits<std::int64_t>::min(),
                                                 std::numeric_limits<std::int64_t>::max());
    if (n.status == ProfileText::WholeNumber::Status::NotANumber) return std::nullopt;
    const auto point = text.find('.');
    // Any character after the point other than 0, space or tab counts as a fraction, so "3.00" is
    // whole while "3.50" is flagged.
    if (point != std::string::npos)
        fraction = text.find_first_not_of("0 \t", point + 1) != std::string::npos;
    // An out-of-range number saturates towards the side of its sign, judged by any minus anywhere
    // in the text.
    if (n.status == ProfileText::WholeNumber::Status::OutOfRange)
        return text.find('-') != std::string::npos ? std::numeric_limits<std::int64_t>::min()
                                                   : std::numeric_limits<std::int64_t>::max();
    return n.value;
}

} // namespace

CountingFileRead ReadCountingFile(const std::string& path)
{
    CountingFileRead out;
    const ProfileSnapshot file = CIniManager(path).Snapshot();
    std::error_code ec;
    // The refusal checks run in this order and the first that applies gives the reason. A size
    // that can't be read does not refuse the file.
    if (file.Status() == ProfileSnapshot::State::Missing)
        out.Refused = "It was not found.";
    else if (!file.Readable())
        out.Refused = file.Problem();
    else if (std::filesystem::file_size(path, ec) == 0 && !ec)
        out.Refused = "It is empty.";
    else {
        bool any = false;
        // One key of the eleven is enough to accept the file; missing keys then read as 0.
        for (int row = 0; row <= 10; ++row) any = any || file.HasKey(CountingKeys::Section, keyOf(row));
        if (!any) out.Refused = "It is not a counting system file: it has no [System] values.";
    }
    if (!out.Refused.empty()) return out;

    for (int row = 0; row <= 10; ++row) {
        const std::string text = file.GetSetting(CountingKeys::Section, keyOf(row));
        bool fraction = false;
        // A missing or empty key gives no number, so it reads as 0 and is listed as unclear with
        // an empty text.
        const std::optional<std::int64_t> number = text.empty() ? std::nullopt : CountValueOf(text, fraction);
        const std::int64_t read = number.value_or(0);
        // For example, "12" reads as 12, is kept as 10 and is listed as clamped, while "abc" is
        // kept as 0 and listed as unclear only. A fractional out-of-range value lands in both
        // lists.
        const auto kept = static_cast<std::int16_t>(std::clamp<std::int64_t>(read, CountingKeys::Lowest, CountingKeys::Highest));
        if (!number || fraction) out.Unclear.push_back({kRowNames[row], text, kept});
        if (kept != read) out.Clamped.push_back({kRowNames[row], read, kept});
        (row == 0 ? out.Values.StartCount : out.Values.Values[static_cast<std::size_t>(row)]) = kept;
    }
    return out;
}

std::string CountingReadMessage(const std::string& path, const CountingFileRead& read)
{
    if (!read.Refused.empty())
        return "The counting system file\n" + path + "\ncould not be loaded: " + read.Refused;
    const std::string name = std::filesystem::path(path).filename().string();
    std::string text;
    if (!read.Clamped.empty()) {
        text = "The counting system \"" + name + "\" holds values outside -10 to 10. They were changed to:";
        for (const ClampedValue& c : read.Clamped)
            text += "\n" + c.Row + ": " + std::to_string(c.Read) + " became " + std::to_string(c.Kept);
    }
    // The clamped and unclear reports are separated by a blank line. A file that needed neither
    // gives an empty message, which callers take as nothing to tell.
    if (!read.Unclear.empty()) {
        if (!text.empty()) text += "\n\n";
        text += "The counting system \"" + name + "\" holds values that are not whole numbers. A counting file holds "
                "whole points, so a half-point system is rounded. These values were used:";
        for (const UnclearValue& u : read.Unclear)
            text += "\n" + u.Row + ": " +
                    (u.Text.empty() ? std::string("no value") : "\"" + ProfileText::Shorten(u.Text, 20) + "\"") +
                    ", " + std::to_string(u.Used) + " used";
    }
    return text;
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
    // Reading the file back catches a write that reported no failure but does not hold the values.
    if (sink.reason.empty() && ReadCountingFile(path).Values != values)
        sink.reason = "The file did not read back as written.";
    return sink.reason;
}

// std::lrint rounds in the current rounding mode, which by default sends halves to even. A running
// count of 7 over 2 decks is 3.5 and gives 4; 5 over 2 decks is 2.5 and gives 2.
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
    // Each card already in the shoe is stamped with the count value for its card value, so cards
    // dealt later count by the new system.
    if (game.OnTable.Deck)
        for (const CardPtr& card : game.OnTable.Deck->Cards())
            card->Count(game.Counting.CountValues[static_cast<std::size_t>(card->Value())]);
    game.Counting.RunningCount = game.Counting.StartCount;
    TableView& view = *game.ports.View;
    // The label shows the start count with no true count.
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
    // Clearing the path means the dialog, opened later, shows no system in use. The settings file
    // gets only CountingMode set to False.
    game.Counting.CountingSystem.clear();
    game.Counting.StartCount = 0;
    game.ports.View->SetLabel(TableLabel::TrainingMode, TrainingModeLabel(game.Training.TrainingMode, false));
    if (game.Files.SettingsIni) game.Files.SettingsIni->SaveSetting(SettingsKeys::Options, "CountingMode", "False");
}

void UseCountingSystemAtStartUp(GameState& game)
{
    CountingValues values;
    // An empty path puts a system of all zeros into use with counting on.
    const std::string path = game.Counting.CountingSystem;
    if (!path.empty()) {
        const CountingFileRead read = ReadCountingFile(path);
        const std::string told = CountingReadMessage(path, read);
        // A refused file returns before UseCountingSystem, so the settings file is not rewritten
        // and still names the file.
        if (!read.Refused.empty()) {
            // Counting with zeros would teach nothing: counting starts off.
            game.Counting.CountingMode = false;
            game.ports.View->SetLabel(TableLabel::TrainingMode, TrainingModeLabel(game.Training.TrainingMode, false));
            game.ports.Dialog->Inform(told + "\n\nCounting is off until a counting system is put into use.", "Attention");
            return;
        }
        if (!told.empty()) game.ports.Dialog->Inform(told, "Attention");
        values = read.Values;
    }
    UseCountingSystem(game, values);
}

std::string ReadyCountingFolderOf(const GameState& game)
{
    if (game.Files.ReadyFolder.empty()) return {};
    const std::string ready = AppFilePath(game.Files.ReadyFolder, CountingKeys::ReadyFolder);
    std::error_code ec;
    // A path that exists but is not a folder, or can't be checked, counts as no ready folder.
    return std::filesystem::is_directory(ready, ec) ? ready : std::string();
}

std::string CountingLoadFolder(const GameState& game)
{
    const std::string ready = ReadyCountingFolderOf(game);
    // With no ready folder, the dialogs open in the program's own folder.
    return ready.empty() ? game.Files.AppFolder : ready;
}
