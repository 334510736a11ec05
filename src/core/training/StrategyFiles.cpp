#include "core/training/StrategyFiles.h"

#include <filesystem>
#include <new>
#include <utility>
#include <vector>

#include "core/settings/CIniManager.h"
#include "core/settings/ProfileText.h"
#include "core/settings/Settings.h"
#include "core/table/GameState.h"
#include "core/table/SettingsLoad.h"
#include "core/table/TableRules.h"
#include "core/training/StrategyCodes.h"
#include "core/training/exact/ExactEngine.h"

namespace fs = std::filesystem;

namespace {

struct SectionOf {
    const char* Name;
    StrategyTable Table;
};
// The order the files have always been read and written in.
constexpr SectionOf kSections[3] = {
    {"Soft", StrategyTable::Soft}, {"Pairs", StrategyTable::Pair}, {"Hard", StrategyTable::Hard}};

const char* SectionName(StrategyTable table)
{
    for (const auto& s : kSections)
        if (s.Table == table) return s.Name;
    return "";
}

std::array<StrategyCell, 101>& CellsOf(StrategyFileRead& read, StrategyTable table)
{
    switch (table) {
    case StrategyTable::Soft: return read.Soft;
    case StrategyTable::Pair: return read.Pair;
    case StrategyTable::Hard: break;
    }
    return read.Hard;
}

// A message lists this many bad cells, then says how many more there are.
constexpr std::size_t kListedCells = 12;

// Collects the failures of one save instead of the once-a-run report.
struct SaveFailures final : WriteFailureSink {
    std::string reason;
    void WriteFailed(const std::string&, const std::string& why) override
    {
        if (reason.empty()) reason = why;
    }
};

void ShowTrainingLabel(GameState& game)
{
    game.ports.View->SetLabel(TableLabel::TrainingMode, TrainingModeLabel(game.Training.TrainingMode, game.Counting.CountingMode));
}

bool SameTables(const GameState& game, const StrategyFileRead& read)
{
    for (std::size_t i = 1; i <= 100; ++i)
        if (game.Training.HardStrategy[i].Text() != read.Hard[i].Text() || game.Training.SoftStrategy[i].Text() != read.Soft[i].Text() ||
            game.Training.PairStrategy[i].Text() != read.Pair[i].Text())
            return false;
    return true;
}

std::string SaveRefused(const std::string& path, const std::string& reason)
{
    return "The basic strategy could not be saved to\n" + path + "\n\n" + reason;
}

} // namespace

StrategyFileRead ReadStrategyTables(const std::string& path)
{
    StrategyFileRead out;
    const ProfileSnapshot file = CIniManager(path).Snapshot();
    if (file.Status() == ProfileSnapshot::State::Missing) {
        out.Refused = "It was not found.";
        return out;
    }
    if (!file.Readable()) {
        out.Refused = file.Problem();
        return out;
    }
    std::error_code ec;
    if (fs::file_size(path, ec) == 0 && !ec) {
        out.Refused = "It is empty.";
        return out;
    }
    bool anySection = false, anyCode = false;
    for (const auto& s : kSections) {
        auto& cells = CellsOf(out, s.Table);
        bool present = false;
        for (int i = 1; i <= 100; ++i) {
            const std::string key = std::to_string(i);
            present = present || file.HasKey(s.Name, key);
            const std::string text = file.GetSetting(s.Name, key);
            StrategyCell cell = text.empty() ? StrategyCell::Missing() : StrategyCell::FromText(text);
            anyCode = anyCode || cell.Code().has_value();
            cells[static_cast<std::size_t>(i)] = std::move(cell);
        }
        anySection = anySection || present;
        if (!present) {
            out.MissingSections.push_back(s.Table);
            continue;
        }
        for (int i = 1; i <= 100; ++i)
            if (cells[static_cast<std::size_t>(i)].Bad())
                out.Bad.push_back({s.Table, i, cells[static_cast<std::size_t>(i)].Text()});
    }
    if (!anySection)
        out.Refused = "It is not a basic strategy file: it has none of the sections [Soft], [Pairs] and [Hard].";
    else if (!anyCode)
        out.Refused = "It is not a basic strategy file: none of its cells holds a code (H, S, Dh, Ds, Ph, Ps, Rh or Rs).";
    return out;
}

std::string StrategyReadMessage(const std::string& path, const StrategyFileRead& read)
{
    if (!read.Refused.empty())
        return "The basic strategy file\n" + path + "\ncould not be loaded: " + read.Refused;
    if (read.Whole()) return {};
    std::string text = "The basic strategy file\n" + path +
                       "\nwas loaded, but some cells hold no play. They are marked in the editor, where a click sets "
                       "them; until then the trainer gives no verdict on those hands.";
    for (StrategyTable t : read.MissingSections)
        text += std::string("\n[") + SectionName(t) + "]: the whole section is missing";
    std::size_t listed = 0;
    for (const BadStrategyCell& b : read.Bad) {
        if (listed == kListedCells) break;
        text += std::string("\n[") + SectionName(b.Table) + "] " + std::to_string(b.Cell) + ": " +
                (b.Text.empty() ? std::string("no value") : "\"" + ProfileText::Shorten(b.Text, 20) + "\"");
        ++listed;
    }
    if (read.Bad.size() > listed)
        text += "\nand " + std::to_string(read.Bad.size() - listed) + " more.";
    return text;
}

namespace {

// Puts a file read (not refused) into the tables.
std::optional<std::string> TakeTables(GameState& game, const std::string& path, const StrategyFileRead& read)
{
    game.Training.HardStrategy = read.Hard;
    game.Training.SoftStrategy = read.Soft;
    game.Training.PairStrategy = read.Pair;
    game.Training.BasicStrategy = path;
    game.Training.StandIn.clear();
    if (read.Whole()) return std::nullopt;
    return StrategyReadMessage(path, read);
}

} // namespace

std::optional<std::string> LoadStrategy(GameState& game, const std::string& path, bool* loaded)
{
    if (loaded) *loaded = false;
    if (path.empty())
        return std::nullopt;
    const StrategyFileRead read = ReadStrategyTables(path);
    if (!read.Refused.empty())
        return StrategyReadMessage(path, read);
    if (loaded) *loaded = true;
    return TakeTables(game, path, read);
}

std::optional<std::string> SaveStrategy(GameState& game, const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    std::error_code ec;
    const fs::path p(path);
    const std::string name = p.filename().string();
    if (name.empty() || name == "." || name == ".." || fs::is_directory(p, ec))
        return SaveRefused(path, "It is a folder, not a file.");
    // Only a strategy file is written over: another file's content is never mixed in.
    if (fs::exists(p, ec) && fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0) {
        const StrategyFileRead existing = ReadStrategyTables(path);
        if (!existing.Refused.empty())
            return SaveRefused(path, existing.Refused + "\nA strategy is only written over a basic strategy file.");
    }
    SaveFailures failures;
    CIniManager file(path, &failures);
    try {
        for (const auto& s : kSections) {
            const auto& cells = StrategyCells(game, s.Table);
            std::vector<std::pair<std::string, std::string>> entries;
            entries.reserve(100);
            for (int i = 1; i <= 100; ++i)
                entries.emplace_back(std::to_string(i), cells[static_cast<std::size_t>(i)].Text());
            file.SaveSettings(s.Name, entries);
            if (!failures.reason.empty()) break;
        }
    } catch (const std::bad_alloc&) {
        // A library's own text means nothing to a player: say what failed.
        failures.reason = "There was not enough memory to write the strategy's tables.";
    } catch (const std::exception&) {
        failures.reason = "The strategy's tables could not be written to the file.";
    }
    if (!failures.reason.empty())
        return SaveRefused(path, failures.reason);
    game.Training.BasicStrategy = path;
    game.Training.StandIn.clear();
    return std::nullopt;
}

std::string WithStrategyExtension(const std::string& path)
{
    if (path.empty()) return path;
    const std::string name = fs::path(path).filename().string();
    if (name.empty() || name == "." || name == "..") return path;
    const std::string dotted = std::string(".") + StrategyFileKeys::Extension;
    if (name.size() > dotted.size() && ProfileText::EqualsNoCase(name.substr(name.size() - dotted.size()), dotted))
        return path;
    if (name.back() == '.') return path + StrategyFileKeys::Extension;
    return path + dotted;
}

std::string StrategyFileName(const std::string& path) { return fs::path(path).filename().string(); }

std::optional<std::string> UseStrategy(GameState& game)
{
    std::optional<std::string> problem;
    const std::string& current = game.Training.BasicStrategy;
    const bool inItsFile = !current.empty() && game.Training.StandIn.empty() && [&] {
        const StrategyFileRead read = ReadStrategyTables(current);
        return read.Refused.empty() && SameTables(game, read);
    }();
    if (!inItsFile && !game.Files.AppFolder.empty()) {
        const std::string inUse = AppFilePath(game.Files.AppFolder, StrategyFileKeys::InUseName);
        problem = SaveStrategy(game, inUse);
        if (!problem)
            game.ports.View->SetLabel(TableLabel::CurrentStatus,
                                      std::string("The strategy in use was saved as \"") + StrategyFileKeys::InUseName + "\".");
    }
    game.Training.TrainingMode = true;
    ShowTrainingLabel(game);
    if (!game.Files.SettingsIni) BindSettings(game);
    game.Files.SettingsIni->SaveSettings(SettingsKeys::Options, {{"TrainingMode", "True"}, {"BasicStrategy", game.Training.BasicStrategy}});
    return problem;
}

void StopUsingStrategy(GameState& game)
{
    game.Training.TrainingMode = false;
    game.Training.BasicStrategy.clear();
    ShowTrainingLabel(game);
    if (!game.Files.SettingsIni) BindSettings(game);
    game.Files.SettingsIni->SaveSetting(SettingsKeys::Options, "TrainingMode", false);
}

void FillWithExactStrategy(GameState& game)
{
    HouseRules rules = RulesInForce(game);
    rules.HoleCardFaceUp = false;  // changes no cell
    const exact::ExactResult result = exact::ComputeExact(rules);
    for (std::size_t cell = 1; cell <= 100; ++cell) {
        game.Training.HardStrategy[cell] = result.Hard[cell - 1];
        game.Training.SoftStrategy[cell] = result.Soft[cell - 1];
        game.Training.PairStrategy[cell] = result.Pairs[cell - 1];
    }
}

void LoadStrategyAtStartup(GameState& game)
{
    const std::string path = game.Training.BasicStrategy;
    std::string why;
    if (path.empty())
        why = "No basic strategy file is named for training.";
    else {
        const StrategyFileRead read = ReadStrategyTables(path);
        if (read.Refused.empty()) {
            if (auto told = TakeTables(game, path, read))
                game.ports.Dialog->Inform(*told, "Attention");
            return;
        }
        why = StrategyReadMessage(path, read);
    }
    FillWithExactStrategy(game);
    game.Training.StandIn = why;
    game.ports.Dialog->Inform(why + "\n\nThe exact strategy for the table's house rules is used in its place.", "Attention");
}
