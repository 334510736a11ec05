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

struct CountingFileRead {
    CountingValues Values;
    std::vector<ClampedValue> Clamped;
};

// The number at the start of a text, rounded to a whole number, a half to the
// even neighbour ("2.5" -> 2, "-1x" -> -1); 0 when the text starts with none.
// Saturates at the ends of the 64-bit range.
std::int64_t LeadingWholeNumber(std::string_view text);

// Reads a counting file; a missing file or key gives 0, a value outside
// -10..10 is brought to the nearer end and listed.
CountingFileRead ReadCountingFile(const std::string& path);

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

// Start-up with counting on: the file named by CountingSystem put into use.
void UseCountingSystemAtStartUp(GameState& game);

// Where the dialog's Load opens: the ready systems beside the program when
// that folder exists, else the program's folder.
std::string CountingLoadFolder(const GameState& game);
