#include "core/training/sim/SimChoices.h"
#include "core/shared/TextFormat.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>

#include "core/cards/cDeck.h"
#include "core/table/GameState.h"
#include "core/table/TableRules.h"
#include "core/training/exact/ExactEngine.h"
#include "core/training/sim/SimFiles.h"
#include "core/training/sim/SimInputs.h"
#include "core/training/sim/SimText.h"

namespace sim {

namespace {

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// "75", "66.7", "75 %": a share in percent from 0 to 100.
std::optional<double> Percent(const std::string& text)
{
    std::string t = Trim(text);
    if (!t.empty() && t.back() == '%') t = Trim(t.substr(0, t.size() - 1));
    if (t.empty() || t.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    const std::optional<double> v = ParsePointNumber(t);
    if (!v || !(*v >= 0 && *v <= 100)) return std::nullopt;
    return v;
}

std::optional<std::uint64_t> Seed(const std::string& text)
{
    const std::string t = Trim(text);
    if (t.empty() || t.size() > 20 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(t.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0') return std::nullopt;
    return v;
}

std::optional<Currency> Units(const std::string& text)
{
    try {
        const Currency c = Currency::Parse(Trim(text));
        if (c > Currency()) return c;
    } catch (const CurrencyError&) {
    }
    return std::nullopt;
}

std::string Field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string Number(double v)
{
    return GeneralNumberText(v, 10);
}

}  // namespace

SimTable SimTableOf(const GameState& game)
{
    SimTable t;
    t.Rules = HouseRulesOf(game.Rules, game.Options.NumDecks);
    t.Rules.ShuffleAt = cDeck::ShuffleAtFor(game.Options.ShufflePointText, t.Rules.NumDecks, 0);
    t.PlayerFolder = game.Files.AppFolder;
    t.ReadyFolder = game.Files.ReadyFolder.empty() ? game.Files.AppFolder : game.Files.ReadyFolder;
    if (game.Counting.CountingMode) t.CountingFile = game.Counting.CountingSystem;
    return t;
}

void TakeShoeOf(const HouseRules& rules, SimChoices& c)
{
    c.Decks = std::to_string(rules.NumDecks);
    c.Penetration = PenetrationText(rules);
}

SimChoices DefaultChoices(const SimTable& table, int cores)
{
    SimChoices c;
    c.CountingFile = table.CountingFile;
    TakeShoeOf(table.Rules, c);
    c.Rounds = "10M";
    c.Threads = std::to_string(std::clamp(cores, 1, kMostThreads));
    c.Seed = "1";
    c.Bankroll = "1000";
    return c;
}

std::vector<SpreadRow> RowsOf(const BetSpread& spread)
{
    std::vector<SpreadRow> rows;
    for (const BetStep& s : spread.Steps) rows.push_back({std::to_string(s.TrueCount), s.Units.ToString()});
    return rows;
}

SpreadFromRows SpreadOfRows(const std::vector<SpreadRow>& rows)
{
    using namespace BetSpreadKeys;
    SpreadFromRows out;
    for (const SpreadRow& row : rows) {
        const std::string tc = Trim(row.TrueCount), units = Trim(row.Units);
        if (tc.empty() && units.empty()) continue;
        const std::optional<std::int64_t> count = ParseWhole(tc, LowestTrueCount, HighestTrueCount);
        if (!count) {
            out.Problem = "Bet spread: the true count " + Quoted(row.TrueCount) + " is not a whole number from " +
                          std::to_string(LowestTrueCount) + " to " + std::to_string(HighestTrueCount) + ".";
            return out;
        }
        const std::optional<Currency> bet = Units(units);
        if (!bet || *bet > Currency::FromUnits(MostUnits)) {
            out.Problem = "Bet spread: the units " + Quoted(row.Units) + " at true count " + std::to_string(*count) +
                          " are not an amount above 0 and at most " + Grouped(MostUnits) + ".";
            return out;
        }
        out.Spread.Steps.push_back({static_cast<int>(*count), *bet});
    }
    std::stable_sort(out.Spread.Steps.begin(), out.Spread.Steps.end(),
                     [](const BetStep& a, const BetStep& b) { return a.TrueCount < b.TrueCount; });
    for (std::size_t i = 1; i < out.Spread.Steps.size(); ++i)
        if (out.Spread.Steps[i].TrueCount == out.Spread.Steps[i - 1].TrueCount) {
            out.Problem = "Bet spread: the true count " + std::to_string(out.Spread.Steps[i].TrueCount) + " is listed twice.";
            return out;
        }
    return out;
}

SimPlan PlanSimulation(const SimChoices& c, const SimTable& table)
{
    SimPlan plan;
    auto refuse = [&](std::string why) {
        plan.Problem = std::move(why);
        return plan;
    };
    SimSetup& s = plan.Setup;

    std::string rulesFrom = "the table's";
    if (Trim(c.RulesFile).empty()) {
        s.Rules = table.Rules;
    } else {
        const RulesFileRead read = ReadRulesFile(c.RulesFile);
        if (!read.Problem.empty()) return refuse(read.Problem);
        s.Rules = read.Rules;
        rulesFrom = FileName(c.RulesFile);
    }
    const std::optional<std::int64_t> decks = ParseWhole(Trim(c.Decks), 1, 8);
    if (!decks) return refuse("Decks " + Quoted(c.Decks) + " is not a whole number from 1 to 8.");
    const std::optional<double> penetration = Percent(c.Penetration);
    if (!penetration)
        return refuse("Penetration " + Quoted(c.Penetration) +
                      " is not the share of the shoe dealt before the shuffle, from 0 (a fresh shoe every round) to 100 %.");
    s.Rules.NumDecks = static_cast<int>(*decks);
    s.Rules.ShuffleAt = ShuffleAtFor(*penetration, s.Rules.NumDecks);
    plan.About.push_back({"Rules", RulesText(s.Rules) + " (" + rulesFrom + ")"});

    if (Trim(c.StrategyFile).empty()) {
        plan.ExactTables = true;
        plan.About.push_back({"Strategy", "the exact strategy tables for these rules"});
    } else {
        const StrategyRead read = ReadStrategyFile(c.StrategyFile);
        if (!read.Problem.empty()) return refuse(read.Problem);
        s.Tables = read.Tables;
        plan.About.push_back({"Strategy", FileName(c.StrategyFile)});
    }

    if (!Trim(c.CountingFile).empty()) {
        const CountingRead read = ReadCountingForSim(c.CountingFile);
        if (!read.Problem.empty()) return refuse(read.Problem);
        SimCounting counting;
        counting.Count.Values = read.Values;
        std::string count = FileName(c.CountingFile);
        std::string text = c.IndexPlays;
        std::replace(text.begin(), text.end(), '\n', ';');
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t end = std::min(text.find(';', from), text.size());
            const std::string one = Trim(text.substr(from, end - from));
            from = end + 1;
            if (one.empty()) continue;
            const std::optional<IndexPlay> play = ParseIndexPlay(one);
            if (!play) return refuse("Index play " + Quoted(one) + " is not one such as \"16v10 S >= 0\".");
            counting.Count.Indices.push_back(*play);
        }
        if (!counting.Count.Indices.empty()) {
            count += "; index plays";
            for (std::size_t i = 0; i < counting.Count.Indices.size(); ++i)
                count += (i ? ", " : " ") + IndexPlayText(counting.Count.Indices[i]);
        }
        if (!Trim(c.InsuranceAt).empty()) {
            const std::optional<std::int64_t> at = ParseWhole(Trim(c.InsuranceAt), -100, 100);
            if (!at)
                return refuse("Insurance " + Quoted(c.InsuranceAt) +
                              " is not a true count from -100 to 100; leave it empty never to take insurance.");
            counting.Count.Insurance = InsuranceIndex{static_cast<int>(*at), IndexDirection::AtOrAbove};
            count += "; insurance at " + std::to_string(*at) + " or more";
        } else {
            count += "; insurance never";
        }
        plan.About.push_back({"Count", count});
        const SpreadFromRows spread = SpreadOfRows(c.Spread);
        if (!spread.Problem.empty()) return refuse(spread.Problem);
        if (!spread.Spread.Steps.empty()) {
            if (const std::string why = BetSpreadProblem(spread.Spread); !why.empty()) return refuse("Bet spread: " + why);
            counting.Spread = spread.Spread;
            plan.About.push_back({"Bets", "units " + SpreadText(spread.Spread)});
        }
        s.Counting = std::move(counting);
    } else {
        plan.About.push_back({"Count", "none"});
    }
    if (!s.Counting || !s.Counting->Spread) plan.About.push_back({"Bets", "one unit flat"});

    const std::optional<std::int64_t> rounds = ParseWhole(Trim(c.Rounds), 1, kMostRounds, true);
    if (!rounds)
        return refuse("Rounds " + Quoted(c.Rounds) + " is not a whole number from 1 to " + Grouped(kMostRounds) +
                      " (k, M and G stand for thousands, millions and billions).");
    const std::optional<std::int64_t> threads = ParseWhole(Trim(c.Threads), 1, kMostThreads);
    if (!threads) return refuse("Threads " + Quoted(c.Threads) + " is not a whole number from 1 to " + std::to_string(kMostThreads) + ".");
    const std::optional<std::uint64_t> seed = Seed(c.Seed);
    if (!seed) return refuse("Seed " + Quoted(c.Seed) + " is not a whole number from 0 to 18446744073709551615.");
    if (!Trim(c.Bankroll).empty()) {
        const std::optional<Currency> bankroll = Units(c.Bankroll);
        if (!bankroll)
            return refuse("Bankroll " + Quoted(c.Bankroll) +
                          " is not an amount of units above 0 (such as 500 or 1000.5); leave it empty for none.");
        plan.Bankroll = double(bankroll->Ticks()) / Currency::Scale;
    }
    s.Rounds = *rounds;
    s.Threads = static_cast<int>(*threads);
    s.Seed = *seed;
    if (const std::string why = SetupProblem(s); !why.empty()) return refuse(why);
    std::string run = Grouped(s.Rounds) + " rounds, seed " + std::to_string(s.Seed) + ", " + std::to_string(s.Threads) +
                      (s.Threads == 1 ? " thread" : " threads");
    if (plan.Bankroll) run += ", bankroll " + Number(*plan.Bankroll) + " units";
    plan.About.push_back({"Run", run});
    return plan;
}

SimOutcome RunPlan(SimPlan plan, SimControl& control)
{
    SimOutcome out;
    out.About = plan.About;
    out.RoundsAsked = plan.Setup.Rounds;
    out.Bankroll = plan.Bankroll;
    const auto start = std::chrono::steady_clock::now();
    try {
        if (plan.ExactTables) {
            // The tables answer to the up card alone, so a face-up hole card changes nothing in them.
            HouseRules forTables = plan.Setup.Rules;
            forTables.HoleCardFaceUp = false;
            plan.Setup.Tables = StrategyOf(exact::ComputeExact(forTables));
        }
        const SimRun run = RunSimulation(plan.Setup, control);
        out.Cancelled = run.Cancelled;
        out.Figures = FiguresOf(run.Tally, plan.Bankroll);
        out.Lines = BankrollLinesOf(run.Paths, plan.Bankroll.value_or(0));
    } catch (const std::exception& e) {
        out.Problem = e.what();
    }
    out.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return out;
}

std::vector<FigureRow> ComparisonRows(const SimOutcome* now, const SimOutcome* before)
{
    using Text = std::optional<std::string>;
    const char* none = "none (the win rate is not above 0)";
    const std::vector<std::pair<const char*, std::function<Text(const SimOutcome&)>>> rows = {
        {"Rounds", [](const SimOutcome& o) -> Text {
             std::string t = Grouped(o.Figures.Rounds);
             if (o.Cancelled) t += " of " + Grouped(o.RoundsAsked) + " (cancelled)";
             return t;
         }},
        {"Hands", [](const SimOutcome& o) -> Text { return Grouped(o.Figures.Hands); }},
        {"EV (% of the initial bet)", [](const SimOutcome& o) -> Text {
             if (o.Figures.Rounds == 0) return std::nullopt;
             return Fixed(o.Figures.EvPercent.Value, 3) + " % \u00b1 " + Fixed(o.Figures.EvPercent.StdError, 3);
         }},
        {"95 % confidence interval", [](const SimOutcome& o) -> Text {
             if (o.Figures.Rounds == 0) return std::nullopt;
             return Fixed(o.Figures.EvPercent.Low(), 3) + " % to " + Fixed(o.Figures.EvPercent.High(), 3) + " %";
         }},
        {"Win rate per 100 rounds", [](const SimOutcome& o) -> Text {
             if (o.Figures.Rounds == 0) return std::nullopt;
             return Fixed(o.Figures.EvPer100.Value, 2) + " units \u00b1 " + Fixed(o.Figures.EvPer100.StdError, 2);
         }},
        {"Standard deviation per round", [](const SimOutcome& o) -> Text {
             if (o.Figures.Rounds == 0) return std::nullopt;
             return Fixed(o.Figures.SdPerRound, 3) + " units";
         }},
        {"Mean bet", [](const SimOutcome& o) -> Text {
             if (o.Figures.Rounds == 0 || !o.Figures.Spread) return std::nullopt;
             return Fixed(o.Figures.MeanBet, 3) + " units";
         }},
        {"Total bet", [](const SimOutcome& o) -> Text { return Grouped(std::llround(o.Figures.TotalBet)) + " units"; }},
        {"Total won", [](const SimOutcome& o) -> Text { return Grouped(std::llround(o.Figures.TotalWon)) + " units"; }},
        {"SCORE", [none](const SimOutcome& o) -> Text {
             if (o.Figures.Rounds == 0 || !o.Figures.Spread) return std::nullopt;
             return o.Figures.Score ? Fixed(*o.Figures.Score, 2) : std::string(none);
         }},
        {"N0", [none](const SimOutcome& o) -> Text {
             if (o.Figures.Rounds == 0 || !o.Figures.Spread) return std::nullopt;
             return o.Figures.N0 ? Grouped(std::llround(*o.Figures.N0)) + " rounds" : std::string(none);
         }},
        {"Risk of ruin", [](const SimOutcome& o) -> Text {
             if (!o.Figures.RiskOfRuin) return std::nullopt;
             return Fixed(100 * *o.Figures.RiskOfRuin, 2) + " % of " + Number(*o.Figures.Bankroll) + " units";
         }},
        {"Time", [](const SimOutcome& o) -> Text {
             std::string t = DurationText(o.Seconds);
             if (o.Seconds > 0) t += ", " + Fixed(o.Figures.Rounds / o.Seconds / 1e6, 2) + " M rounds/s";
             return t;
         }},
    };
    std::vector<FigureRow> out;
    for (const auto& [name, value] : rows) {
        const Text a = now && now->Problem.empty() ? value(*now) : std::nullopt;
        const Text b = before && before->Problem.empty() ? value(*before) : std::nullopt;
        if (a || b) out.push_back({name, a.value_or(""), b.value_or("")});
    }
    // Then what each run played, in the order of its settings.
    auto about = [](const SimOutcome* o, const std::string& name) -> std::string {
        if (!o) return {};
        for (const auto& [n, text] : o->About)
            if (n == name) return text;
        return {};
    };
    std::vector<std::string> names;
    for (const SimOutcome* o : {now, before})
        if (o)
            for (const auto& [n, text] : o->About)
                if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    for (const std::string& n : names) out.push_back({n, about(now, n), about(before, n)});
    return out;
}

std::string OutcomeCsv(const SimOutcome& o)
{
    std::string out = "Setting,Value\r\n";
    auto row = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + Field(fields[i]);
        out += "\r\n";
    };
    for (const auto& [name, text] : o.About) row({name, text});
    row({"Rounds asked", std::to_string(o.RoundsAsked)});
    if (o.Cancelled) row({"Cancelled", "yes: the figures are those of the " + std::to_string(o.Figures.Rounds) + " rounds played"});
    out += "\r\n" + FiguresCsv(o.Figures);
    const BankrollLines& l = o.Lines;
    if (!l.Mean.empty()) {
        out += "\r\n";
        row({"Bankroll paths", "Value"});
        row({"Rounds per path", std::to_string(l.PathRounds)});
        row({"Paths played to their end", std::to_string(l.Paths)});
        row({"Paths under the 5 % and 95 % lines", std::to_string(l.PercentileOf)});
        row({"Bankroll at the start (units)", Number(o.Bankroll.value_or(0))});
        out += "\r\n";
        std::vector<std::string> head{"Round", "Mean (units)", "5 % (units)", "95 % (units)"};
        for (std::size_t p = 0; p < l.Samples.size(); ++p) head.push_back("Path " + std::to_string(p + 1) + " (units)");
        row(head);
        for (std::size_t k = 0; k < l.Rounds.size(); ++k) {
            std::vector<std::string> line{std::to_string(l.Rounds[k]), Number(l.Mean[k]),
                                          k < l.Low.size() ? Number(l.Low[k]) : "", k < l.High.size() ? Number(l.High[k]) : ""};
            for (const std::vector<double>& path : l.Samples) line.push_back(Number(path[k]));
            row(line);
        }
    }
    return out;
}

}  // namespace sim
