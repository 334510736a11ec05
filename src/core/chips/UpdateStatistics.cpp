#include "core/chips/UpdateStatistics.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/chips/GamblerKeys.h"
#include "core/settings/ProfileText.h"
#include "core/table/GameState.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

const std::string* find(const Entries& entries, const char* key)
{
    for (const auto& e : entries)
        if (ProfileText::EqualsNoCase(e.first, key)) return &e.second;
    return nullptr;
}

// A counter that is missing or unreadable starts again from 0; the next
// write puts a sound figure back.
std::int64_t counter(const Entries& entries, const char* key)
{
    const std::string* v = find(entries, key);
    if (!v) return 0;
    auto n = ProfileText::ParseWholeNumber(*v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return n.Ok() ? n.value : 0;
}

Currency amount(const Entries& entries, const char* key)
{
    const std::string* v = find(entries, key);
    if (!v) return {};
    try {
        return Currency::Parse(*v);
    } catch (const CurrencyError&) {
        return {};
    }
}

std::string raised(std::int64_t n, bool raise)
{
    // Counters are 32-bit in the file; a lifetime of hands stops at the top.
    if (raise) n = std::min<std::int64_t>(n + 1, std::numeric_limits<std::int32_t>::max());
    return std::to_string(n);
}

} // namespace

void UpdateStatistics(GameState& game, std::int16_t code, bool countHand)
{
    if (!game.GamblerIni) return;
    CIniManager& file = *game.GamblerIni;
    namespace K = GamblerKeys;

    // One read of the section instead of one per key.
    Entries entries;
    file.GetSectionEntries(K::Section, entries);

    const bool won = code == 1 || code == 4;
    Currency high = amount(entries, K::BalanceHigh);
    Currency low = amount(entries, K::BalanceLow);
    if (game.BankBalance > high) high = game.BankBalance;
    if (game.BankBalance < low) low = game.BankBalance;

    // All ten keys in one write, in the order the figures have always been written.
    file.SaveSettings(K::Section, {
        {K::Hands, raised(counter(entries, K::Hands), countHand)},
        {K::Wins, raised(counter(entries, K::Wins), won)},
        // A surrender is a hand lost for half the bet, so Hands stays the sum
        // of Wins, Losses and Pushes.
        {K::Losses, raised(counter(entries, K::Losses), code == 2 || code == 6)},
        {K::Pushes, raised(counter(entries, K::Pushes), code == 3)},
        {K::BlackJacks, raised(counter(entries, K::BlackJacks), code == 4)},
        {K::Surrenders, raised(counter(entries, K::Surrenders), code == 6)},
        {K::CurrentBalance, game.BankBalance.ToString()},
        {K::CurrentStake, game.CurrentStake.ToString()},
        {K::BalanceHigh, high.ToString()},
        {K::BalanceLow, low.ToString()},
    });
}
