#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct GameState;

// The keys, captions and file dialog texts of counting files.
namespace CountingKeys {
inline constexpr const char* Section = "System";
inline constexpr const char* StartCount = "StartCount";
inline constexpr const char* OpenTitle = "Open Counting System";
inline constexpr const char* SaveTitle = "Save Counting System";
inline constexpr const char* FileName = "*.TVK";
inline constexpr const char* Filter = "*.TVK";
inline constexpr const char* DefaultExtension = "TVK";
// Folder of the ready systems beside the program.
inline constexpr const char* ReadyFolder = "counting";
inline constexpr std::int16_t Lowest = -10;
inline constexpr std::int16_t Highest = 10;
} // namespace CountingKeys

// A system as the dialog's eleven bars hold it.
struct CountingValues {
    std::int16_t StartCount = 0;
    std::array<std::int16_t, 11> Values{};  // 1 Aces .. 10 ten-valued cards; 0 unused
    bool operator==(const CountingValues&) const = default;
};

// A value brought into -10..10 on reading.
struct ClampedValue {
    std::string Row;  // "Start Count", "Ace", "Two", ..., "Ten"
    std::int64_t Read = 0;
    std::int16_t Kept = 0;
};

// A value that is not a whole number in plain decimal, or missing, and the
// value used in its place.
struct UnclearValue {
    std::string Row;   // as in ClampedValue
    std::string Text;  // as the file holds it; empty when missing
    std::int16_t Used = 0;
};

struct CountingFileRead {
    // Why the file is not a counting file at all (it can't be read, is no
    // profile file or has no [System] values); empty when it is one.
    std::string Refused;
    CountingValues Values;
    std::vector<ClampedValue> Clamped;
    std::vector<UnclearValue> Unclear;
};

// The number at the start of a text, rounded to a whole number, a half to the
// even neighbour ("2.5" -> 2, "-1x" -> -1); 0 when the text starts with none.
// Saturates at the ends of the 64-bit range.
std::int64_t LeadingWholeNumber(std::string_view text);

// Reads a counting file once. A file that is missing, can't be read, is no
// profile file or holds none of the keys of [System] is refused. A missing
// key or a text that is no number gives 0, a number with decimals (a point
// or a decimal comma) is rounded half to even, each listed; a value outside
// -10..10 is brought to the nearer end and listed.
CountingFileRead ReadCountingFile(const std::string& path);

// What the player is told about a file read: its refusal, or the values
// changed on reading; empty when it read whole.
std::string CountingReadMessage(const std::string& path, const CountingFileRead& read);

// Writes section "System" with "StartCount" and "1".."10" in that order,
// replacing what the section held. Empty on success, else the reason.
std::string WriteCountingFile(const std::string& path, const CountingValues& values);

// "Start Count", then "Ace" .. "Ten": the row names of the dialog without the colon.
const std::string& CountingRowName(int row);

// The true count rounded to a whole number, a half to the even neighbour.
long TrueCountRounded(int running, double decksRemaining);
// "7 / 4": the running count and the rounded true count.
std::string CurrentCountText(int running, double decksRemaining);

// Puts a system into effect: counting on, the values, the undealt cards of
// the table's shoe stamped again, the running count back to the start count,
// the count and training labels, the settings keys.
void UseCountingSystem(GameState& game, const CountingValues& values);

// Counting off; the count values, the cards' values and the count label stay.
void StopUsingCountingSystem(GameState& game);

// Start-up with counting on: the file named by CountingSystem put into use,
// with what was changed on reading told once. A file that can't be read is
// told once and counting starts off (the settings file is left as it is).
void UseCountingSystemAtStartUp(GameState& game);

// Where the dialogs open: the ready systems (the installed data folder's, or
// those beside the program) when that folder exists, else the player's folder.
std::string CountingLoadFolder(const GameState& game);
// The ready systems' folder when it exists, else empty.
std::string ReadyCountingFolderOf(const GameState& game);
