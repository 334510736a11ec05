/*
 * Decides which index plays the table needs from its counting system, values, house rules and
 * decks, and whether the plays held were worked out for exactly that. It then uses them at the
 * table's rounded true count to judge insurance and to word advice for hands and insurance. It
 * also gives hints, builds the "Index Plays" chart sorted by gain and writes it as CSV. It turns a
 * typed index into the text saved as the player's override, and lists drill hands at and one count
 * short of each index. IndexPlaysInUse is the gate: JudgeInsurance dereferences its result only
 * after IndexCheckOn has required it to be non-null.
 */
#include "core/training/IndexCheck.h"
#include "core/shared/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "core/cards/DecksRemaining.h"
#include "core/rules/HouseRulesOf.h"
#include "core/table/GameState.h"
#include "core/table/Reporting.h"
#include "core/training/CheckPlay.h"
#include "core/training/CountingSystem.h"
#include "core/shared/RandomSource.h"

namespace {

// Only positive numbers get a "+"; 0 stays "0" and -2 stays "-2".
std::string Signed(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

// Picks the article by how the number is spoken: "an" for an Ace (value 1) and an 8, "a" for the
// rest, so 10 gives "a 10".
std::string UpCardText(int value)
{
    if (value == 1) return "an Ace";
    if (value == 8) return "an 8";
    return "a " + std::to_string(value);
}

// The pair table's rows: Aces, tens, then 9 down to 2.
int PairValueOfRow(int row) { return row == 1 ? 1 : row == 2 ? 10 : 12 - row; }

std::string HandText(const HandClass& hand)
{
    // Only used for the pair table: row 1 gives 1 (Aces), row 2 gives 10, row 3 gives 12 - 3 = 9,
    // down to row 10 giving 2.
    const int firstValue = PairValueOfRow(hand.Row);
    switch (hand.Table) {
    case StrategyTable::Soft: return "soft " + std::to_string(hand.Total);
    // A pair of tens reads "a pair of 10's"; Aces are named in words.
    case StrategyTable::Pair: return "a pair of " + (firstValue == 1 ? std::string("Aces") : std::to_string(firstValue) + "'s");
    case StrategyTable::Hard: break;
    }
    // Hard hands, and any table the switch does not name, are described by their total alone.
    return std::to_string(hand.Total);
}

// Puts the verb, with "on" for stand and double, in front of the hand text; an action the switch
// does not name returns the hand text unchanged.
std::string PlayText(PlayerAction play, const std::string& hand)
{
    switch (play) {
    case PlayerAction::Hit: return "hit " + hand;
    case PlayerAction::Stand: return "stand on " + hand;
    case PlayerAction::Double: return "double down on " + hand;
    case PlayerAction::Split: return "split " + hand;
    case PlayerAction::Surrender: return "surrender " + hand;
    }
    return hand;
}

// "At a true count of 3 or more", "Below a true count of 3", "At any true count".
std::string Condition(exact::IndexReach reach, int index, sim::IndexDirection direction, bool holds)
{
    // An Always entry ignores index and direction; `holds` only chooses between "any" and "no".
    if (reach == exact::IndexReach::Always) return holds ? "At any true count" : "At no true count";
    const bool above = direction == sim::IndexDirection::AtOrAbove;
    const std::string at = std::to_string(index);
    // Example: index 3 at or above gives "At a true count of 3 or more" when it holds and "Below a
    // true count of 3" when it does not; an at-or-below index that fails reads "Above a true count
    // of".
    if (holds) return "At a true count of " + at + (above ? " or more" : " or less");
    return (above ? "Below a true count of " : "Above a true count of ") + at;
}

std::string Capitalised(std::string s)
{
    // Only an ASCII lower-case first letter is changed; an empty text comes back empty.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

}  // namespace

std::optional<IndexPlaysFor> IndexPlaysWanted(const GameState& game)
{
    // Nothing is wanted unless counting mode is on, which also switches the index check off.
    if (!game.Counting.CountingMode) return std::nullopt;
    IndexPlaysFor what;
    // The system is named by its file's name without folder or extension, and that name is part of
    // the index file's name.
    what.System = std::filesystem::path(game.Counting.CountingSystem).stem().string();
    what.Values.StartCount = game.Counting.StartCount;
    what.Values.Values = game.Counting.CountValues;
    // Slot 0 is zeroed so that whatever the table keeps there does not take part when value sets
    // are compared; only slots 1 to 10 go into the file.
    what.Values.Values[0] = 0;
    // The deck count comes from the options, not the current shoe.
    what.Rules = HouseRulesOf(game.Rules, game.Options.NumDecks);
    return what;
}

std::string IndexPlaysPath(const GameState& game, const IndexPlaysFor& what) { return IndexFilePath(game.Files.AppFolder, what); }

// Plays held count as in use only when the wanted key matches them: equal counting values and an
// equal file name.
const exact::IndexPlays* IndexPlaysInUse(const GameState& game)
{
    const auto& held = game.Training.IndexPlays;
    if (!held) return nullptr;
    const std::optional<IndexPlaysFor> wanted = IndexPlaysWanted(game);
    // Comparing file names compares system name, rules digest and clamped deck count in one step.
    if (!wanted || wanted->Values != held->For.Values || IndexFileName(*wanted) != IndexFileName(held->For)) return nullptr;
    return &held->Plays;
}

bool IndexCheckOn(const GameState& game)
{
    // The option must be exactly 1, counting on, and the held plays must still match what is
    // wanted.
    return game.Options.CheckIndexPlays == 1 && game.Counting.CountingMode && IndexPlaysInUse(game) != nullptr;
}

int TableTrueCount(const GameState& game)
{
    // With no shoe on the table there is nothing to divide by, so the count is 0.
    if (!game.OnTable.Deck) return 0;
    return static_cast<int>(TrueCountRounded(game.Counting.RunningCount, DecksRemaining(*game.OnTable.Deck)));
}

int IndexRowOf(const HandClass& hand)
{
    // Hands with a table cell use their row; a hard 8 has no cell and gets its own index row, and
    // any other hand without a cell gives 0.
    if (hand.HasCell()) return hand.Row;
    return hand.Table == StrategyTable::Hard && hand.Total == 8 ? sim::kHardEightRow : 0;
}

std::optional<IndexAtCount> IndexEntryAt(const exact::IndexPlays& plays, StrategyTable table, int row, int upCard, int trueCount)
{
    // Every entry of the cell is visited in the order of plays.Plays, so a cell holding several
    // plays is searched entry by entry.
    std::optional<IndexAtCount> first;
    for (const exact::IndexPlayEntry& e : plays.Plays) {
        if (e.Play.Table != table || e.Play.Row != row || e.Play.UpCard != upCard) continue;
        // The player's "never": the basic play at every count, no index to tell of.
        if (e.Reach == exact::IndexReach::Never) return std::nullopt;
        // The first entry that holds wins even after earlier ones failed; an Always entry holds at
        // any count.
        if (e.Reach == exact::IndexReach::Always || sim::IndexHolds(trueCount, e.Play.Index, e.Play.Direction)) return IndexAtCount{e, true};
        // The first entry that does not hold is kept and returned with Holds false when none
        // holds, so the caller can name the index not reached.
        if (!first) first = IndexAtCount{e, false};
    }
    return first;
}

std::string IndexAdvice(const HandClass& hand, const IndexAtCount& at, PlayerAction play, const cCard& up, int trueCount)
{
    // The up card's value feeds UpCardText, where 1 is read as an Ace.
    const int upValue = up.Value();
    return Condition(at.Entry.Reach, at.Entry.Play.Index, at.Entry.Play.Direction, at.Holds) + ", " +
           PlayText(play, HandText(hand)) +
           " against " + UpCardText(upValue) + " (the count is " + Signed(trueCount) + ").";
}

std::string InsuranceAdvice(const exact::InsuranceEntry& insurance, bool take, int trueCount)
{
    const std::string count = " (the count is " + Signed(trueCount) + ").";
    // A Never entry gets its own sentence whatever `take` is, since it has no index to name.
    if (insurance.Reach == exact::IndexReach::Never) return "With this count, never take insurance" + count;
    return Condition(insurance.Reach, insurance.Index.Index, insurance.Index.Direction, take) + (take ? ", take insurance" : ", don't take insurance") + count;
}

std::optional<std::string> JudgeInsurance(const GameState& game, bool taken)
{
    if (!IndexCheckOn(game)) return std::nullopt;
    // IndexCheckOn has already required IndexPlaysInUse to be non-null.
    const exact::IndexPlays& plays = *IndexPlaysInUse(game);
    const int tc = TableTrueCount(game);
    const bool take = exact::TakesInsurance(plays, tc);
    // An empty text means the answer was right; nullopt is kept for the check being off.
    if (take == taken) return std::string();
    return InsuranceAdvice(plays.Insurance, take, tc);
}

std::string HintText(GameState& game)
{
    if (!game.Training.TrainingMode) return "Please Select a Basic Strategy.";
    // The bounds are tested before Item is called, so Item only sees a hand number from 1 to
    // Count; a hand of fewer than two cards is not yet waiting for a play.
    if (!game.Round.HandInPlay || game.Round.CurrentHand < 1 || game.Round.CurrentHand > game.OnTable.PlayerHands->Count() ||
        game.OnTable.PlayerHands->Item(game.Round.CurrentHand)->Count() < 2)
        return "There is no hand waiting for a play.";
    const PlayJudgement j = JudgeRightPlay(game);
    // The advice is capitalised because it is spoken as a sentence of its own.
    return Capitalised(j.Advice);
}

void GiveHint(GameState& game, const char* where)
{
    // Any exception from judging or giving the hint is reported under `where` and not passed on.
    try {
        GiveAdvice(game, HintText(game));
    } catch (const std::exception& e) {
        game.Round.HouseRuleRefused = false;
        ReportError(game, where, e);
    }
    // The refused flag is cleared on both paths, so after a hint it is false whether or not it
    // failed.
    game.Round.HouseRuleRefused = false;
}

namespace {

// Names only the first play of a strategy code; an action the switch does not name gives an empty
// text.
std::string PlayWord(StrategyCode code)
{
    switch (FirstPlay(code)) {
    case PlayerAction::Hit: return "Hit";
    case PlayerAction::Stand: return "Stand";
    case PlayerAction::Double: return "Double";
    case PlayerAction::Split: return "Split";
    case PlayerAction::Surrender: return "Surrender";
    }
    return {};
}

// Chart wording of an index: Always and Never ignore index and direction; -1 at or below reads "-1
// or less".
std::string IndexWord(exact::IndexReach reach, int index, sim::IndexDirection d)
{
    if (reach == exact::IndexReach::Always) return "always";
    if (reach == exact::IndexReach::Never) return "never";
    return std::to_string(index) + (d == sim::IndexDirection::AtOrAbove ? " or more" : " or less");
}

std::string Trimmed(const std::string& t)
{
    // Only spaces and tabs count as blank; an all-blank text gives an empty one.
    const auto b = t.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return t.substr(b, t.find_last_not_of(" \t") - b + 1);
}

std::string Lower(std::string t)
{
    // Each char is cast to unsigned char before tolower, which is undefined for negative values
    // other than EOF.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

std::vector<IndexChartRow> IndexChart(const exact::IndexPlays& plays)
{
    std::vector<IndexChartRow> rows;
    IndexChartRow ins;
    // The insurance row keeps Entry at -1, which is how IndexEditOf tells it from a play.
    ins.Cell = ins.Hand = "Insurance";
    ins.UpCard = "A";
    ins.Play = "Take insurance";
    ins.Index = IndexWord(plays.Insurance.Reach, plays.Insurance.Index.Index, plays.Insurance.Index.Direction);
    ins.GainPer100 = plays.Insurance.GainPer100;
    ins.Overridden = plays.Insurance.Overridden;
    rows.push_back(ins);
    // Counts rows already made per cell name, so a cell's entries are numbered 0, 1, ... in the
    // order they come in plays.Plays.
    std::map<std::string, int> entries;
    for (const exact::IndexPlayEntry& e : plays.Plays) {
        IndexChartRow r;
        r.Cell = exact::CellName(e.Play);
        const auto v = r.Cell.find('v');
        // A cell name is cut at its 'v': "16v10" gives Hand "16" and UpCard "10".
        r.Hand = r.Cell.substr(0, v);
        r.UpCard = r.Cell.substr(v + 1);
        // A player's "never" has no play of its own to show.
        r.Play = e.Reach == exact::IndexReach::Never ? std::string() : PlayWord(e.Play.Play);
        r.Index = IndexWord(e.Reach, e.Play.Index, e.Play.Direction);
        r.GainPer100 = e.GainPer100;
        r.Overridden = e.Overridden;
        r.Entry = entries[r.Cell]++;
        rows.push_back(r);
    }
    // Highest gain first; stable, so rows of equal gain keep their order, and the insurance row
    // stays ahead of plays of equal gain.
    std::stable_sort(rows.begin(), rows.end(), [](const IndexChartRow& a, const IndexChartRow& b) { return a.GainPer100 > b.GainPer100; });
    return rows;
}

std::string IndexChartCsv(const std::vector<IndexChartRow>& rows)
{
    // Lines end in CR LF; the last column is "yes" for the player's own index and empty otherwise.
    std::string csv = "Hand,Up Card,Play,Index,Gain per 100 Rounds,Yours\r\n";
    for (const IndexChartRow& r : rows) {
        // Gains are written with four decimals through FixedPointText.
        csv += r.Hand + "," + r.UpCard + "," + r.Play + "," + r.Index + "," + FixedPointText(r.GainPer100, 4) + "," +
               (r.Overridden ? "yes" : "") + "\r\n";
    }
    return csv;
}

IndexEdit IndexEditOf(const exact::IndexPlays& plays, const IndexChartRow& row, const std::string& typed)
{
    IndexEdit out;
    const std::string text = Lower(Trimmed(typed));
    // An empty or blank entry returns an empty Value with no Problem: the player's index is
    // removed.
    if (text.empty()) return out;
    // The message quotes the text as typed, trimmed but not lower-cased.
    const std::string bad = "\"" + Trimmed(typed) + "\" is not an index: type a true count such as 3 or -1 (\"or less\" after it for a play made at that count or below), \"always\" or \"never\".";
    std::optional<int> index;
    sim::IndexDirection direction = sim::IndexDirection::AtOrAbove;
    exact::IndexReach reach = exact::IndexReach::AtIndex;
    // Lower-casing makes "Never" and "ALWAYS" count as the words.
    if (text == "never") reach = exact::IndexReach::Never;
    else if (text == "always") reach = exact::IndexReach::Always;
    else {
        std::size_t used = 0;
        try {
            // stol reads the leading integer and `used` tells how many characters it took;
            // non-numbers throw and land in the catch below, as do values outside -99 to 99.
            const long n = std::stol(text, &used);
            if (n < -99 || n > 99) throw std::out_of_range("index");
            index = static_cast<int>(n);
        } catch (const std::exception&) {
            out.Problem = bad;
            return out;
        }
        // Example: "-1 or less" gives n = -1 and used = 2, leaving "or less", which sets the
        // direction to at or below.
        const std::string rest = Trimmed(text.substr(used));
        if (rest == "or less") direction = sim::IndexDirection::AtOrBelow;
        else if (rest == "or more") direction = sim::IndexDirection::AtOrAbove;
        else if (rest.empty()) {
            // The direction the index had.
            if (row.Entry < 0) direction = plays.Insurance.Index.Direction;
            else
                for (const exact::IndexPlayEntry& e : plays.Plays)
                    if (exact::CellName(e.Play) == row.Cell) { direction = e.Play.Direction; break; }
        } else {
            out.Problem = bad;
            return out;
        }
    }
    // For insurance the index is only set for a number; "always" and "never" leave the entry's
    // default index, which InsuranceValueText does not write for them.
    if (row.Entry < 0) {
        exact::InsuranceEntry e;
        e.Reach = reach;
        if (index) e.Index = {*index, direction};
        out.Value = InsuranceValueText(e);
        return out;
    }
    // The file holds one value per cell, so every play of the cell is gathered and the whole value
    // is written back; the player's "never" entries are left out.
    std::vector<exact::IndexPlayEntry> cell;
    for (const exact::IndexPlayEntry& e : plays.Plays)
        if (exact::CellName(e.Play) == row.Cell && e.Reach != exact::IndexReach::Never) cell.push_back(e);
    // A cell that holds only the player's "never" gathers nothing, so its row, Entry 0, lands here
    // and only "never" is taken.
    if (row.Entry >= static_cast<int>(cell.size())) {
        // The player's "never" made an index again: the play is not known here.
        out.Problem = "Type \"never\" or leave it empty to go back to the computed index.";
        if (reach == exact::IndexReach::Never) out.Value = "never", out.Problem.clear();
        return out;
    }
    // "never" on one entry drops just that play; when it was the only one, IndexValueText writes
    // "never" for the cell.
    if (reach == exact::IndexReach::Never) cell.erase(cell.begin() + row.Entry);
    else {
        exact::IndexPlayEntry& e = cell[static_cast<std::size_t>(row.Entry)];
        e.Reach = reach;
        // "always" keeps the old index number, which PlayText does not write for an Always entry.
        if (index) {
            e.Play.Index = *index;
            e.Play.Direction = direction;
        }
    }
    out.Value = IndexValueText(cell);
    return out;
}

std::vector<DrillHand> IndexDrillList(const exact::IndexPlays& plays, RandomSource& rng)
{
    std::vector<DrillHand> list;
    for (const exact::IndexPlayEntry& e : plays.Plays) {
        // Only entries with a real index are drilled; Always and Never have no count at which the
        // play changes.
        if (e.Reach != exact::IndexReach::AtIndex) continue;
        // Surrender plays are not drilled.
        if (FirstPlay(e.Play.Play) == PlayerAction::Surrender) continue;
        std::int16_t first = 0, second = 0;
        const int row = e.Play.Row;
        switch (e.Play.Table) {
        // A pair is two cards of the row's value, e.g. row 2 gives two 10s.
        case StrategyTable::Pair: first = second = static_cast<std::int16_t>(PairValueOfRow(row)); break;
        case StrategyTable::Soft:
            // Soft 13 to 20: an Ace and 2 to 9 (soft 12 is two Aces, soft 21 a blackjack).
            if (row < 3) continue;
            first = 1;
            // Soft row r stands for soft 23 - r, an Ace and 12 - r: row 3 is A and 9, row 10 is A
            // and 2.
            second = static_cast<std::int16_t>(23 - row - 11);
            break;
        case StrategyTable::Hard: {
            // Hard row r stands for 18 - r (row 2 is 16), with row 1 for 17 and the hard-eight row
            // for 8.
            const int total = row == sim::kHardEightRow ? 8 : row == 1 ? 17 : 18 - row;
            std::vector<std::int16_t> lows;
            for (int a = 2; a <= 10; ++a)
                if (total - a > a && total - a <= 10) lows.push_back(static_cast<std::int16_t>(a));
            // A total that cannot be made from two different non-Ace cards is not drilled.
            if (lows.empty()) continue;
            first = lows[static_cast<std::size_t>(RandomInRange(rng, 0, static_cast<int>(lows.size()) - 1))];
            second = static_cast<std::int16_t>(total - first);
            break;
        }
        }
        // One count on the side where the index fails: 3 or more gives 2, -1 or less gives 0.
        const int shortOf = e.Play.Direction == sim::IndexDirection::AtOrAbove ? e.Play.Index - 1 : e.Play.Index + 1;
        // Each index play yields two hands with the same cards and up card, one at the index and
        // one at the short count.
        for (const int tc : {e.Play.Index, shortOf})
            list.push_back({first, second, static_cast<std::int16_t>(e.Play.UpCard), true, static_cast<std::int16_t>(tc)});
    }
    return list;
}
