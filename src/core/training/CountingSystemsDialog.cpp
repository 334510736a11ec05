/*
 * Keeps the counting dialog's state apart from its window: the eleven bar values, the label naming
 * the system and the path of the file behind them. The constructor and Load both go through read,
 * which reports the file's read message and adopts the values only when the file isn't refused.
 * Save and Use work on these held values. Only Use writes the path into the game's counting state;
 * UseCountingSystem then stores that path in the settings file.
 */
#include "core/training/CountingSystemsDialog.h"

#include <algorithm>
#include <filesystem>

#include "core/shared/TextFormat.h"
#include "core/table/GameState.h"

CountingSystemsDialog::CountingSystemsDialog(GameState& game) : game_(game)
{
    if (game_.Counting.CountingMode && !game_.Counting.CountingSystem.empty()) {
        // The system in use stays the one shown, also when its file is gone.
        path_ = game_.Counting.CountingSystem;
        // If the file in use can't be read now, the bars take the game's current counting values
        // and the label still names the file, so the dialog shows the system that is counting.
        if (!read(path_, true)) {
            values_.StartCount = game_.Counting.StartCount;
            for (std::size_t v = 1; v <= 10; ++v) values_.Values[v] = game_.Counting.CountValues[v];
            systemLabel_ = std::filesystem::path(path_).filename().string();
        }
    }
}

std::int16_t CountingSystemsDialog::Bar(int row) const
{
    return row == 0 ? values_.StartCount : values_.Values[static_cast<std::size_t>(row)];
}

void CountingSystemsDialog::SetBar(int row, int value)
{
    // Out-of-range input is held at the nearer end: SetBar(row, 15) stores 10 and SetBar(row, -12)
    // stores -10.
    const auto v = static_cast<std::int16_t>(std::clamp(value, int{CountingKeys::Lowest}, int{CountingKeys::Highest}));
    (row == 0 ? values_.StartCount : values_.Values[static_cast<std::size_t>(row)]) = v;
}

std::string CountingSystemsDialog::ClampedMessage(const std::string& fileName, const std::vector<ClampedValue>& clamped)
{
    if (clamped.empty()) return {};
    std::string text = "The counting system \"" + fileName + "\" holds values outside -10 to 10. They were changed to:";
    for (const ClampedValue& c : clamped)
        text += "\n" + c.Row + ": " + std::to_string(c.Read) + " became " + std::to_string(c.Kept);
    return text;
}

bool CountingSystemsDialog::read(const std::string& path, bool tell)
{
    const CountingFileRead r = ReadCountingFile(path);
    const std::string told = CountingReadMessage(path, r);
    if (tell && !told.empty())
        game_.ports.Dialog->Inform(told, "Attention");
    // A file that can't be read leaves the bars, the label and the path.
    if (!r.Refused.empty()) return false;
    // Values, path and label change together, so the label always names the file whose values are
    // shown.
    values_ = r.Values;
    path_ = path;
    systemLabel_ = std::filesystem::path(path).filename().string();
    return true;
}

void CountingSystemsDialog::Load(const std::string& path)
{
    if (path.empty()) return;
    read(path, true);
}

bool CountingSystemsDialog::Save(const std::string& path)
{
    if (path.empty()) return false;
    const std::string failed = WriteCountingFile(path, values_);
    // A failed write leaves the path and label as they were.
    if (!failed.empty()) {
        game_.ports.Dialog->Inform("The counting system could not be saved to\n" + path + "\n\n" + failed, "Attention");
        return false;
    }
    path_ = path;
    systemLabel_ = std::filesystem::path(path).filename().string();
    return true;
}

void CountingSystemsDialog::Use()
{
    // The path goes into the game first because UseCountingSystem saves
    // game.Counting.CountingSystem to the settings file.
    game_.Counting.CountingSystem = path_;
    UseCountingSystem(game_, values_);
}

void CountingSystemsDialog::StopUsing() { StopUsingCountingSystem(game_); }

std::string CountingSystemsDialog::LoadFolder() const { return CountingLoadFolder(game_); }

std::string CountingSystemsDialog::SaveFolder() const { return game_.Files.AppFolder; }

std::string CountingSystemsDialog::ReadyFolder() const { return ReadyCountingFolderOf(game_); }
