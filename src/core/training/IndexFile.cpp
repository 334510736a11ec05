/*
 * Reads, writes and names the files that hold index plays worked out for one counting system, deck
 * count and set of house rules. A file holds the player's own overrides, a section saying what the
 * plays were computed for, and the computed plays and gains by cell, with one semicolon-separated
 * value per cell. LoadIndexPlays is where they meet: ReadIndexFile accepts the stored plays only
 * when every computed-for entry matches exactly and every cell reads with a gain per play and
 * insurance is present. Otherwise the plays are worked out again and written back, unless the file
 * could not be read. In both cases WithOverrides lays the player's overrides over the computed
 * plays.
 */
#include "core/training/IndexFile.h"
#include "core/shared/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <tuple>

#include "core/settings/CIniManager.h"
#include "core/settings/WriteFailureSink.h"

namespace {

namespace K = IndexFileKeys;

// Only spaces and tabs are trimmed.
std::string Trim(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return std::string(t);
}

std::vector<std::string> Parts(const std::string& value)
{
    // Splits on ';' and trims each part; an empty value gives one empty part and "a;;b" gives "a",
    // "", "b", which PlaysOf and GainsOf then refuse.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t semi = value.find(';', from);
        parts.push_back(Trim(std::string_view(value).substr(from, semi == std::string::npos ? std::string::npos : semi - from)));
        if (semi == std::string::npos) break;
        from = semi + 1;
    }
    return parts;
}

bool SameText(std::string_view a, std::string_view b)
{
    // Compares case-insensitively, char by char, and only texts of equal length can match.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The cell a key names ("16v10"), as a play of no meaning beyond its table, row and up card.
std::optional<sim::IndexPlay> CellOf(const std::string& key)
{
    // A key with a space in it is refused before it reaches the parser.
    if (key.find(' ') != std::string::npos) return std::nullopt;
    // The simulator's parser wants a whole play, so a stand at 0 is added: "16v10" is read as
    // "16v10 S >= 0" and only its table, row and up card are used.
    return sim::ParseIndexPlay(key + " S >= 0");
}

// A cell's value: its plays in order, or none for "never".
std::optional<std::vector<exact::IndexPlayEntry>> PlaysOf(const std::string& key, const std::string& value)
{
    const std::optional<sim::IndexPlay> cell = CellOf(key);
    if (!cell) return std::nullopt;
    std::vector<exact::IndexPlayEntry> plays;
    // "never", in any case, gives an empty list, which differs from nullopt, the sign of a bad
    // value.
    if (SameText(Trim(value), "never")) return plays;
    for (const std::string& part : Parts(value)) {
        exact::IndexPlayEntry e;
        const std::size_t space = part.find(' ');
        // A part such as "D always" is split at its first space into the play code and the word.
        if (space != std::string::npos && SameText(Trim(std::string_view(part).substr(space + 1)), "always")) {
            const std::optional<sim::Play> play = sim::PlayOfCode(part.substr(0, space));
            if (!play) return std::nullopt;
            e.Play = *cell;
            e.Play.Play = *play;
            // An Always play is stored with the lowest int as its index, at or above; its Reach is
            // what marks it.
            e.Play.Index = std::numeric_limits<int>::min();
            e.Play.Direction = sim::IndexDirection::AtOrAbove;
            e.Reach = exact::IndexReach::Always;
        } else {
            const std::optional<sim::IndexPlay> p = sim::ParseIndexPlay(key + " " + part);
            // Any other part is parsed after the cell, as in "16v10 S >= 0"; one bad or empty part
            // refuses the whole value.
            if (!p || part.empty()) return std::nullopt;
            e.Play = *p;
        }
        plays.push_back(e);
    }
    return plays;
}

std::optional<exact::InsuranceEntry> InsuranceOf(const std::string& value)
{
    exact::InsuranceEntry e;
    const std::string v = Trim(value);
    if (SameText(v, "never")) return e;
    if (SameText(v, "always")) {
        e.Reach = exact::IndexReach::Always;
        e.Index = {std::numeric_limits<int>::min(), sim::IndexDirection::AtOrAbove};
        return e;
    }
    // The simulator's reader, with a cell in front.
    const std::optional<sim::IndexPlay> p = sim::ParseIndexPlay("16v10 S " + v);
    // The value must start with '>' or '<', so a bare number is refused even if the parser takes
    // it; ">= 3" gives index 3, at or above.
    if (!p || v.empty() || (v[0] != '>' && v[0] != '<')) return std::nullopt;
    e.Reach = exact::IndexReach::AtIndex;
    e.Index = {p->Index, p->Direction};
    return e;
}

std::optional<std::vector<double>> GainsOf(const std::string& value)
{
    std::vector<double> gains;
    for (const std::string& part : Parts(value)) {
        double g = 0;
        // from_chars reads without the locale and must use up the whole part, so "1.5x" and an
        // empty part both refuse the value.
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), g);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        gains.push_back(g);
    }
    return gains;
}

std::string GainText(double gain)
{
    return GeneralNumberText(gain, 6);
}

std::string PlayText(const exact::IndexPlayEntry& e)
{
    if (e.Reach == exact::IndexReach::Always) return std::string(sim::CodeOfPlay(e.Play.Play)) + " always";
    // The simulator's text starts with the cell; everything up to its first space is dropped,
    // leaving the part PlaysOf reads after the key.
    const std::string text = sim::IndexPlayText(e.Play);
    return text.substr(text.find(' ') + 1);
}

// The computed plays by cell, cells in the order they come.
std::vector<std::pair<std::string, std::vector<exact::IndexPlayEntry>>> ByCell(const std::vector<exact::IndexPlayEntry>& plays)
{
    std::vector<std::pair<std::string, std::vector<exact::IndexPlayEntry>>> cells;
    for (const exact::IndexPlayEntry& e : plays) {
        const std::string name = exact::CellName(e.Play);
        // Cells are matched case-insensitively and kept in the order they first appear, so their
        // plays keep their order.
        auto it = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return SameText(c.first, name); });
        if (it == cells.end()) cells.push_back({name, {e}});
        else it->second.push_back(e);
    }
    return cells;
}

std::vector<std::pair<std::string, std::string>> ComputedForEntries(const IndexPlaysFor& what)
{
    std::vector<std::pair<std::string, std::string>> e;
    e.emplace_back("System", what.System);
    // Decks are clamped to 1 to 8, as in the file name.
    e.emplace_back("Decks", std::to_string(std::clamp(what.Rules.NumDecks, 1, 8)));
    e.emplace_back("Rules", IndexRulesText(what.Rules));
    e.emplace_back(CountingKeys::StartCount, std::to_string(what.Values.StartCount));
    // Card values 1 to 10 are written; slot 0 is not.
    for (int v = 1; v <= 10; ++v) e.emplace_back(std::to_string(v), std::to_string(what.Values.Values[static_cast<std::size_t>(v)]));
    // Each entry is compared exactly on reading, so a new Method value makes every existing file's
    // plays be worked out again.
    e.emplace_back("Method", std::to_string(K::Method));
    return e;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string BadValue(const std::string& path, const char* section, const std::string& key, const std::string& value,
                     const std::string& why)
{
    return "The index file " + Quoted(path) + " holds \"" + value + "\" for \"" + key + "\" in [" + section + "], " + why;
}

class CollectFailures final : public WriteFailureSink {
public:
    void WriteFailed(const std::string&, const std::string& reason) override
    {
        // Only the first reason is kept; later failures are dropped.
        if (first.empty()) first = reason;
    }
    std::string first;
};

std::uint32_t Fnv1a32(const std::string& text)
{
    // 32-bit FNV-1a over the bytes: xor each byte in, then multiply.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

void SortPlays(exact::IndexPlays& plays)
{
    std::stable_sort(plays.Plays.begin(), plays.Plays.end(), [](const exact::IndexPlayEntry& x, const exact::IndexPlayEntry& y) {
        // Orders by table, row and the up card's column; the sort is stable, so a cell's several
        // plays keep their order.
        auto key = [](const sim::IndexPlay& p) { return std::tuple(static_cast<int>(p.Table), p.Row, UpCardColumn(p.UpCard)); };
        return key(x.Play) < key(y.Play);
    });
}

}  // namespace

std::string IndexRulesText(const HouseRules& r)
{
    // This text is also the input of the file name's digest, so any change in its wording gives
    // every rule set a new file name and new plays.
    std::string t = r.HitSoft17 ? "dealer hits soft 17" : "dealer stands on soft 17";
    t += r.DoubleDown == HouseRules::DoubleOn::AnyTotal       ? "; double any two cards"
         : r.DoubleDown == HouseRules::DoubleOn::NineToEleven ? "; double on 9 to 11"
                                                              : "; double on 10 or 11";
    if (r.DoubleAnyNumber) t += " or more";
    if (r.DoubleSoft) t += ", soft hands too";
    if (r.DoubleAfterSplit) t += ", after splits";
    // Splits are clamped to 1 to 4 and shown as hands, one more: 3 splits read "split to 4 hands".
    t += "; split to " + std::to_string(std::clamp(r.NumSplits, 1, 4) + 1) + " hands";
    if (r.SplitBase == HouseRules::SplitBy::Index) t += " (identical ranks)";
    if (r.ResplitAces) t += ", resplit Aces";
    if (r.DrawToSplitAce) t += ", draw to split Aces";
    if (r.Surrender) t += "; late surrender";
    if (r.DealerNoHoleCard) t += "; no hole card";
    else t += r.DealerPeeks == HouseRules::Peek::UnderAceAndTen ? "; peek under Ace and ten" : "; peek under Ace";
    t += "; blackjack pays " + std::to_string(r.BlackJackPaysNum) + " to " + std::to_string(r.BlackJackPaysDen);
    if (r.PlayerBlackJackAutoWin) t += " at once";
    if (r.SixCardWin) t += "; six cards win";
    if (r.PlayerLosesTie) t += "; ties lose";
    return t;
}

std::string IndexFileName(const IndexPlaysFor& what)
{
    // Eight hex digits and the terminating zero fit the nine chars.
    char digest[9];
    std::snprintf(digest, sizeof digest, "%08x", static_cast<unsigned>(Fnv1a32(IndexRulesText(what.Rules))));
    // With no system file name, files are named "User Defined".
    const std::string system = what.System.empty() ? std::string("User Defined") : what.System;
    // The name is system, rules digest, then decks and "D.", so each system, rule set and deck
    // count has a file of its own.
    return system + " " + digest + " " + std::to_string(std::clamp(what.Rules.NumDecks, 1, 8)) + "D." + K::Extension;
}

std::string IndexFilePath(const std::string& playerFolder, const IndexPlaysFor& what)
{
    return (std::filesystem::path(playerFolder) / K::Folder / IndexFileName(what)).string();
}

std::string IndexValueText(const std::vector<exact::IndexPlayEntry>& plays)
{
    // An empty list is the player's "never"; otherwise plays are joined with "; ".
    if (plays.empty()) return "never";
    std::string text;
    for (const exact::IndexPlayEntry& e : plays) text += (text.empty() ? "" : "; ") + PlayText(e);
    return text;
}

std::string InsuranceValueText(const exact::InsuranceEntry& e)
{
    switch (e.Reach) {
    case exact::IndexReach::Never: return "never";
    case exact::IndexReach::Always: return "always";
    case exact::IndexReach::AtIndex: break;
    }
    // Written as ">= 3" or "<= -1", the form InsuranceOf reads back.
    return (e.Index.Direction == sim::IndexDirection::AtOrAbove ? ">= " : "<= ") + std::to_string(e.Index.Index);
}

IndexFileRead ReadIndexFile(const std::string& path, const IndexPlaysFor& what)
{
    IndexFileRead out;
    const ProfileSnapshot file = CIniManager(path).Snapshot();
    // A missing file leaves Exists false and Current false, with no problem to report.
    if (file.Status() == ProfileSnapshot::State::Missing) return out;
    out.Exists = true;
    if (!file.Readable()) {
        // An unreadable file keeps its problem and no overrides, so LoadIndexPlays will not write
        // over it.
        out.Unreadable = file.Problem();
        return out;
    }

    std::vector<std::pair<std::string, std::string>> entries;
    file.GetSectionEntries(K::Overrides, entries);
    // Overrides are read before the computed part is checked, so they are kept even when the plays
    // are stale; bad ones are reported and dropped.
    for (const auto& [key, value] : entries) {
        const bool insurance = SameText(key, K::Insurance);
        if (insurance ? !InsuranceOf(value) : !PlaysOf(key, value)) {
            out.Problems.push_back(BadValue(path, K::Overrides, key, value,
                                            insurance ? "which is not an insurance index such as \">= 3\" or \"never\"; the computed index is used."
                                            : CellOf(key) ? "which is not an index play such as \"S >= 0\" or \"never\"; the computed index is used."
                                                          : "which names no hand against an up card such as \"16v10\"; it is left out."));
            continue;
        }
        out.Overrides.push_back({key, value});
    }

    // Any computed-for mismatch returns with Current false and no problem: the plays are worked
    // out again in silence.
    for (const auto& [key, value] : ComputedForEntries(what))
        if (file.GetSetting(K::ComputedFor, key) != value) return out;

    bool readable = true;
    std::vector<std::pair<std::string, std::string>> plays, gains;
    file.GetSectionEntries(K::Plays, plays);
    file.GetSectionEntries(K::Gains, gains);
    // Looks a cell's gains up case-insensitively; a missing or unreadable gain is reported and
    // gives nothing.
    auto gainOf = [&](const std::string& key) -> std::optional<std::vector<double>> {
        for (const auto& [k, v] : gains)
            if (SameText(k, key)) {
                const auto g = GainsOf(v);
                if (!g) out.Problems.push_back(BadValue(path, K::Gains, k, v, "which is not a number for each of its plays; the index plays are worked out again."));
                return g;
            }
        out.Problems.push_back("The index file " + Quoted(path) + " holds no gain for \"" + key + "\" in [" + K::Gains +
                               "]; the index plays are worked out again.");
        return std::nullopt;
    };
    bool insurance = false;
    for (const auto& [key, value] : plays) {
        if (SameText(key, K::Insurance)) {
            const auto e = InsuranceOf(value);
            const auto g = gainOf(key);
            if (!e) out.Problems.push_back(BadValue(path, K::Plays, key, value, "which is not an insurance index such as \">= 3\"; the index plays are worked out again."));
            // Insurance needs one readable entry with exactly one gain.
            if (!e || !g || g->size() != 1) {
                readable = false;
                continue;
            }
            out.Computed.Insurance = *e;
            out.Computed.Insurance.GainPer100 = g->front();
            insurance = true;
            continue;
        }
        const auto cell = PlaysOf(key, value);
        const auto g = gainOf(key);
        // A "never" cell is refused here: the computed plays always name a play, and "never" is
        // only taken as an override.
        if (!cell || cell->empty())
            out.Problems.push_back(BadValue(path, K::Plays, key, value, "which is not an index play such as \"S >= 0\"; the index plays are worked out again."));
        // A cell's gains pair with its plays by position, so their counts must match.
        if (!cell || cell->empty() || !g || g->size() != cell->size()) {
            readable = false;
            continue;
        }
        for (std::size_t i = 0; i < cell->size(); ++i) {
            exact::IndexPlayEntry e = (*cell)[i];
            e.GainPer100 = (*g)[i];
            out.Computed.Plays.push_back(e);
        }
    }
    // A missing insurance is reported only when nothing else was wrong.
    if (!insurance && readable)
        out.Problems.push_back("The index file " + Quoted(path) + " holds no \"" + K::Insurance + "\" in [" + K::Plays +
                               "]; the index plays are worked out again.");
    out.Current = readable && insurance;
    // Partly read plays are cleared, so stale or broken plays are never used.
    if (!out.Current) out.Computed = {};
    return out;
}

exact::IndexPlays WithOverrides(const exact::IndexPlays& computed, const std::vector<std::pair<std::string, std::string>>& overrides)
{
    exact::IndexPlays out;
    out.Insurance = computed.Insurance;
    std::vector<std::pair<std::string, std::vector<exact::IndexPlayEntry>>> mine;
    for (const auto& [key, value] : overrides) {
        if (SameText(key, K::Insurance)) {
            // An insurance override keeps the computed gain for the chart.
            if (const auto e = InsuranceOf(value)) {
                out.Insurance = *e;
                out.Insurance.GainPer100 = computed.Insurance.GainPer100;
                out.Insurance.Overridden = true;
            }
            continue;
        }
        // Named as the computed plays name it ("16vT" is "16v10").
        if (auto plays = PlaysOf(key, value)) mine.push_back({exact::CellName(*CellOf(key)), std::move(*plays)});
    }
    auto overridden = [&](const std::string& cell) {
        return std::find_if(mine.begin(), mine.end(), [&](const auto& m) { return SameText(m.first, cell); });
    };
    // Cells without an override are copied; an overridden cell loses all its computed plays, not
    // only the ones the override names.
    for (const exact::IndexPlayEntry& e : computed.Plays)
        if (overridden(exact::CellName(e.Play)) == mine.end()) out.Plays.push_back(e);
    for (auto& [cell, plays] : mine) {
        if (plays.empty()) {
            // "never": the basic play at every true count, marked by a play that never holds.
            const sim::IndexPlay where = *CellOf(cell);
            exact::IndexPlayEntry e;
            e.Play = where;
            e.Reach = exact::IndexReach::Never;
            e.Overridden = true;
            out.Plays.push_back(e);
            continue;
        }
        for (exact::IndexPlayEntry e : plays) {
            e.Overridden = true;
            // An overriding play takes the gain of the computed play of the same cell and play;
            // when none matches, its gain stays as the entry's default.
            for (const exact::IndexPlayEntry& c : computed.Plays)
                if (exact::CellName(c.Play) == exact::CellName(e.Play) && c.Play.Play == e.Play.Play) e.GainPer100 = c.GainPer100;
            out.Plays.push_back(e);
        }
    }
    // Appended overrides are put back among the computed plays in cell order.
    SortPlays(out);
    return out;
}

std::string WriteIndexFile(const std::string& path, const IndexPlaysFor& what, const exact::IndexPlays& computed)
{
    std::error_code ec;
    // The index folder is made first; a failure is returned as a message before the file is
    // touched.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) return "The folder of " + Quoted(path) + " could not be made: " + ec.message();
    std::vector<std::pair<std::string, std::string>> plays, gains;
    // Insurance is written first, then each cell in the order of the computed plays.
    plays.emplace_back(K::Insurance, InsuranceValueText(computed.Insurance));
    gains.emplace_back(K::Insurance, GainText(computed.Insurance.GainPer100));
    for (const auto& [cell, entries] : ByCell(computed.Plays)) {
        plays.emplace_back(cell, IndexValueText(entries));
        std::string g;
        for (const exact::IndexPlayEntry& e : entries) g += (g.empty() ? "" : "; ") + GainText(e.GainPer100);
        gains.emplace_back(cell, g);
    }
    // What the plays are for goes first out and last in: a file cut short is worked out again.
    CollectFailures failures;
    CIniManager file(path, &failures);
    // The overrides section is never deleted here, so the player's indices outlive a new
    // computation.
    file.DeleteSection(K::ComputedFor);
    file.DeleteSection(K::Plays);
    file.SaveSettings(K::Plays, plays);
    file.DeleteSection(K::Gains);
    file.SaveSettings(K::Gains, gains);
    file.SaveSettings(K::ComputedFor, ComputedForEntries(what));
    // Only the first write failure is reported.
    return failures.first.empty() ? std::string() : "The index plays could not be saved in " + Quoted(path) + ": " + failures.first;
}

std::string SaveIndexOverride(const std::string& path, const std::string& cell, const std::string& value)
{
    const bool insurance = SameText(cell, K::Insurance);
    // The cell and the value are checked before the file is touched, so a bad entry writes
    // nothing.
    if (!insurance && !CellOf(cell)) return "\"" + cell + "\" names no hand against an up card such as \"16v10\".";
    if (!value.empty() && (insurance ? !InsuranceOf(value) : !PlaysOf(cell, value)))
        return "\"" + value + "\" is not " + (insurance ? "an insurance index such as \">= 3\" or \"never\"." : "an index play such as \"S >= 0\" or \"never\".");
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) return "The folder of " + Quoted(path) + " could not be made: " + ec.message();
    CollectFailures failures;
    CIniManager file(path, &failures);
    // An empty value removes the player's index; any other is trimmed before it is saved.
    if (value.empty()) file.DeleteSetting(K::Overrides, cell);
    else file.SaveSetting(K::Overrides, cell, Trim(value));
    return failures.first.empty() ? std::string() : "The index could not be saved in " + Quoted(path) + ": " + failures.first;
}

IndexPlaysLoad LoadIndexPlays(const std::string& path, const IndexPlaysFor& what, const exact::IndexOptions& options)
{
    IndexPlaysLoad out;
    const IndexFileRead read = ReadIndexFile(path, what);
    out.Problems = read.Problems;
    // Stored plays that match are used, with the overrides laid over them.
    if (read.Current) {
        out.Plays = WithOverrides(read.Computed, read.Overrides);
        return out;
    }
    std::optional<exact::IndexPlays> computed = exact::ComputeIndexPlays(what.Rules, what.Values, options);
    // When the plays cannot be worked out, the result has no plays and Computed stays false, with
    // the reading problems kept.
    if (!computed) return out;
    out.Computed = true;
    // No overrides were read from an unreadable file, so the computed plays are used as they are.
    if (read.Unreadable) {
        // Nothing in it is lost: it is not written over.
        out.Problems.push_back("The index file " + Quoted(path) + " could not be read (" + *read.Unreadable +
                               "); the index plays were worked out and are not saved in it.");
        out.Plays = *computed;
        return out;
    }
    // A failed write is reported, but the plays just worked out are still used.
    if (std::string error = WriteIndexFile(path, what, *computed); !error.empty()) out.Problems.push_back(error);
    out.Plays = WithOverrides(*computed, read.Overrides);
    return out;
}
