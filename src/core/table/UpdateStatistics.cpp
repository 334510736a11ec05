#include "core/table/UpdateStatistics.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/chips/Gambler.h"
#include "core/chips/GamblerKeys.h"
#include "core/settings/ProfileText.h"
#include "core/table/GamblerFileGuard.h"
#include "core/table/GameState.h"

namespace {

namespace K = GamblerKeys;

// The file was checked just before, so every present value reads.
std::int64_t counter(const ProfileSnapshot& file, const char* key)
{
    auto n = ProfileText::ParseWholeNumber(file.GetSetting(K::Section, key), 0, std::numeric_limits<std::int32_t>::max());
    return n.Ok() ? n.value : 0;
}

Currency amount(const ProfileSnapshot& file, const char* key)
{
    FileAmount a = ReadFileAmount(file.GetSetting(K::Section, key));
    return a.Ok() ? a.value : Currency();
}

std::string raised(std::int64_t n, bool raise)
{
    // Counters are 32-bit in the file; a lifetime of hands stops at the top.
    if (raise) n = std::min<std::int64_t>(n + 1, std::numeric_limits<std::int32_t>::max());
    return std::to_string(n);
}

} // namespace

void UpdateStatistics(GameState& game, StatisticsOutcome outcome, bool countHand)
{
    if (!MayWriteGamblerFile(game)) return;
    CIniManager& file = *game.Files.GamblerIni;

    // One read and one parse of the file for the whole update.
    std::optional<std::string> problem;
    file.SaveSettingsFrom(K::Section, [&](const ProfileSnapshot& now) -> std::optional<CIniManager::Entries> {
        // A file that became unreadable since the game began is never written
        // over with figures that would lose what it held.
        problem = GamblerFileProblem(now, "frmMain.UpdateStatistics", GamblerNotSavedText);
        if (problem) return std::nullopt;

        using O = StatisticsOutcome;
        const bool won = outcome == O::Win || outcome == O::BlackJack;
        Currency high = amount(now, K::BalanceHigh);
        // A file without a lowest balance yet has seen none lower than today's.
        Currency low = now.GetSetting(K::Section, K::BalanceLow).empty() ? game.Money.BankBalance() : amount(now, K::BalanceLow);
        if (game.Money.BankBalance() > high) high = game.Money.BankBalance();
        if (game.Money.BankBalance() < low) low = game.Money.BankBalance();

        // All ten keys in one write, in the order the figures have always been written.
        return CIniManager::Entries{
            {K::Hands, raised(counter(now, K::Hands), countHand)},
            {K::Wins, raised(counter(now, K::Wins), won)},
            // A surrender is a hand lost for half the bet, so Hands stays the sum
            // of Wins, Losses and Pushes.
            {K::Losses, raised(counter(now, K::Losses), outcome == O::Loss || outcome == O::Surrender)},
            {K::Pushes, raised(counter(now, K::Pushes), outcome == O::Push)},
            {K::BlackJacks, raised(counter(now, K::BlackJacks), outcome == O::BlackJack)},
            {K::Surrenders, raised(counter(now, K::Surrenders), outcome == O::Surrender)},
            {K::CurrentBalance, game.Money.BankBalance().ToString()},
            {K::CurrentStake, game.Money.CurrentStake().ToString()},
            {K::BalanceHigh, high.ToString()},
            {K::BalanceLow, low.ToString()},
        };
    });
    if (problem) {
        game.Files.GamblerRefused = true;
        game.ports.Dialog->Inform(*problem, "Attention");
    }
}
