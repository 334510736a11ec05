// tavstrategy: the exact house edge, basic strategy and index plays for the house rules of a
// settings file.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Version.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/CIniManager.h"
#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/shared/Dialogs.h"
#include "core/shell/CommandLine.h"
#include "core/table/GameState.h"
#include "core/rules/HouseRulesOf.h"
#include "core/training/exact/ExactEngine.h"
#include "core/training/CountingSystem.h"
#include "core/training/exact/ExactFromGame.h"
#include "core/training/exact/IndexPlays.h"

namespace {

// Usage text printed on -h or --help; its bugs line is joined at compile time from the
// TAVLORA_BUGS_URL macro.
const char* const kHelp =
    "Usage: tavstrategy --rules FILE [--write FILE.TVR]\n"
    "       tavstrategy --rules FILE --counting FILE.TVK --indices\n"
    "\n"
    "Computes, by probability and off the top of a full shoe, the house edge for the\n"
    "house rules and number of decks in FILE (the \"House Rules\" and \"Options\" sections\n"
    "of a TVL.DAT settings file; missing keys take the program's defaults) and prints\n"
    "  edge-cd P        the house edge in percent with each hand played by its exact best values\n"
    "  edge-table P     the house edge in percent playing the three strategy tables\n"
    "  edge-holecard P  with \"Deal Hole Card Face Up\" (and a hole card dealt): the house edge\n"
    "                   in percent of best play that knows both dealer cards\n"
    "\n"
    "With --indices it prints instead the index plays of a counting system for those\n"
    "rules: the true count, as the table shows it, from which the count's play beats\n"
    "the basic play, one line each, those a player gains most from first:\n"
    "  16v10 stand 0         stand on 16 against a 10 at a true count of 0 or more\n"
    "  12v4 hit -1 or less   hit 12 against a 4 at a true count of -1 or less\n"
    "  insurance 3           take insurance at a true count of 3 or more\n"
    "  always, never         the index lies beyond -10 .. +10\n"
    "\n"
    "  --rules FILE        the settings file to read\n"
    "  --write FILE.TVR    also write the strategy tables to a strategy file\n"
    "  --counting FILE.TVK the counting system file (section [System])\n"
    "  --indices           print the counting system's index plays\n"
    "  -h, --help          display this help and exit\n"
    "  -V, --version       output version information and exit\n"
    "\n"
    "Report bugs to: " TAVLORA_BUGS_URL "\n";

// Problems the settings loader reports go to the command line instead of a message box.
class CollectDialogs final : public Dialogs {
public:
    // Texts from Inform and Critical, kept in the order they arrive; main prints them all and
    // fails the run if any are here.
    std::vector<std::string> messages;
    // Always answers no, so a question from the loader is declined at once instead of waiting for
    // input.
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string& text, const std::string&) override { messages.push_back(text); }
    void Critical(const std::string& text, const std::string&) override { messages.push_back(text); }
};

// Prints the message with the program-name prefix to stderr and returns the exit code for main to
// return: 2 for usage errors, 1 by default.
int Fail(const std::string& message, int code = 1)
{
    std::fprintf(stderr, "tavstrategy: %s\n", message.c_str());
    return code;
}

// The counting system of a file, refused when it is missing, can't be read or holds a value the
// dialog can't (outside -10 to 10).
CountingValues ReadCounting(const std::string& path)
{
    // Only the status is used: a missing file and an unreadable file get different messages before
    // the counting file itself is parsed.
    const AtomicFile::ReadResult file = AtomicFile::Read(path);
    if (file.status != AtomicFile::ReadStatus::Ok)
        throw std::runtime_error("The counting system file \"" + path + "\" " +
                                 (file.status == AtomicFile::ReadStatus::Missing ? std::string("was not found.") : "could not be read: " + file.error));
    // The path is read a second time here; the checks below run in this order, and each reports
    // only its first problem.
    const CountingFileRead read = ReadCountingFile(path);
    if (!read.Refused.empty())
        throw std::runtime_error("The counting system file \"" + path + "\" could not be read: " + read.Refused);
    // A value outside -10 to 10 fails the run instead of being clamped.
    if (!read.Clamped.empty())
        throw std::runtime_error("The counting system file \"" + path + "\" holds " + std::to_string(read.Clamped.front().Read) +
                                 " for " + read.Clamped.front().Row + ", outside -10 to 10.");
    // A row that is empty is reported as "no value"; otherwise its text is quoted.
    if (!read.Unclear.empty())
        throw std::runtime_error("The counting system file \"" + path + "\" holds " +
                                 (read.Unclear.front().Text.empty() ? std::string("no value") : "\"" + read.Unclear.front().Text + "\"") +
                                 " for " + read.Unclear.front().Row + ", not a whole number.");
    return read.Values;
}

}  // namespace

// Exit codes: 0 on success or help/version, 2 for bad arguments, 1 for any failure while loading
// or computing.
int main(int argc, char** argv)
{
    std::string rulesPath, writePath, countingPath;
    bool indices = false;
    // Arguments are taken left to right, so -h or -V returns before any later argument is checked,
    // and a repeated option keeps its last file name.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (arg == "--version" || arg == "-V") {
            std::fputs(VersionText("tavstrategy").c_str(), stdout);
            return 0;
        }
        if (arg == "--indices") {
            indices = true;
            continue;
        }
        // The next argument is taken as the file name whatever it is, so "--rules --indices" reads
        // a settings file named "--indices".
        if ((arg == "--rules" || arg == "--write" || arg == "--counting") && i + 1 < argc) {
            (arg == "--rules" ? rulesPath : arg == "--write" ? writePath : countingPath) = argv[++i];
            continue;
        }
        // Reached only when the option is the last argument.
        if (arg == "--rules" || arg == "--write" || arg == "--counting")
            return Fail(arg + " needs a file name. Try --help.", 2);
        return Fail("unknown argument \"" + arg + "\". Try --help.", 2);
    }
    if (rulesPath.empty())
        return Fail("no settings file given: use --rules FILE. Try --help.", 2);
    if (indices && countingPath.empty())
        return Fail("--indices needs a counting system: use --counting FILE.TVK. Try --help.", 2);
    // --write is accepted in both modes, but --counting only with --indices.
    if (!indices && !countingPath.empty())
        return Fail("--counting is read for --indices only. Try --help.", 2);

    try {
        GameState game;
        CollectDialogs dialogs;
        // The loader's messages are routed into the collector instead of dialogs.
        game.ports.Dialog = &dialogs;
        game.Files.SettingsIni.emplace(rulesPath);
        // Missing or unreadable files throw here, with the path in the message.
        const bool rulesSection = game.Files.SettingsIni->SectExist(SettingsKeys::HouseRules);
        const bool optionsSection = game.Files.SettingsIni->SectExist(SettingsKeys::Options);
        // A file with neither section would load as the program's defaults and print numbers for
        // rules the file never set, so it is refused.
        if (!rulesSection && !optionsSection)
            return Fail("\"" + rulesPath + "\" holds neither a [House Rules] nor an [Options] section; is it a settings file?");
        LoadSettings(game);
        // Any message fails the run, including ones sent through Inform.
        if (!dialogs.messages.empty()) {
            for (const std::string& m : dialogs.messages)
                std::fprintf(stderr, "%s\n", m.c_str());
            return Fail("\"" + rulesPath + "\" holds values that can't be used (see above).");
        }
        const HouseRules rules = HouseRulesOf(game.Rules, game.Options.NumDecks);
        if (indices) {
            const CountingValues values = ReadCounting(countingPath);
            exact::IndexOptions options;
            // hardware_concurrency can return 0 when the count is unknown, so at least one thread
            // is asked for.
            options.Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
            const std::optional<exact::IndexPlays> plays = exact::ComputeIndexPlays(rules, values, options);
            // When no plays come back, the lines of an empty IndexPlays are printed instead and
            // the run continues.
            for (const std::string& line : exact::IndexLines(plays.value_or(exact::IndexPlays{})))
                std::printf("%s\n", line.c_str());
            // With both --indices and --write, the exact result is still computed below for the
            // strategy file, but its edges are not printed.
            if (writePath.empty()) return 0;
        }
        const exact::ExactResult result = exact::ComputeExact(rules);
        if (!indices) {
            std::printf("edge-cd %.4f\nedge-table %.4f\n", result.EdgeCompositionDependent, result.EdgeTables);
            // The hole-card edge is printed only when the result says it exists.
            if (result.HasHoleCardKnownEdge) std::printf("edge-holecard %.4f\n", result.EdgeHoleCardKnown);
        }
        if (!writePath.empty()) {
            // An empty string means the strategy file was written.
            const std::string error = exact::WriteStrategyFile(result, writePath);
            if (!error.empty())
                return Fail(error);
        }
    } catch (const std::exception& e) {
        // Errors from reading the settings or counting file and from the computation end here with
        // exit code 1.
        return Fail(e.what());
    }
    return 0;
}
