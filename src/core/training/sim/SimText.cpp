#include "core/training/sim/SimText.h"
#include "core/shared/TextFormat.h"

#include <cmath>
#include <cstdio>

#include "core/training/sim/SimEngine.h"

namespace sim {

std::string Grouped(std::int64_t n)
{
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string digits = std::to_string(magnitude), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return (n < 0 ? "-" : "") + out;
}

std::string Fixed(double v, int decimals)
{
    std::string s = FixedPointText(v, decimals);
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);  // no "-0.00"
    return s;
}

std::string RulesText(const HouseRules& r)
{
    std::string t = ShoeText(r);
    t += r.HitSoft17 ? "; dealer hits soft 17" : "; dealer stands on soft 17";
    t += r.DoubleDown == HouseRules::DoubleOn::AnyTotal       ? "; double any two cards"
         : r.DoubleDown == HouseRules::DoubleOn::NineToEleven ? "; double on 9 to 11"
                                                              : "; double on 10 or 11";
    if (r.DoubleAnyNumber) t += " or more";
    if (r.DoubleSoft) t += ", soft hands too";
    if (r.DoubleAfterSplit) t += ", after splits";
    t += "; split to " + std::to_string(r.NumSplits + 1) + " hands";
    if (r.SplitBase == HouseRules::SplitBy::Index) t += " (identical ranks)";
    if (r.ResplitAces) t += ", resplit Aces";
    if (r.DrawToSplitAce) t += ", draw to split Aces";
    if (r.Surrender) t += "; late surrender";
    if (r.DealerNoHoleCard) t += "; no hole card";
    else t += r.DealerPeeks == HouseRules::Peek::UnderAceAndTen ? "; peek under Ace and ten" : "; peek under Ace";
    if (r.HoleCardFaceUp && !r.DealerNoHoleCard) t += "; hole card face up";
    t += "; blackjack pays " + std::to_string(r.BlackJackPaysNum) + " to " + std::to_string(r.BlackJackPaysDen);
    if (r.PlayerBlackJackAutoWin) t += " at once";
    if (r.SixCardWin) t += "; six cards win";
    if (r.PlayerLosesTie) t += "; ties lose";
    return t;
}

std::string SpreadText(const BetSpread& s)
{
    std::string t;
    for (std::size_t i = 0; i < s.Steps.size(); ++i) {
        const BetStep& b = s.Steps[i];
        const std::string tc = (b.TrueCount > 0 ? "+" : "") + std::to_string(b.TrueCount);
        t += (i ? ", " : "") + b.Units.ToString() + " at " + tc;
        if (i == 0 && s.Steps.size() > 1) t += " or less";
        if (i + 1 == s.Steps.size() && s.Steps.size() > 1) t += " or more";
    }
    return t;
}

std::string DurationText(double seconds)
{
    if (seconds < 9.95) return Fixed(std::max(0.0, seconds), 1) + " s";
    const auto s = static_cast<std::int64_t>(std::llround(std::max(0.0, seconds)));
    if (s >= 3600) return std::to_string(s / 3600) + " h " + std::to_string(s / 60 % 60) + " min";
    if (s >= 60) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    return std::to_string(s) + " s";
}

std::string ProgressText(std::int64_t done, std::int64_t total, double seconds)
{
    std::string text = Grouped(done) + " of " + Grouped(total) + " rounds (" +
                       std::to_string(total > 0 ? static_cast<std::int64_t>(static_cast<long double>(done) * 100 / total) : 100) +
                       " %)";
    const double rate = seconds > 0 ? done / seconds : 0;
    if (rate > 0) {
        text += ", " + Fixed(rate / 1e6, 2) + " M rounds/s";
        text += ", " + DurationText(static_cast<double>(total - done) / rate) + " left";
    }
    return text;
}

std::string PenetrationText(const HouseRules& r)
{
    if (r.ShuffleAt < 0) return "0";
    const int cards = 52 * r.NumDecks;
    const double tenths = std::round(1000.0 * (cards - r.ShuffleAt) / cards);
    std::string t = Fixed(tenths / 10, 1);
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
    return t;
}

int ShuffleAtFor(double percent, int decks)
{
    if (percent <= 0) return -1;
    return static_cast<int>(std::lrint(52.0 * decks * (100 - percent) / 100));
}

}  // namespace sim
