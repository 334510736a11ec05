#include "support/CommonHouseRules.h"
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "core/settings/HouseRuleSettings.h"
#include "core/training/ExactPublishedGame.h"
#include "core/training/exact/ExactDealer.h"
#include "core/training/exact/ExactEngine.h"
#include "core/training/exact/ExactRules.h"
#include "core/training/exact/ExactSolver.h"
#include "core/training/exact/RuleWorth.h"

// What each house rule is worth: the change in the house edge if the player flipped it.

namespace {

using exact::RuleChoice;

HouseRules Common(int decks) { return CommonNoSurrender(decks); }

std::map<RuleChoice, exact::RuleWorth> AllWorths(const HouseRules& r, int threads = 2)
{
    std::map<RuleChoice, exact::RuleWorth> out;
    std::mutex lock;
    EXPECT_TRUE(exact::ComputeRuleWorths(r, [&](const exact::RuleWorth& w) {
        std::lock_guard<std::mutex> hold(lock);
        EXPECT_TRUE(out.emplace(w.Choice, w).second) << "handed twice";
    }, nullptr, threads));
    return out;
}

const char* CaptionOf(RuleChoice c) { return exact::kRuleChoiceTexts[static_cast<int>(c)].Caption; }

// FirstHandAceResplitWorth for best play that sees the hole card: a pair of Aces against both
// dealer cards, split at this table against split into two hands only (the published game).
double FirstHandAceResplitWorthHoleCardKnown(const HouseRules& r)
{
    using namespace exact::detail;
    HouseRules once = r;
    once.NumSplits = 1;
    const Counts shoe = FullShoe(r.NumDecks);
    const int n = 52 * r.NumDecks;
    double worth = 0;
    for (int up = 1; up <= 10; ++up)
        for (int hole = 1; hole <= 10; ++hole) {
            if (up + hole == 11 && (up == 1 || hole == 1) && exact::rules::DealerPeeks(r, up)) continue;  // the bet is lost
            const double pDealer = double(shoe[up]) / n * double(shoe[hole] - (up == hole)) / (n - 1);
            const int aces = shoe[1] - (up == 1) - (hole == 1);
            const double pAces = double(aces) / (n - 2) * double(aces - 1) / (n - 3);
            double best[2];
            for (int k = 0; k < 2; ++k) {
                const HouseRules& rules = k == 0 ? r : once;
                UpSolver solver(rules, std::make_shared<const DealerPlan>(MakePlan(rules, up, hole)), shoe, up, hole);
                const exact::HandValues hv = solver.Root(2 * Bit(1));
                best[k] = hv.Ev[hv.Best()];
            }
            worth += pDealer * pAces * (best[0] - best[1]);
        }
    return 100 * worth;
}

// Published effects of single rules on the house edge of a six-deck game for basic strategy
// (percentage points; the sources give them as the player's gain, so the sign is turned):
// [R] "Blackjack Rule Variations and Odds", blackjackreview.com (6 decks, double any two, resplit
//     all but Aces, S17): H17 +0.20, DAS -0.14, late surrender -0.08, resplit Aces -0.07, no
//     resplitting +0.04, double on 9-11 only +0.09;
// [C] "Solution one: the house edge", thecolorofblackjack.com: no soft doubling +0.11, double
//     on 10 or 11 only +0.21, double on any number of cards -0.24.
TEST(RuleWorth, EffectsOfRulesAsPublished)
{
    const auto worths = AllWorths(Common(6));
    // The sources' game lets no hand split Aces again; this table lets the first hand
    // (ExactPublishedGame.h). Where a flip ends that (resplitting all Aces, one split), the
    // sources' figure is this table's less what the first hand's resplit is worth.
    const double firstHandAces = exact_test::FirstHandAceResplitWorth(Common(6));
    const struct {
        RuleChoice choice;
        double published, within;
        bool endsFirstHandAces = false;
    } cases[] = {
        {RuleChoice::HitSoft17, +0.20, 0.03},          // [R]
        {RuleChoice::DoubleAfterSplit, +0.14, 0.02},   // [R], flipped off
        {RuleChoice::LateSurrender, -0.08, 0.015},     // [R]
        {RuleChoice::ResplitAces, -0.07, 0.015, true}, // [R]
        {RuleChoice::OneSplit, +0.04, 0.02, true},     // [R]
        {RuleChoice::DoubleNineToEleven, +0.09, 0.02}, // [R]
        {RuleChoice::DoubleSoft, +0.11, 0.03},         // [C], flipped off
        {RuleChoice::DoubleTenOrEleven, +0.21, 0.04},  // [C]
        {RuleChoice::DoubleAnyNumber, -0.24, 0.04},    // [C]
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(worths.count(c.choice)) << CaptionOf(c.choice);
        EXPECT_NEAR(worths.at(c.choice).EdgeChange - (c.endsFirstHandAces ? firstHandAces : 0), c.published, c.within)
            << CaptionOf(c.choice);
    }
    // The rest by sign and size: what helps the player lowers the edge.
    EXPECT_LT(worths.at(RuleChoice::DrawToSplitAce).EdgeChange, -0.05);
    EXPECT_LT(worths.at(RuleChoice::SixCardWin).EdgeChange, -0.1);
    EXPECT_GT(worths.at(RuleChoice::PlayerLosesTie).EdgeChange, 5.0);
    EXPECT_NEAR(worths.at(RuleChoice::BlackJackPaidAtOnce).EdgeChange, 0.93 - 0.41, 0.02);  // the defaults' edge
    EXPECT_LT(worths.at(RuleChoice::TwoSplits).EdgeChange, worths.at(RuleChoice::OneSplit).EdgeChange);
    EXPECT_GT(worths.at(RuleChoice::TwoSplits).EdgeChange, 0);
    EXPECT_LT(worths.at(RuleChoice::FourSplits).EdgeChange, 0);
    EXPECT_EQ(worths.at(RuleChoice::SplitByIndex).EdgeChange, 0);  // splitting tens is never the better play
    // Best play knowing the hole card, 6 decks S17 DAS, where no hand splits Aces again: -10.730 %
    // (this engine's figure; none is in print); the tables' edge there 0.4059 %.
    const double seenAces = FirstHandAceResplitWorthHoleCardKnown(Common(6));
    EXPECT_GT(seenAces, 0.01);
    EXPECT_NEAR(worths.at(RuleChoice::HoleCardFaceUp).Edge + seenAces, -10.730, 0.001);
    EXPECT_NEAR(worths.at(RuleChoice::HoleCardFaceUp).EdgeChange + seenAces - firstHandAces, -10.730 - 0.4059, 0.001);
}

// With a ten up and a peek under Aces only, a dealer blackjack in this game is a 21 at the end: a
// player 21 pushes it, and a player blackjack paid at once is paid before it counts. Both are worth
// more than the doubles and splits lost to it, the second most.
TEST(RuleWorth, UnderAceShowsALowerEdgeThanUnderAceAndTen)
{
    std::map<bool, double> worth;
    for (const bool paidAtOnce : {true, false}) {
        HouseRules r = Common(6);
        r.PlayerBlackJackAutoWin = paidAtOnce;
        exact::RuleWorths worths(r);
        ASSERT_TRUE(worths.Prepare());
        const std::optional<exact::RuleWorth> w = worths.Worth(RuleChoice::PeekUnderAce);
        ASSERT_TRUE(w.has_value());
        worth[paidAtOnce] = w->EdgeChange;
    }
    EXPECT_LT(worth[false], -0.05);
    // Paying a blackjack at once changes only a blackjack against a ten up with an Ace under it,
    // which it pays 3 to 2 where the peek made it push: a ten up, an Ace under it, then an Ace and
    // a ten of the 310 cards left.
    const double both = 96.0 / 312 * 24.0 / 311 * 2 * 23.0 / 310 * 95.0 / 309;
    EXPECT_NEAR(worth[true] - worth[false], -150.0 * both, 1e-9);
}

// Each figure is the edge of the flipped rules less the edge of the ticked ones, each worked out
// on its own.
TEST(RuleWorth, EachFigureIsTheFlippedRulesEdgeLessTheTickedRulesEdge)
{
    HouseRules odd = Common(1);
    odd.HitSoft17 = true;
    odd.Surrender = true;
    odd.DoubleAfterSplit = false;
    odd.NumSplits = 2;
    odd.DealerPeeks = HouseRules::Peek::UnderAce;
    odd.HoleCardFaceUp = true;
    for (const HouseRules& r : {Common(6), odd}) {
        const exact::ExactResult ticked = exact::ComputeExact(r);
        const auto worths = AllWorths(r);
        EXPECT_EQ(worths.size(), exact::ChoicesToFlip(r).size());
        for (const auto& [choice, worth] : worths) {
            HouseRules f = exact::Flipped(r, choice);
            // Only the edge of play that sees the hole card reads that rule; it costs the most.
            if (choice != RuleChoice::HoleCardFaceUp) f.HoleCardFaceUp = false;
            const exact::ExactResult flipped = exact::ComputeExact(f);
            if (choice == RuleChoice::HoleCardFaceUp) {
                const double seen = r.HoleCardFaceUp ? ticked.EdgeHoleCardKnown : flipped.EdgeHoleCardKnown;
                const double want = r.HoleCardFaceUp ? flipped.EdgeTables - seen : seen - ticked.EdgeTables;
                EXPECT_NEAR(worth.EdgeChange, want, 1e-9) << r.NumDecks << " decks";
                continue;
            }
            EXPECT_NEAR(worth.EdgeChange, flipped.EdgeTables - ticked.EdgeTables, 1e-9)
                << CaptionOf(choice) << ", " << r.NumDecks << " decks";
            EXPECT_NEAR(worth.EdgeChangeBestPlay, flipped.EdgeCompositionDependent - ticked.EdgeCompositionDependent, 1e-9)
                << CaptionOf(choice) << ", " << r.NumDecks << " decks";
            EXPECT_NEAR(worth.Edge, flipped.EdgeTables, 1e-9) << CaptionOf(choice);
        }
    }
}

TEST(RuleWorth, TheChoicesAreTheWindowsControlsEachExplained)
{
    std::vector<std::string> captions;
    for (const auto& g : HouseRulesText::Groups)
        for (int i = 0; i < g.Count; ++i) captions.push_back(g.Options[i]);
    for (const auto& c : HouseRulesText::Checks) captions.push_back(c.Caption);
    ASSERT_EQ(captions.size(), exact::kRuleChoiceTexts.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const exact::RuleChoiceText& t = exact::kRuleChoiceTexts[i];
        EXPECT_EQ(static_cast<std::size_t>(t.Choice), i);
        EXPECT_EQ(std::string(t.Caption), captions[i]);
        const std::string why = exact::RuleExplanation(t.Choice);
        EXPECT_GT(why.size(), 20u) << t.Caption;
        EXPECT_EQ(why.back(), '.') << t.Caption;
    }
    EXPECT_NE(std::string(exact::RuleExplanation(RuleChoice::PeekUnderAce)).find("Under Ace and 10"), std::string::npos);
}

TEST(RuleWorth, FlippingChoosesAnOptionOrTogglesACheck)
{
    const HouseRules r = Common(6);
    const std::vector<RuleChoice> choices = exact::ChoicesToFlip(r);
    // Eleven checks, and the options not chosen: 2 + 3 + 1 + 1 + 1.
    EXPECT_EQ(choices.size(), 19u);
    for (RuleChoice c : choices) {
        const HouseRules f = exact::Flipped(r, c);
        EXPECT_NE(f, r) << CaptionOf(c);
        EXPECT_TRUE(exact::InForce(f, c) != exact::InForce(r, c)) << CaptionOf(c);
        if (exact::IsCheck(c)) EXPECT_EQ(exact::Flipped(f, c), r) << CaptionOf(c);
    }
    EXPECT_TRUE(exact::InForce(r, RuleChoice::ThreeSplits));
    EXPECT_EQ(exact::Flipped(r, RuleChoice::DoubleTenOrEleven).DoubleDown, HouseRules::DoubleOn::TenOrEleven);
    EXPECT_FALSE(exact::Flipped(r, RuleChoice::DoubleAfterSplit).DoubleAfterSplit);
}

TEST(RuleWorth, ACancelStopsTheFigures)
{
    std::atomic<bool> cancel{true};
    int handed = 0;
    EXPECT_FALSE(exact::ComputeRuleWorths(Common(6), [&](const exact::RuleWorth&) { ++handed; }, &cancel));
    EXPECT_EQ(handed, 0);
    exact::RuleWorths worths(Common(6), &cancel);
    EXPECT_FALSE(worths.Prepare());
    EXPECT_FALSE(worths.Worth(RuleChoice::HitSoft17).has_value());

    // Cancelled while the figures come: no more after the work in hand.
    cancel = false;
    std::atomic<int> after{0};
    EXPECT_FALSE(exact::ComputeRuleWorths(Common(2), [&](const exact::RuleWorth&) {
        if (cancel) ++after;
        cancel = true;
    }, &cancel, 1));
    EXPECT_EQ(after.load(), 0);
}

}  // namespace
