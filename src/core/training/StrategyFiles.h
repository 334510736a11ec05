#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/HandClass.h"
#include "core/rules/StrategyCode.h"

struct GameState;

// Strategy files ("*.TVR"): sections "Soft", "Pairs" and "Hard", keys "1" to
// "100" holding the cells' codes.
namespace StrategyFileKeys {
inline constexpr const char* Extension = "TVR";
inline constexpr const char* Pattern = "*.TVR";
inline constexpr const char* OpenTitle = "Open Basic Strategy";
inline constexpr const char* SaveTitle = "Save Basic Strategy";
inline constexpr const char* ReadyFolder = "strategies";
// Where Use keeps tables that are in no file, in the player's folder.
inline constexpr const char* InUseName = "In use.TVR";
} // namespace StrategyFileKeys

// A cell of a file without a known code: its text, empty when the file has
// no value for it.
struct BadStrategyCell {
    StrategyTable Table = StrategyTable::Hard;
    int Cell = 0;
    std::string Text;
};

// A strategy file as read, before it is put into the tables.
struct StrategyFileRead {
    // Why the file is not a strategy file at all; empty when it is one.
    std::string Refused;
    std::array<StrategyCell, 101> Hard{}, Soft{}, Pair{};
    // Sections the file lacks (every cell of them missing), and the other
    // cells without a known code, in file order of the sections.
    std::vector<StrategyTable> MissingSections;
    std::vector<BadStrategyCell> Bad;
    bool Whole() const { return Refused.empty() && MissingSections.empty() && Bad.empty(); }
};

// Reads the file once. A file that can't be read, is no profile file, has
// none of the three sections or no known code at all is refused. Codes are
// read without regard to letter case; a missing key or empty value is a
// missing cell, a text that is no code is kept as it is.
StrategyFileRead ReadStrategyTables(const std::string& path);

// The player's message about a file read with bad cells or refused; empty
// for a whole file.
std::string StrategyReadMessage(const std::string& path, const StrategyFileRead& read);

// Loads a strategy file into the tables, whole or not at all. An empty path
// (a cancelled dialog) changes nothing. A refused file changes nothing (the
// tables and BasicStrategy stay as they were) and its message is returned;
// a file with bad cells loads, BasicStrategy names it, and the message lists
// them. Nothing is returned for a whole file. `loaded`, when given, tells
// whether the tables were taken.
std::optional<std::string> LoadStrategy(GameState& game, const std::string& path, bool* loaded = nullptr);

// Writes the three tables into the file at path (an empty cell as an empty
// value), keeping whatever else a strategy file holds, and sets BasicStrategy
// to it. An empty path (a cancelled dialog) changes nothing. A folder, an
// existing file that is not a strategy file, or a failed write is refused
// with the text telling the player so; BasicStrategy then stays.
std::optional<std::string> SaveStrategy(GameState& game, const std::string& path);

// The name a strategy is saved under: it always ends in ".TVR" (in any
// letter case); "x." becomes "x.TVR", "name.txt" "name.txt.TVR". A name that
// is a folder ("..", "sub/") is left for the save to refuse.
std::string WithStrategyExtension(const std::string& path);

// The name of the file a path names, as this platform reads the path.
std::string StrategyFileName(const std::string& path);

// Strategy checking on: TrainingMode, the training label, and TrainingMode
// and BasicStrategy written to the settings file. Tables that are in no file
// (BasicStrategy empty, or its file holds other tables) are first saved as
// "In use.TVR" in the player's folder, so that the next start has them; the
// status line says so. Returns the problem to show when that save failed.
std::optional<std::string> UseStrategy(GameState& game);
// Strategy checking off: TrainingMode off, BasicStrategy cleared, the label,
// and TrainingMode written (the settings file keeps the last strategy used).
void StopUsingStrategy(GameState& game);

// The start-up step when TrainingMode is on: loads BasicStrategy. A file
// that can't be read, or no file named, is told once and the exact strategy
// for the table's house rules takes its place (StandIn names why).
void LoadStrategyAtStartup(GameState& game);

// Fills the tables with the exact strategy for the table's house rules.
void FillWithExactStrategy(GameState& game);
