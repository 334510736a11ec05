#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <thread>

#include "core/training/exact/ExactEngine.h"
#include "core/training/exact/ExactSimulation.h"

namespace {

// The real table, playing the generated tables off a fresh shoe every round, against the
// computed edge of those tables. Enough rounds for a standard error of 0.05 % of the bet,
// split over two threads with their own seeds.
void ExpectAgreement(const HouseRules& r, std::uint64_t seed)
{
    constexpr std::int64_t kRounds = 5'600'000;
    const exact::ExactResult res = exact::ComputeExact(r);
    exact::SimulationResult half[2];
    std::thread other([&] { half[1] = exact::SimulateTables(r, res, kRounds / 2, seed * 2 + 1); });
    half[0] = exact::SimulateTables(r, res, kRounds / 2, seed * 2);
    other.join();
    const double mean = (half[0].Mean + half[1].Mean) / 2;
    const double se = std::sqrt(half[0].StdError * half[0].StdError + half[1].StdError * half[1].StdError) / 2;
    const double simulated = -100 * mean, error = 100 * se;
    std::printf("computed %.4f %%, played %.4f %% +- %.4f %% (%.1f standard errors)\n", res.EdgeTables, simulated, error,
                (simulated - res.EdgeTables) / error);
    EXPECT_LE(error, 0.05);
    EXPECT_NEAR(simulated, res.EdgeTables, 4 * error)
        << "computed " << res.EdgeTables << " %, played " << simulated << " % +- " << error;
}

TEST(ExactAgreement, SixCardWinHitSoft17SurrenderTwoDecks)
{
    HouseRules r;
    r.NumDecks = 2;
    r.HitSoft17 = true;
    r.SixCardWin = true;
    r.Surrender = true;
    r.DoubleAfterSplit = true;
    r.DoubleSoft = true;
    r.NumSplits = 3;
    r.DealerPeeks = HouseRules::Peek::UnderAce;  // a blackjack under a ten shows at the end
    r.PlayerBlackJackAutoWin = false;
    ExpectAgreement(r, 11);
}

TEST(ExactAgreement, TiesLoseOneDeckDoubleOnTenOrEleven)
{
    HouseRules r;
    r.NumDecks = 1;
    r.PlayerLosesTie = true;
    r.DoubleDown = HouseRules::DoubleOn::TenOrEleven;
    r.NumSplits = 1;
    r.DrawToSplitAce = true;
    r.Surrender = false;
    r.DealerPeeks = HouseRules::Peek::UnderAceAndTen;
    r.PlayerBlackJackAutoWin = true;
    ExpectAgreement(r, 22);
}

TEST(ExactAgreement, NoHoleCardDoubleAnyNumberSplitByIndex)
{
    HouseRules r;
    r.NumDecks = 2;
    r.DealerNoHoleCard = true;
    r.Surrender = true;
    r.DoubleAnyNumber = true;
    r.DoubleSoft = true;
    r.DoubleAfterSplit = true;
    r.SplitBase = HouseRules::SplitBy::Index;
    r.NumSplits = 2;
    r.ResplitAces = true;
    r.PlayerBlackJackAutoWin = true;
    ExpectAgreement(r, 33);
}

}  // namespace
