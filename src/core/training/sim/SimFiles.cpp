#include "core/training/sim/SimFiles.h"
#include "core/shared/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "core/settings/AtomicFile.h"
#include "core/settings/CIniManager.h"
#include "core/settings/WriteFailureSink.h"

namespace sim {

namespace {

struct FirstFailure final : WriteFailureSink {
    std::string reason;
    void WriteFailed(const std::string& path, const std::string& why) override
    {
        if (reason.empty()) reason = why.empty() ? "The file " + path + " could not be written." : why;
    }
};

std::string MomentsText(const Moments& m)
{
    return std::to_string(m.N) + " " + WideText(m.SumX) + " " + WideText(m.SumX2) + " " + WideText(m.SumB) + " " +
           WideText(m.SumB2) + " " + WideText(m.SumXB);
}

std::optional<Moments> ParseMoments(const std::string& text)
{
    std::vector<std::string> words;
    std::string w;
    for (char c : text) {
        if (c == ' ') {
            if (!w.empty()) words.push_back(w), w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) words.push_back(w);
    if (words.size() != 6) return std::nullopt;
    std::array<Wide, 6> v{};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::optional<Wide> x = ParseWide(words[i]);
        if (!x) return std::nullopt;
        v[i] = *x;
    }
    if (v[0] < 0 || v[0] > INT64_MAX || v[2] < 0 || v[4] < 0) return std::nullopt;
    Moments m;
    m.N = static_cast<std::int64_t>(v[0]);
    m.SumX = v[1];
    m.SumX2 = v[2];
    m.SumB = v[3];
    m.SumB2 = v[4];
    m.SumXB = v[5];
    return m;
}

std::string TrueCountKey(int slot) { return "TC" + std::to_string(slot + kLowestTallied); }

std::string Number(double v)
{
    return GeneralNumberText(v, 10);
}

}  // namespace

std::string WriteWholeFile(const std::string& path, const std::string& text)
{
    try {
        AtomicFile::Replace(path, text);
    } catch (const std::exception& e) {
        return "The file \"" + path + "\" could not be written: " + e.what();
    }
    return {};
}

std::string WritePartFile(const std::string& path, const PartResult& p)
{
    CIniManager::Entries e;
    e.emplace_back("Digest", p.Digest);
    e.emplace_back("Rounds", std::to_string(p.Rounds));
    e.emplace_back("Seed", std::to_string(p.Seed));
    e.emplace_back("Shards", std::to_string(p.Shards));
    e.emplace_back("Shard", std::to_string(p.Shard));
    e.emplace_back("Counted", p.Tally.Counted ? "1" : "0");
    e.emplace_back("Spread", p.Tally.Spread ? "1" : "0");
    if (p.Bankroll) e.emplace_back("Bankroll", Number(*p.Bankroll));
    for (std::size_t i = 0; i < p.About.size(); ++i)
        e.emplace_back("About" + std::to_string(i + 1), p.About[i].substr(0, 254));
    e.emplace_back("Hands", std::to_string(p.Tally.Hands));
    e.emplace_back("Action", WideText(p.Tally.Action));
    e.emplace_back("All", MomentsText(p.Tally.All));
    if (p.Tally.Counted)
        for (int slot = 0; slot < kTrueCountSlots; ++slot)
            e.emplace_back(TrueCountKey(slot), MomentsText(p.Tally.ByTrueCount[static_cast<std::size_t>(slot)]));

    // A new file, then renamed over the old one: the part is there whole or not at all.
    const std::string temporary = path + ".writing";
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    FirstFailure sink;
    CIniManager(temporary, &sink).SaveSettings(PartFileKeys::Section, e);
    if (sink.reason.empty()) {
        std::filesystem::rename(temporary, path, ec);
        if (ec) sink.reason = ec.message();
    }
    if (!sink.reason.empty()) {
        std::filesystem::remove(temporary, ec);
        return "The part file \"" + path + "\" could not be written: " + sink.reason;
    }
    return {};
}

PartRead ReadPartFile(const std::string& path)
{
    PartRead out;
    const std::string file = "The part file \"" + path + "\"";
    const AtomicFile::ReadResult read = AtomicFile::Read(path);
    if (read.status != AtomicFile::ReadStatus::Ok) {
        out.Problem = file + (read.status == AtomicFile::ReadStatus::Missing ? " was not found." : " could not be read: " + read.error);
        return out;
    }
    const ProfileSnapshot ini = CIniManager(path).Snapshot();
    if (!ini.Readable()) {
        out.Problem = file + " could not be read: " + ini.Problem();
        return out;
    }
    const std::string section = PartFileKeys::Section;
    if (!ini.HasKey(section, "Digest")) {
        out.Problem = file + " is not the result of a part of a simulation (no [" + section + "] with a Digest).";
        return out;
    }
    auto bad = [&](const std::string& key, const std::string& value) {
        out.Problem = file + ", section [" + section + "], key \"" + key + "\": \"" + value + "\" can't be read.";
    };
    auto whole = [&](const char* key, std::int64_t lo, std::int64_t hi, std::int64_t& into) {
        const std::string v = ini.GetSetting(section, key);
        const std::optional<Wide> x = ParseWide(v);
        if (!x || *x < lo || *x > hi) return bad(key, v), false;
        into = static_cast<std::int64_t>(*x);
        return true;
    };
    PartResult& p = out.Part;
    p.Digest = ini.GetSetting(section, "Digest");
    std::int64_t shard = 0, shards = 0, counted = 0, spread = 0;
    if (!whole("Rounds", 0, INT64_MAX, p.Rounds)) return out;
    {
        const std::string v = ini.GetSetting(section, "Seed");
        const std::optional<Wide> x = ParseWide(v);
        if (!x || *x < 0 || *x > Wide(UINT64_MAX)) return bad("Seed", v), out;
        p.Seed = static_cast<std::uint64_t>(*x);
    }
    if (!whole("Shards", 1, INT32_MAX, shards) || !whole("Shard", 1, shards, shard) || !whole("Counted", 0, 1, counted) ||
        !whole("Spread", 0, 1, spread) || !whole("Hands", 0, INT64_MAX, p.Tally.Hands))
        return out;
    p.Shards = static_cast<int>(shards);
    p.Shard = static_cast<int>(shard);
    p.Tally.Counted = counted == 1;
    p.Tally.Spread = spread == 1;
    if (ini.HasKey(section, "Bankroll")) {
        const std::string v = ini.GetSetting(section, "Bankroll");
        const std::optional<double> b = ParsePointNumber(v);
        if (!b || !(*b > 0) || !std::isfinite(*b)) return bad("Bankroll", v), out;
        p.Bankroll = *b;
    }
    for (int i = 1; ini.HasKey(section, "About" + std::to_string(i)); ++i)
        p.About.push_back(ini.GetSetting(section, "About" + std::to_string(i)));
    {
        const std::string v = ini.GetSetting(section, "Action");
        const std::optional<Wide> x = ParseWide(v);
        if (!x || *x < 0) return bad("Action", v), out;
        p.Tally.Action = *x;
    }
    auto moments = [&](const std::string& key, Moments& into) {
        const std::string v = ini.GetSetting(section, key);
        const std::optional<Moments> m = ParseMoments(v);
        if (!m) return bad(key, v), false;
        into = *m;
        return true;
    };
    if (!moments("All", p.Tally.All)) return out;
    if (p.Tally.Counted)
        for (int slot = 0; slot < kTrueCountSlots; ++slot)
            if (!moments(TrueCountKey(slot), p.Tally.ByTrueCount[static_cast<std::size_t>(slot)])) return out;
    return out;
}

Merged MergeParts(const std::vector<PartResult>& parts)
{
    Merged m;
    if (parts.empty()) {
        m.Problem = "There are no parts to merge.";
        return m;
    }
    const PartResult& first = parts.front();
    m.Run = first;
    m.Run.Shard = 0;
    m.Run.Tally = SimTally{};
    std::set<int> seen;
    for (const PartResult& p : parts) {
        if (p.Digest != first.Digest || p.Rounds != first.Rounds || p.Seed != first.Seed || p.Shards != first.Shards) {
            m.Problem = "The parts are not of one run: part " + std::to_string(p.Shard) + " of " + std::to_string(p.Shards) +
                        " has other rules, strategy, count, spread, rounds or seed than part " + std::to_string(first.Shard) +
                        " of " + std::to_string(first.Shards) + ".";
            return m;
        }
        if (!seen.insert(p.Shard).second) {
            m.Problem = "Part " + std::to_string(p.Shard) + " of " + std::to_string(p.Shards) + " is given twice.";
            return m;
        }
        m.Run.Tally += p.Tally;
    }
    for (int k = 1; k <= first.Shards; ++k)
        if (!seen.count(k)) m.Missing.push_back(k);
    return m;
}

std::string FiguresCsv(const SimFigures& f)
{
    std::string out = "Figure,Value\r\n";
    auto row = [&](const std::string& name, const std::string& value) { out += name + "," + value + "\r\n"; };
    row("Rounds", std::to_string(f.Rounds));
    row("Hands", std::to_string(f.Hands));
    row("Total bet (units)", Number(f.TotalBet));
    row("Total won (units)", Number(f.TotalWon));
    row("Total action (units)", Number(f.TotalAction));
    row("Mean bet (units)", Number(f.MeanBet));
    row("EV per round (units)", Number(f.EvPerRound.Value));
    row("EV per round standard error (units)", Number(f.EvPerRound.StdError));
    row("EV per 100 rounds (units)", Number(f.EvPer100.Value));
    row("EV per 100 rounds standard error (units)", Number(f.EvPer100.StdError));
    row("EV (% of initial bet)", Number(f.EvPercent.Value));
    row("EV standard error (% of initial bet)", Number(f.EvPercent.StdError));
    row("EV 95 % low (% of initial bet)", Number(f.EvPercent.Low()));
    row("EV 95 % high (% of initial bet)", Number(f.EvPercent.High()));
    row("EV per round 95 % low (units)", Number(f.EvPerRound.Low()));
    row("EV per round 95 % high (units)", Number(f.EvPerRound.High()));
    row("Standard deviation per round (units)", Number(f.SdPerRound));
    if (f.Spread) {
        row("Win rate per 100 rounds (units)", Number(f.EvPer100.Value));
        row("Win rate per 100 rounds standard error (units)", Number(f.EvPer100.StdError));
    }
    if (f.Score) row("SCORE", Number(*f.Score));
    if (f.N0) row("N0 (rounds)", Number(*f.N0));
    if (f.Bankroll) row("Bankroll (units)", Number(*f.Bankroll));
    if (f.RiskOfRuin) row("Risk of ruin (%)", Number(100 * *f.RiskOfRuin));
    if (f.Counted) {
        out += "\r\nTrue count,Rounds,Frequency (%),EV (% of initial bet),Standard error (% of initial bet),Mean bet (units)\r\n";
        for (const TrueCountFigures& c : f.ByTrueCount) {
            const std::string tc = c.TrueCount == kLowestTallied   ? std::to_string(c.TrueCount) + " or less"
                                   : c.TrueCount == kHighestTallied ? std::to_string(c.TrueCount) + " or more"
                                                                    : std::to_string(c.TrueCount);
            out += tc + "," + std::to_string(c.Rounds) + "," + Number(100 * c.Frequency) + "," + Number(c.EvPercent.Value) + "," +
                   Number(c.EvPercent.StdError) + "," + Number(c.MeanBet) + "\r\n";
        }
    }
    return out;
}

}  // namespace sim
