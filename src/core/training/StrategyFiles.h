#pragma once
#include <optional>
#include <string>

struct GameState;

// Strategy files ("*.TVR"): sections "Soft", "Pairs" and "Hard", keys "1" to
// "100" holding the cells' codes.
namespace StrategyFileKeys {
inline constexpr const char* Extension = "TVR";
inline constexpr const char* Pattern = "*.TVR";
inline constexpr const char* OpenTitle = "Open Basic Strategy";
inline constexpr const char* SaveTitle = "Save Basic Strategy";
inline constexpr const char* ReadyFolder = "strategies";
} // namespace StrategyFileKeys

// Sets BasicStrategy to path, also when it is empty; an empty path (a
// cancelled dialog) changes nothing else. Otherwise fills the soft, pair and
// hard tables from the file, a missing key or empty value as "S". A file
// that is missing or can't be read loads every cell as "S", and the text
// telling the player so is returned; nothing is returned when it was read.
std::optional<std::string> LoadStrategy(GameState& game, const std::string& path);

// Writes the three tables into the file at path (an empty cell as an empty
// value), keeping whatever else the file holds, and sets BasicStrategy to it.
// An empty path (a cancelled dialog) clears BasicStrategy and writes nothing.
// When the file can't be written, BasicStrategy is left as it was and the
// text telling the player so is returned.
std::optional<std::string> SaveStrategy(GameState& game, const std::string& path);

// A path whose file name has no extension gets ".TVR".
std::string WithStrategyExtension(const std::string& path);

// Strategy checking on: TrainingMode, the training label, and TrainingMode
// and BasicStrategy written to the settings file.
void UseStrategy(GameState& game);
// Strategy checking off: TrainingMode off, BasicStrategy cleared, the label,
// and TrainingMode written (the settings file keeps the last strategy used).
void StopUsingStrategy(GameState& game);

// The start-up step when TrainingMode is on: loads BasicStrategy and tells
// the player when that file could not be read.
void LoadStrategyAtStartup(GameState& game);
