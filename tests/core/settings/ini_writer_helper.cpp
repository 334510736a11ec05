// Rewrites the figures of a gambler file again and again, every key with the
// same counter, until it is killed. The crash test kills it at random moments.
#include <cstdlib>
#include <string>

#include "core/settings/CIniManager.h"

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    CIniManager file(argv[1]);
    // A bound, so a helper that is never killed still ends.
    const long last = argc > 2 ? std::atol(argv[2]) : 200000;
    const char* keys[] = {"Hands", "Wins", "Losses", "Pushes", "BlackJacks", "Surrenders",
                          "CurrentBalance", "CurrentStake", "BalanceHigh", "BalanceLow"};
    // Go on from the figures in the file, so the counter only ever rises.
    const long first = std::atol(file.GetSetting("Gambler", "Hands").c_str()) + 1;
    for (long n = first; n < first + last; ++n) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const char* k : keys) entries.emplace_back(k, std::to_string(n));
        file.SaveSettings("Gambler", entries);
    }
    return 0;
}
