#include "core/history/MyProgress.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/history/HistoryCsv.h"
#include "core/history/HistoryStore.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Settings.h"
#include "core/table/GameState.h"
#include "core/training/DrillSession.h"

namespace MyProgress {

namespace {

std::string Grouped(std::int64_t n)
{
    std::string digits = std::to_string(n < 0 ? -n : n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return (n < 0 ? "-" : "") + out;
}

std::string Counted(std::int64_t n, const char* one, const char* many) { return Grouped(n) + " " + (n == 1 ? one : many); }

// The store of the folder, its first problem caught rather than shown: the window tells it.
struct OpenStore {
    std::string problem;
    HistoryStore store;
    explicit OpenStore(const std::string& folder) : store(folder, Options(this)) {}
    static HistoryStoreOptions Options(OpenStore* self)
    {
        HistoryStoreOptions o;
        o.Report = [self](const std::string& why) {
            if (self->problem.empty()) self->problem = why;
        };
        return o;
    }
};

// Gamblers' names match without regard to letter case, as their files do.
bool Same(const HistoryPlayer& a, const HistoryPlayer& b)
{
    if (a.Who != b.Who) return false;
    if (a.Who != HistoryPlayer::Kind::Gambler) return true;
    return a.Name.size() == b.Name.size() && std::equal(a.Name.begin(), a.Name.end(), b.Name.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

void TakeProblem(Data& d, const OpenStore& s)
{
    if (s.store.Enabled() && s.problem.empty()) return;
    d.Off = true;
    d.Problem = !s.problem.empty() ? s.problem : s.store.Problem();
}

}  // namespace

HistoryPlayer CurrentPlayer(const GameState& game)
{
    if (!game.Files.SettingsIni) return HistoryPlayer::House();
    try {
        std::string name = game.Files.SettingsIni->GetSetting(SettingsKeys::CurrentGamblerSection, SettingsKeys::CurrentGambler,
                                                        SettingsKeys::NoGambler);
        if (name.empty() || name == SettingsKeys::NoGambler) return HistoryPlayer::House();
        return HistoryPlayer::Gambler(name);
    } catch (const std::exception&) {
        return HistoryPlayer::House();
    }
}

std::string PlayerName(const HistoryPlayer& p) { return p.Who == HistoryPlayer::Kind::House ? Text::House : p.Name; }

std::vector<Choice> Choices(const HistoryPlayer& current, const std::vector<HistoryPlayer>& withHistory)
{
    std::vector<Choice> out;
    auto add = [&](const HistoryPlayer& p, std::string label) {
        for (const Choice& c : out)
            if (Same(c.Player, p)) return;
        out.push_back({p, std::move(label)});
    };
    add(current, PlayerName(current) + " (playing now)");
    add(HistoryPlayer::House(), Text::House);
    for (const HistoryPlayer& p : withHistory)
        if (p.Records()) add(p, PlayerName(p));
    return out;
}

Data LoadFirst(const std::string& folder, const HistoryPlayer& player)
{
    Data d;
    d.Player = player;
    OpenStore s(folder);
    d.Players = s.store.Players();
    TakeProblem(d, s);
    if (d.Off) return d;
    d.Kept = std::any_of(d.Players.begin(), d.Players.end(), [&](const HistoryPlayer& p) { return Same(p, player); });
    if (d.Kept) d.Rounds = HistorySeries::BankrollOverRounds(s.store, player);
    TakeProblem(d, s);
    return d;
}

Data LoadRest(const std::string& folder, Data d)
{
    if (d.Off || !d.Kept) {
        d.Complete = true;
        return d;
    }
    OpenStore s(folder);
    const HistoryPlayer& p = d.Player;
    d.Days = HistorySeries::BankrollOverDays(s.store, p);
    d.Results = HistorySeries::ResultsByDay(s.store, p);
    d.Mistakes = HistorySeries::MistakeCostOverRounds(s.store, p);
    d.Costliest = HistorySeries::CostliestMistakes(s.store, p, 10);
    d.Drills = HistorySeries::DrillProgress(s.store, p);
    d.Counts = HistorySeries::CountProgress(s.store, p);
    TakeProblem(d, s);
    d.Complete = true;
    return d;
}

std::string Summary(const Data& d)
{
    if (d.Off || !d.Kept) return {};
    std::vector<std::string> parts;
    if (!d.Rounds.empty()) {
        const std::int64_t rounds = d.Rounds.back().Round;
        std::string t = Counted(rounds, "round", "rounds");
        if (d.Complete) t += " on " + Counted(static_cast<std::int64_t>(d.Results.size()), "day", "days");
        parts.push_back(t);
    }
    if (d.Complete) {
        std::int64_t answers = 0, checks = 0;
        for (const auto& x : d.Drills) answers += x.Answers;
        for (const auto& x : d.Counts) checks += x.Checks;
        if (answers) parts.push_back(Counted(answers, "drill answer", "drill answers"));
        if (checks) parts.push_back(Counted(checks, "count check", "count checks"));
    }
    if (parts.empty()) return {};
    std::string t = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) t += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return t + " kept.";
}

std::string HandClassText(const std::string& c)
{
    const std::size_t v = c.find('v');
    if (c.size() < 4 || v == std::string::npos || v < 2 || v + 1 >= c.size()) return c;
    const std::string hand = c.substr(1, v - 1), up = c.substr(v + 1);
    auto digits = [](const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; };
    if (!digits(hand) || !digits(up)) return c;
    const int upValue = std::stoi(up);
    if (upValue < 1 || upValue > 10) return c;
    const std::string upText = upValue == 1 ? "A" : up;
    switch (c[0]) {
    case 'H': return "Hard " + hand + " v " + upText;
    case 'S': return "Soft " + hand + " v " + upText;
    case 'P': {
        const std::string card = hand == "1" ? "A" : hand;
        return card + "," + card + " v " + upText;
    }
    default: return c;
    }
}

std::string DayText(std::int32_t day)
{
    // Howard Hinnant's civil_from_days.
    std::int64_t z = static_cast<std::int64_t>(day) + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t dd = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t mm = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t yy = yoe + era * 400 + (mm <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(yy), static_cast<long long>(mm),
                  static_cast<long long>(dd));
    return text;
}

std::string Export(const std::string& folder, const HistoryPlayer& player, const std::string& path)
{
    namespace fs = std::filesystem;
    static std::atomic<unsigned> counter{0};
    const std::string temp = AtomicFile::TemporaryName(path, ::getpid(), counter.fetch_add(1));
    std::error_code ec;
    auto failed = [&](const std::string& why) {
        fs::remove(temp, ec);
        return "The history could not be written to \"" + path + "\": " + why;
    };
    OpenStore s(folder);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return failed("no file can be made there.");
        if (!HistoryCsv::Write(s.store, player, out)) {
            out.close();
            return failed(!s.problem.empty() ? s.problem : s.store.Problem());
        }
        out.flush();
        if (!out) return failed("the disk refused the writing (is it full?).");
    }
    fs::rename(temp, path, ec);
    if (ec) return failed(ec.message() + ".");
    return {};
}

std::string Clear(const std::string& folder, const HistoryPlayer& player)
{
    OpenStore s(folder);
    if (!s.store.Clear(player)) {
        const std::string why = !s.problem.empty() ? s.problem : s.store.Problem();
        return why.empty() ? "The history of " + PlayerName(player) + " could not be cleared." : why;
    }
    return {};
}

std::string DeleteHistoryQuestionFor(const std::string& gambler)
{
    std::string text = DeleteHistoryQuestion;
    text.replace(text.find("%s"), 2, gambler);
    return text;
}

void WeighWeakSpots(const std::string& folder, const HistoryPlayer& player, DrillWeakSpots& spots)
{
    // Nothing kept yet: no store is made just to read it.
    std::error_code ec;
    if (!player.Records() || folder.empty() || !std::filesystem::exists(HistoryStore::PathIn(folder), ec)) return;
    OpenStore s(folder);
    for (const HistorySeries::WeakSpot& w : HistorySeries::WeakSpots(s.store, player))
        spots.FromHistory(w.HandClass, w.Misses(), w.DrillRight);
}

}  // namespace MyProgress
