#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/training/CountingSystem.h"

struct GameState;

// The "Card Counting Systems" dialog without its window: the eleven bars, the
// system label and what each button does. The window shows it and asks for
// the file names; messages go to the game's dialogs.
class CountingSystemsDialog {
public:
    static constexpr const char* Title = "Card Counting Systems";
    static constexpr const char* Heading = "Card Counting...";
    static constexpr const char* UserDefined = "User Defined";
    // Row 0 is the start count, rows 1..10 Ace to Ten.
    static constexpr std::array<const char*, 11> RowCaptions = {
        "Start Count:", "Ace:", "Two:", "Three:", "Four:", "Five:", "Six:", "Seven:", "Eight:", "Nine:", "Ten:"};

    // Opening: with counting on, the file in use is read into the bars.
    explicit CountingSystemsDialog(GameState& game);

    std::int16_t Bar(int row) const;
    // A bar's value, held within -10..10.
    void SetBar(int row, int value);
    std::string Label(int row) const { return std::to_string(Bar(row)); }
    const std::string& SystemLabel() const { return systemLabel_; }
    const CountingValues& Values() const { return values_; }
    // The file last loaded or saved here (or in use at opening); it becomes
    // the system in use only with Use, so a cancelled dialog changes nothing.
    const std::string& SystemPath() const { return path_; }

    // The file chosen in the open dialog; empty (cancelled) changes nothing,
    // and so does a file that can't be read (it is reported).
    void Load(const std::string& path);
    // The file chosen in the save dialog, empty when cancelled; a failed
    // write is reported. True when the file was written.
    bool Save(const std::string& path);
    // Use and Stop Using; both close the dialog.
    void Use();
    void StopUsing();

    // Where the open dialog starts (the ready systems when there are any),
    // where the save dialog starts (the player's folder), and the ready
    // systems' folder (empty when there is none).
    std::string LoadFolder() const;
    std::string SaveFolder() const;
    std::string ReadyFolder() const;

    // The message for values brought into range, empty when none were.
    static std::string ClampedMessage(const std::string& fileName, const std::vector<ClampedValue>& clamped);

private:
    // False when the file was refused (nothing changed).
    bool read(const std::string& path, bool tell);

    GameState& game_;
    CountingValues values_;
    std::string systemLabel_ = UserDefined;
    std::string path_;
};
