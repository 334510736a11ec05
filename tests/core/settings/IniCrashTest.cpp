/*
 * Spawns a helper program that keeps rewriting a gambler file, kills it with SIGKILL at random
 * moments, and checks that the file on disk is exactly one whole version as fileWith builds it.
 * fileWith gives the expected text for a count, and handsIn reads that count back so each round
 * can measure progress before and after the kill. Over 30 rounds the count must never go
 * backwards, and CIniManager must still read the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "core/settings/CIniManager.h"
#include "support/TempFolder.h"

// posix_spawn takes the environment explicitly, so the helper is handed this process's own.
extern char** environ;

namespace {

// A whole write puts the same number in every key, so a file that mixes two writes cannot match
// any fileWith(n).
const char* kKeys[] = {"Hands", "Wins", "Losses", "Pushes", "BlackJacks", "Surrenders",
                       "CurrentBalance", "CurrentStake", "BalanceHigh", "BalanceLow"};

// The whole file as one complete write of the helper leaves it.
std::string fileWith(long n)
{
    // The 8000-character filler makes each rewrite long enough that a kill can land partway
    // through one.
    std::string s = "; gambler file\r\n[Gambler]\r\nName=Crash Test\r\nFiller=" + std::string(8000, 'f') + "\r\n";
    for (const char* k : kKeys) s += std::string(k) + "=" + std::to_string(n) + "\r\n";
    return s + "\r\n; end\r\n";
}

// Returns -1 when no "\nHands=" is present, and otherwise parses just past its seven characters;
// atol stops at the "\r", so "\r\nHands=12\r\n" gives 12.
long handsIn(const std::string& text)
{
    auto p = text.find("\nHands=");
    if (p == std::string::npos) return -1;
    return std::atol(text.c_str() + p + 7);
}

TEST(IniCrash, AKilledWriterLeavesAWholeFile)
{
    TempFolder dir;
    std::string path = dir.Write("Crash Test.GAM", fileWith(0));
    // A fresh seed each run moves the kill points from run to run.
    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> extraWrites(0, 8);
    std::uniform_int_distribution<int> within(0, 3000);

    for (int round = 0; round < 30; ++round) {
        char* argv[] = {const_cast<char*>(INI_WRITER_HELPER), path.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, INI_WRITER_HELPER, nullptr, nullptr, argv, environ), 0);

        // Let it get going, then kill it after a random number of further
        // writes, at a random point inside the next one.
        long before = handsIn(dir.Read("Crash Test.GAM"));
        // Aims one to nine writes past the count seen now.
        long target = before + 1 + extraWrites(rng);
        // The spin cap stops a stalled helper from hanging the test; either way the kill follows.
        for (int spins = 0; spins < 1000000 && handsIn(dir.Read("Crash Test.GAM")) < target; ++spins)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(within(rng)));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A helper that had already exited proves nothing about interrupted writes, so the round
        // fails.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended on its own in round " << round;

        std::string text = dir.Read("Crash Test.GAM");
        long n = handsIn(text);
        // Whatever write was cut off, the file never falls back to an older count.
        ASSERT_GE(n, before) << "round " << round;
        // Comparing the full text also catches a truncated or half-replaced file, not just a wrong
        // Hands value.
        ASSERT_EQ(text, fileWith(n)) << "round " << round;
        EXPECT_EQ(CIniManager(path).GetSetting("Gambler", "BalanceLow"), std::to_string(n));
    }
}

} // namespace
