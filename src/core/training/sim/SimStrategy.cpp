#include "core/training/sim/SimStrategy.h"

#include <cctype>
#include <charconv>

#include "core/settings/AtomicFile.h"
#include "core/table/GameState.h"
#include "core/training/StrategyCodes.h"
#include "core/training/StrategyFiles.h"
#include "core/training/exact/ExactEngine.h"

namespace sim {

std::optional<Play> PlayOfCode(std::string_view code)
{
    if (code.empty()) return Play::Stand;
    return CodeOfText(code);
}

Strategy StrategyOf(const exact::ExactResult& tables)
{
    Strategy s;
    const std::array<const std::array<StrategyCode, 100>*, 3> from{&tables.Hard, &tables.Soft, &tables.Pairs};
    for (std::size_t t = 0; t < 3; ++t) s.Cells[t] = *from[t];
    return s;
}

StrategyRead ReadStrategyFile(const std::string& path)
{
    StrategyRead out;
    const AtomicFile::ReadResult read = AtomicFile::Read(path);
    if (read.status == AtomicFile::ReadStatus::Missing) {
        out.Problem = "The strategy file \"" + path + "\" was not found.";
        return out;
    }
    if (read.status == AtomicFile::ReadStatus::Failed) {
        out.Problem = "The strategy file \"" + path + "\" could not be read: " + read.error;
        return out;
    }
    // The table's own loader, so the file reads exactly as the table reads it.
    GameState game;
    bool loaded = false;
    if (auto problem = LoadStrategy(game, path, &loaded); !loaded) {
        out.Problem = problem.value_or("The strategy file \"" + path + "\" could not be read.");
        return out;
    }
    // A simulation plays every hand: a cell without a play stops it, a
    // text that is no code named first.
    for (bool missing : {false, true})
        for (const auto& [table, section] : {std::pair{StrategyTable::Hard, "Hard"}, std::pair{StrategyTable::Soft, "Soft"},
                                             std::pair{StrategyTable::Pair, "Pairs"}})
            for (int cell = 1; cell <= 100; ++cell) {
                const StrategyCell& c = StrategyCells(game, table)[static_cast<std::size_t>(cell)];
                if (missing && c.Empty()) {
                    out.Problem = "The strategy file \"" + path + "\" has no play in section [" + section + "], key " +
                                  std::to_string(cell) + ".";
                    return out;
                }
                if (!missing && c.Bad() && !c.Empty()) {
                    out.Problem = "The strategy file \"" + path + "\" holds \"" + c.Text() + "\" in section [" + section +
                                  "], key " + std::to_string(cell) + ", which is none of the codes " +
                                  "H, S, Dh, Ds, Ph, Ps, Rh and Rs.";
                    return out;
                }
            }
    static constexpr std::pair<StrategyTable, const char*> kSections[3] = {
        {StrategyTable::Hard, "Hard"}, {StrategyTable::Soft, "Soft"}, {StrategyTable::Pair, "Pairs"}};
    for (const auto& [table, section] : kSections) {
        const auto& cells = StrategyCells(game, table);
        for (int cell = 1; cell <= 100; ++cell) {
            const std::string code = cells[static_cast<std::size_t>(cell)].Text();
            const std::optional<Play> play = PlayOfCode(code);
            if (!play) {
                out.Problem = "The strategy file \"" + path + "\" holds \"" + code + "\" in section [" + section +
                              "], key " + std::to_string(cell) + ", which is none of the codes " +
                              "H, S, Dh, Ds, Ph, Ps, Rh and Rs.";
                return out;
            }
            out.Tables.At(table, cell) = *play;
        }
    }
    return out;
}

namespace {

std::string HandName(StrategyTable table, int row)
{
    switch (table) {
    case StrategyTable::Hard: return std::to_string(18 - row);
    case StrategyTable::Soft: return row == 2 ? std::string("AT") : "A" + std::to_string(12 - row);
    case StrategyTable::Pair:
        if (row == 1) return "AA";
        if (row == 2) return "TT";
        return std::string(2, static_cast<char>('0' + 12 - row));
    }
    return {};
}

std::string UpName(int up) { return up == 1 ? std::string("A") : std::to_string(up); }

// "A" 1, "T" or "10" 10, "2".."9"; 0 for anything else.
int CardValueOf(std::string_view t)
{
    if (t == "A") return 1;
    if (t == "T" || t == "10") return 10;
    if (t.size() == 1 && t[0] >= '2' && t[0] <= '9') return t[0] - '0';
    return 0;
}

bool ParseInt(std::string_view t, int& value)
{
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && end == t.data() + t.size();
}

}  // namespace

std::string IndexPlayProblem(const IndexPlay& p)
{
    if (p.Row < 1 || p.Row > 10) return "The row " + std::to_string(p.Row) + " is not one of a strategy table (1 to 10).";
    if (p.UpCard < 1 || p.UpCard > 10) return "The up card " + std::to_string(p.UpCard) + " is not a card value (1 to 10).";
    // This row is shown but never looked up: two Aces are a pair.
    if (p.Table == StrategyTable::Soft && p.Row == 1) return "Soft 12 is two Aces, which are looked up as a pair.";
    return {};
}

std::string IndexPlayText(const IndexPlay& p)
{
    return HandName(p.Table, p.Row) + "v" + UpName(p.UpCard) + " " + CodeOfPlay(p.Play) + " " +
           (p.Direction == IndexDirection::AtOrAbove ? ">= " : "<= ") + std::to_string(p.Index);
}

std::optional<IndexPlay> ParseIndexPlay(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(std::move(word)), word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    // "16v10", "S", then ">=", "0" or ">=0".
    if (words.size() == 4) words[2] += words[3], words.pop_back();
    if (words.size() != 3) return std::nullopt;

    IndexPlay p;
    const std::string& handUp = words[0];
    const std::size_t v = handUp.find('v');
    if (v == std::string::npos || v == 0) return std::nullopt;
    const std::string_view hand = std::string_view(handUp).substr(0, v);
    p.UpCard = CardValueOf(std::string_view(handUp).substr(v + 1));
    if (p.UpCard == 0) return std::nullopt;

    int total = 0;
    if (hand.size() == 2 && CardValueOf(hand.substr(0, 1)) != 0 && hand[0] == hand[1]) {
        p.Table = StrategyTable::Pair;
        p.Row = PairRow(CardValueOf(hand.substr(0, 1)));
    } else if (hand.size() == 2 && hand[0] == 'A' && CardValueOf(hand.substr(1)) >= 2) {
        p.Table = StrategyTable::Soft;
        p.Row = SoftRow(11 + CardValueOf(hand.substr(1)));
    } else if (ParseInt(hand, total) && hand[0] != '+' && total >= 8 && total <= 17) {
        p.Table = StrategyTable::Hard;
        p.Row = total == 8 ? kHardEightRow : HardRow(total);
    } else {
        return std::nullopt;
    }

    const std::optional<sim::Play> play = words[1].empty() ? std::nullopt : PlayOfCode(words[1]);
    if (!play) return std::nullopt;
    p.Play = *play;
    const std::string_view rest = words[2];
    if (rest.size() < 3 || rest[1] != '=' || (rest[0] != '>' && rest[0] != '<')) return std::nullopt;
    p.Direction = rest[0] == '>' ? IndexDirection::AtOrAbove : IndexDirection::AtOrBelow;
    if (!ParseInt(rest.substr(2), p.Index)) return std::nullopt;
    return p;
}

}  // namespace sim
