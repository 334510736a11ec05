#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/training/ExactPublishedGame.h"
#include "core/training/exact/ExactCompute.h"
#include "core/training/exact/ExactEngine.h"

namespace {

using Shoe = std::array<int, 11>;

Shoe OneDeck()
{
    Shoe s{};
    for (int v = 1; v <= 9; ++v) s[v] = 4;
    s[10] = 16;
    return s;
}

// A plain dealer, card by card, written from the drawing rule: [0..4] 17..21, [5] bust, [6] blackjack.
void Dealer(Shoe& shoe, int hard, bool ace, int cards, bool h17, double p, std::array<double, 7>& out)
{
    const int soft = ace && hard + 10 <= 21 ? hard + 10 : hard;
    if (cards == 2 && soft == 21 && hard == 11) { out[6] += p; return; }
    bool draw;
    if (hard >= 21) draw = false;
    else if (soft != hard && soft >= 17) draw = soft == 17 && h17;
    else draw = hard <= 16;
    if (!draw) {
        if (hard > 21) out[5] += p;
        else out[soft - 17] += p;
        return;
    }
    int n = 0;
    for (int v = 1; v <= 10; ++v) n += shoe[v];
    for (int v = 1; v <= 10; ++v) {
        if (shoe[v] == 0) continue;
        const double q = p * shoe[v] / n;
        --shoe[v];
        Dealer(shoe, hard + v, ace || v == 1, cards + 1, h17, q, out);
        ++shoe[v];
    }
}

std::array<double, 7> PlainDealer(Shoe shoe, int up, bool h17)
{
    std::array<double, 7> out{};
    Dealer(shoe, up, up == 1, 1, h17, 1.0, out);
    return out;
}

HouseRules Published(int decks, bool h17)
{
    HouseRules r;
    r.NumDecks = decks;
    r.HitSoft17 = h17;
    r.DoubleAfterSplit = true;
    r.DoubleSoft = true;
    r.DoubleAnyNumber = false;
    r.DealerPeeks = HouseRules::Peek::UnderAceAndTen;
    r.NumSplits = 3;  // four hands
    r.ResplitAces = false;
    r.DrawToSplitAce = false;
    r.Surrender = false;
    r.PlayerBlackJackAutoWin = true;  // paid at once after the peek, as everywhere
    return r;
}

TEST(ExactDealer, TenUpOffOneDeckSumsToOneAndMatchesCardByCard)
{
    HouseRules r;
    Shoe shoe = OneDeck();
    --shoe[10];
    const auto got = exact::DealerOutcomes(r, shoe, 10);
    const auto want = PlainDealer(shoe, 10, false);
    double sum = 0;
    for (int i = 0; i < 7; ++i) {
        sum += got[i];
        EXPECT_NEAR(got[i], want[i], 1e-12) << "outcome " << i;
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
    EXPECT_NEAR(got[6], 4.0 / 51.0, 1e-12);  // an Ace of the four under the ten
}

TEST(ExactDealer, SmallShoesByHand)
{
    HouseRules r;
    // Ten up over {6, 10, 10}: a ten underneath makes 20 (2/3); a 6 makes 16, which draws a ten and busts.
    Shoe s{};
    s[6] = 1;
    s[10] = 2;
    auto d = exact::DealerOutcomes(r, s, 10);
    EXPECT_NEAR(d[3], 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(d[5], 1.0 / 3.0, 1e-15);

    // Ace up over {2, 6}: A-6 stands on soft 17 or draws the 2 to soft 19; A-2 draws the 6 to soft 19.
    Shoe t{};
    t[2] = 1;
    t[6] = 1;
    d = exact::DealerOutcomes(r, t, 1);
    EXPECT_NEAR(d[0], 0.5, 1e-15);
    EXPECT_NEAR(d[2], 0.5, 1e-15);
    r.HitSoft17 = true;
    d = exact::DealerOutcomes(r, t, 1);
    EXPECT_NEAR(d[0], 0.0, 1e-15);
    EXPECT_NEAR(d[2], 1.0, 1e-15);
}

TEST(ExactHand, StandingOnHardTwentyAgainstSix)
{
    HouseRules r;
    r.NumDecks = 1;
    Shoe shoe = OneDeck();
    shoe[10] -= 2;
    --shoe[6];
    const auto d = PlainDealer(shoe, 6, false);
    // A 20 wins against a bust, 17, 18 and 19, pushes a 20 and loses to 21; a 6 never makes a blackjack.
    const double want = d[5] + d[0] + d[1] + d[2] - d[4];
    const exact::HandValues hv = exact::EvaluateHand(r, {10, 10}, 6);
    EXPECT_NEAR(hv.Ev[exact::Stand], want, 1e-12);
    EXPECT_NEAR(d[6], 0.0, 1e-15);

    // With ties lost the push becomes a loss.
    r.PlayerLosesTie = true;
    EXPECT_NEAR(exact::EvaluateHand(r, {10, 10}, 6).Ev[exact::Stand], want - d[3], 1e-12);
}

TEST(ExactHand, AllowedActionsFollowTheRules)
{
    HouseRules r;
    r.NumDecks = 6;
    r.Surrender = true;
    r.DoubleDown = HouseRules::DoubleOn::TenOrEleven;
    auto hv = exact::EvaluateHand(r, {10, 6}, 10);
    EXPECT_TRUE(hv.Allowed[exact::Surrender]);
    EXPECT_NEAR(hv.Ev[exact::Surrender], -0.5, 1e-15);
    EXPECT_FALSE(hv.Allowed[exact::Double]);
    EXPECT_FALSE(hv.Allowed[exact::Split]);
    hv = exact::EvaluateHand(r, {5, 6}, 6);
    EXPECT_TRUE(hv.Allowed[exact::Double]);
    EXPECT_EQ(hv.Best(), exact::Double);
    hv = exact::EvaluateHand(r, {8, 8}, 10);
    EXPECT_TRUE(hv.Allowed[exact::Split]);
    r.DoubleSoft = false;
    r.DoubleDown = HouseRules::DoubleOn::AnyTotal;
    EXPECT_FALSE(exact::EvaluateHand(r, {1, 6}, 5).Allowed[exact::Double]);
}

// The published figures let no hand split Aces again; here the first hand may (see
// ExactPublishedGame.h), worth some 0.03 points.
TEST(ExactEdge, PublishedSixDeckFigures)
{
    const auto s17 = exact::ComputeExact(Published(6, false));
    const double s17Aces = exact_test::FirstHandAceResplitWorth(Published(6, false));
    EXPECT_NEAR(s17.EdgeCompositionDependent + s17Aces, 0.403, 0.005);
    EXPECT_GT(s17Aces, 0.02);
    EXPECT_GE(s17.EdgeTables, s17.EdgeCompositionDependent);
    const auto h17 = exact::ComputeExact(Published(6, true));
    EXPECT_NEAR(h17.EdgeCompositionDependent + exact_test::FirstHandAceResplitWorth(Published(6, true)), 0.615, 0.005);
    EXPECT_GE(h17.EdgeTables, h17.EdgeCompositionDependent);
}

// The published total-dependent chart for four to eight decks, dealer stands on soft 17, double
// after split, no surrender (Wizard of Odds, "4-Deck to 8-Deck Blackjack Strategy",
// wizardofodds.com/games/blackjack/strategy/4-decks/), columns 2..10, A. Row "8" of the hard table
// and the soft rows AA and AT are never consulted for hands that reach them and are left out.
TEST(ExactTables, SixDeckStandSoft17MatchesThePublishedChart)
{
    const auto res = exact::ComputeExact(Published(6, false));
    const char* hard[9][10] = {
        {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},            // 17+
        {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},            // 16
        {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},            // 15
        {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},            // 14
        {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},            // 13
        {"H", "H", "S", "S", "S", "H", "H", "H", "H", "H"},            // 12
        {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H"},   // 11
        {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"},     // 10
        {"H", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},        // 9
    };
    const char* soft[8][10] = {
        {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},            // A9
        {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},            // A8
        {"S", "Ds", "Ds", "Ds", "Ds", "S", "S", "H", "H", "H"},        // A7
        {"H", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},        // A6
        {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},         // A5
        {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},         // A4
        {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"},          // A3
        {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"},          // A2
    };
    const char* pairs[10][10] = {
        {"Ph", "Ph", "Ph", "Ph", "Ph", "Ph", "Ph", "Ph", "Ph", "Ph"},  // AA
        {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},            // TT
        {"Ps", "Ps", "Ps", "Ps", "Ps", "S", "Ps", "Ps", "S", "S"},     // 99
        {"Ps", "Ps", "Ps", "Ps", "Ps", "Ph", "Ph", "Ph", "Ph", "Ph"},  // 88
        {"Ps", "Ps", "Ps", "Ps", "Ps", "Ph", "H", "H", "H", "H"},      // 77
        {"Ph", "Ph", "Ps", "Ps", "Ps", "H", "H", "H", "H", "H"},       // 66
        {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"},     // 55
        {"H", "H", "H", "Ph", "Ph", "H", "H", "H", "H", "H"},          // 44
        {"Ph", "Ph", "Ph", "Ph", "Ph", "Ph", "H", "H", "H", "H"},      // 33
        {"Ph", "Ph", "Ph", "Ph", "Ph", "Ph", "H", "H", "H", "H"},      // 22
    };
    const char* cols[10] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
    for (int row = 0; row < 9; ++row)
        for (int c = 0; c < 10; ++c)
            EXPECT_STREQ(CodeText(res.Hard[row * 10 + c]), hard[row][c]) << "hard row " << row + 1 << " against " << cols[c];
    for (int row = 0; row < 8; ++row)
        for (int c = 0; c < 10; ++c)
            EXPECT_STREQ(CodeText(res.Soft[(row + 2) * 10 + c]), soft[row][c]) << "soft row " << row + 3 << " against " << cols[c];
    for (int row = 0; row < 10; ++row)
        for (int c = 0; c < 10; ++c)
            EXPECT_STREQ(CodeText(res.Pairs[row * 10 + c]), pairs[row][c]) << "pair row " << row + 1 << " against " << cols[c];
}

TEST(ExactTables, LateSurrenderShowsInTheHardTable)
{
    HouseRules r = Published(6, false);
    r.Surrender = true;
    const auto res = exact::ComputeExact(r);
    // Surrender 16 against 9, ten and Ace, 15 against a ten (Wizard of Odds, "4-Deck to 8-Deck
    // Blackjack Strategy"). The second letter is for the 16s that may not surrender: those of
    // three or more cards, and split hands. Against a ten they stand ("If you get a 16 after three
    // or more cards, stand; an 8-8 that cannot be split again stands": Casino Player magazine, in
    // "How to play a 16 against a 10", mattholthe.blogspot.com, 2009), where a two-card 16 hits.
    EXPECT_STREQ(CodeText(res.Hard[1 * 10 + 8]), "Rs");  // 16 against a ten
    EXPECT_STREQ(CodeText(res.Hard[1 * 10 + 7]), "Rh");  // 16 against a 9
    EXPECT_STREQ(CodeText(res.Hard[1 * 10 + 9]), "Rh");  // 16 against an Ace
    EXPECT_STREQ(CodeText(res.Hard[2 * 10 + 8]), "Rh");  // 15 against a ten
    EXPECT_STREQ(CodeText(res.Hard[1 * 10 + 4]), "S");   // 16 against a 6
    // Worth some eight hundredths of a per cent.
    EXPECT_LT(res.EdgeCompositionDependent, exact::ComputeExact(Published(6, false)).EdgeCompositionDependent - 0.04);
}

// 8-8 against an Ace with late surrender: given up where the dealer hits soft 17, split where he
// stands (Wizard of Odds, "4-Deck to 8-Deck Blackjack Strategy", both charts: "Rp" only under
// H17), and split where surrender is not allowed.
TEST(ExactTables, EightsAgainstAnAceSurrenderElseSplitWhereTheDealerHitsSoft17)
{
    constexpr int kEightsAgainstAce = 3 * 10 + 9;
    struct Case { bool h17; bool surrender; const char* code; } cases[] = {
        {true, true, "Rp"}, {false, true, "Ph"}, {true, false, "Ph"},
    };
    for (const Case& c : cases) {
        HouseRules r = Published(6, c.h17);
        r.Surrender = c.surrender;
        const auto res = exact::ComputeExact(r);
        EXPECT_STREQ(CodeText(res.Pairs[kEightsAgainstAce]), c.code) << c.h17 << c.surrender;
        // 8-8 against a ten is split everywhere.
        EXPECT_EQ(FirstPlay(res.Pairs[3 * 10 + 8]), PlayerAction::Split) << c.h17 << c.surrender;
    }
}

// A published single-deck chart, dealer stands on soft 17, no double after split (S. Jacobs,
// rec.gambling.blackjack FAQ, B10, "What is the correct basic strategy for single deck
// Blackjack?", jay.purplewire.com/blackjack/single.txt), columns 2..10, A; the pair rows by their
// first letter (the chart gives no second). Left out: hard 8 (the chart doubles it against 5 and
// 6; the play check hits 8 or less without a table) and the two cells the chart marks with an
// asterisk, A-8 against a 6 and A-7 against an Ace.
TEST(ExactTables, OneDeckStandSoft17MatchesThePublishedChart)
{
    HouseRules r = Published(1, false);
    r.DoubleAfterSplit = false;
    const auto res = exact::ComputeExact(r);
    const char* hard[9][10] = {
        {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},            // 17+
        {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},            // 16
        {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},            // 15
        {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},            // 14
        {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},            // 13
        {"H", "H", "S", "S", "S", "H", "H", "H", "H", "H"},            // 12
        {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh"},  // 11
        {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"},    // 10
        {"Dh", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},       // 9
    };
    const char* soft[8][10] = {
        {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},            // A9
        {"S", "S", "S", "S", "*", "S", "S", "S", "S", "S"},            // A8
        {"S", "Ds", "Ds", "Ds", "Ds", "S", "S", "H", "H", "*"},        // A7
        {"Dh", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},       // A6
        {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},         // A5
        {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},         // A4
        {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},         // A3
        {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},         // A2
    };
    const char* pairs[10][10] = {
        {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"},            // AA
        {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},            // TT
        {"P", "P", "P", "P", "P", "S", "P", "P", "S", "S"},            // 99
        {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"},            // 88
        {"P", "P", "P", "P", "P", "P", "H", "H", "S", "H"},            // 77
        {"P", "P", "P", "P", "P", "H", "H", "H", "H", "H"},            // 66
        {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"},    // 55
        {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"},          // 44
        {"H", "H", "P", "P", "P", "P", "H", "H", "H", "H"},            // 33
        {"H", "P", "P", "P", "P", "P", "H", "H", "H", "H"},            // 22
    };
    const char* cols[10] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
    for (int row = 0; row < 9; ++row)
        for (int c = 0; c < 10; ++c)
            EXPECT_STREQ(CodeText(res.Hard[row * 10 + c]), hard[row][c]) << "hard row " << row + 1 << " against " << cols[c];
    for (int row = 0; row < 8; ++row)
        for (int c = 0; c < 10; ++c)
            if (std::string(soft[row][c]) != "*")
                EXPECT_STREQ(CodeText(res.Soft[(row + 2) * 10 + c]), soft[row][c]) << "soft row " << row + 3 << " against " << cols[c];
    for (int row = 0; row < 10; ++row)
        for (int c = 0; c < 10; ++c) {
            const std::string got = CodeText(res.Pairs[row * 10 + c]);
            const std::string want = pairs[row][c];
            EXPECT_EQ(want == "P" ? got.substr(0, 1) : got, want) << "pair row " << row + 1 << " against " << cols[c];
        }
}

// Total-dependent tables: every cell's code is the best for all the hands that reach it, two
// cards or more, split or not, weighed by how often the tables' play reaches them. Then no one
// cell changed can lower the exact edge of playing the tables (split hands are weighed as hands
// with the other card of their pair out, which may leave a choice within 10^-6 of a tie either way).
// Played out here where total-dependent tables differ from tables of two-card hands: doubling on
// any number of cards, and six cards winning.
TEST(ExactTables, NoSingleCellChangeLowersTheTablesEdge)
{
    using namespace exact::detail;
    HouseRules anyNumber = Published(1, false);
    anyNumber.DoubleAnyNumber = true;
    HouseRules sixCards = Published(2, true);
    sixCards.Surrender = true;
    sixCards.SixCardWin = true;
    for (const HouseRules& r : {anyNumber, sixCards}) {
        Solvers solvers;
        ComputeOptions options;
        options.solvers = &solvers;
        const exact::ExactResult res = *Compute(r, FullShoe(r.NumDecks), options);
        std::array<StrategyCode, 100> hard = res.Hard, soft = res.Soft, pairs = res.Pairs;
        auto value = [&](int up) {
            solvers[up]->UseCells({&hard, &soft, &pairs});
            double v = 0;
            for (const exact::HandValues& hv : res.Hands)
                if (hv.Up == up) v += hv.Probability * solvers[up]->RootTable(Bit(hv.Card1) + Bit(hv.Card2));
            return v;
        };
        double total = 0;
        for (int up = 1; up <= 10; ++up) total += value(up);
        EXPECT_NEAR(-100 * total, res.EdgeTables, 1e-12);
        using C = StrategyCode;
        const std::vector<StrategyCode> codes[3] = {
            {C::Stand, C::Hit, C::DoubleHit, C::DoubleStand, C::SurrenderHit, C::SurrenderStand},
            {C::Stand, C::Hit, C::DoubleHit, C::DoubleStand},
            {C::Stand, C::Hit, C::DoubleHit, C::DoubleStand, C::SplitHit, C::SplitStand}};
        std::array<StrategyCode, 100>* tables[3] = {&hard, &soft, &pairs};
        for (int t = 0; t < 3; ++t)
            for (int cell = 0; cell < 100; ++cell) {
                const int row = cell / 10 + 1, column = cell % 10 + 1;
                if ((t == 0 && row == 10) || (t == 1 && row <= 2)) continue;  // never consulted
                const int up = column == 10 ? 1 : column == 9 ? 10 : column + 1;
                StrategyCode& code = (*tables[t])[cell];
                const StrategyCode was = code;
                const double base = value(up);
                for (const StrategyCode other : codes[t]) {
                    if (other == was || (FirstPlay(other) == PlayerAction::Surrender && !r.Surrender)) continue;
                    code = other;
                    EXPECT_LE(value(up), base + 1e-6)
                        << "table " << t << " cell " << cell + 1 << ": " << CodeText(was) << " -> " << CodeText(other);
                    code = was;
                }
            }
    }
}

TEST(ExactResultShape, EveryHandAndCellIsFilled)
{
    HouseRules r;
    r.NumDecks = 2;
    r.SixCardWin = true;
    r.DealerNoHoleCard = true;
    const auto res = exact::ComputeExact(r);
    EXPECT_EQ(res.Hands.size(), 550u);
    double p = 0;
    for (const auto& h : res.Hands) p += h.Probability;
    EXPECT_NEAR(p, 1.0, 1e-12);
    // Only a pair is split, and only a hard hand of the first two cards is surrendered.
    for (int i = 0; i < 100; ++i) {
        EXPECT_NE(FirstPlay(res.Hard[i]), PlayerAction::Split) << "hard " << i + 1;
        EXPECT_NE(FirstPlay(res.Soft[i]), PlayerAction::Split) << "soft " << i + 1;
        EXPECT_NE(FirstPlay(res.Soft[i]), PlayerAction::Surrender) << "soft " << i + 1;
        // A pair surrenders only as "surrender, else split".
        if (FirstPlay(res.Pairs[i]) == PlayerAction::Surrender)
            EXPECT_EQ(res.Pairs[i], StrategyCode::SurrenderSplit) << "pairs " << i + 1;
    }
    ASSERT_NE(res.Find(10, 6, 10), nullptr);
    EXPECT_EQ(res.Find(6, 10, 10)->Card1, 6);
}

}  // namespace

namespace {

TEST(ExactEdge, HoleCardFaceUpGivesTheEdgeWithBothDealerCardsKnown)
{
    HouseRules r = Published(6, false);
    EXPECT_FALSE(exact::ComputeExact(r).HasHoleCardKnownEdge);
    r.HoleCardFaceUp = true;
    const auto res = exact::ComputeExact(r);
    ASSERT_TRUE(res.HasHoleCardKnownEdge);
    // The up-card figures stay as they were; seeing the hole card turns the game the player's way.
    r.HoleCardFaceUp = false;
    const auto unseen = exact::ComputeExact(r);
    EXPECT_NEAR(res.EdgeCompositionDependent, unseen.EdgeCompositionDependent, 1e-12);
    EXPECT_NEAR(res.EdgeTables, unseen.EdgeTables, 1e-12);
    EXPECT_NEAR(res.EdgeCompositionDependent + exact_test::FirstHandAceResplitWorth(r), 0.403, 0.005);
    EXPECT_LT(res.EdgeHoleCardKnown, -5.0);
    EXPECT_GT(res.EdgeHoleCardKnown, -20.0);
}

}  // namespace

namespace {

TEST(ExactHand, SixCardsWinWhateverTheSixthCard)
{
    HouseRules r;
    r.NumDecks = 6;
    r.SixCardWin = true;
    // Five cards making hard 18 against a 6: the sixth card wins even money, whatever it is.
    const auto hv = exact::EvaluateHand(r, {2, 2, 2, 2, 10}, 6);
    EXPECT_NEAR(hv.Ev[exact::Hit], 1.0, 1e-12);
    EXPECT_EQ(hv.Best(), exact::Hit);
    r.SixCardWin = false;
    EXPECT_LT(exact::EvaluateHand(r, {2, 2, 2, 2, 10}, 6).Ev[exact::Hit], 0.0);
}

TEST(ExactHand, TheDealersCheckForBlackJack)
{
    HouseRules r;
    r.NumDecks = 6;
    r.Surrender = true;
    // Ace up, player Ten and Six off six decks: 95 tens among the 309 cards left.
    auto hv = exact::EvaluateHand(r, {10, 6}, 1);
    EXPECT_NEAR(hv.DealerBlackJack, 95.0 / 309.0, 1e-12);
    EXPECT_NEAR(hv.Ev[exact::Surrender], -0.5, 1e-12);
    // A ten up is checked only under Ace and ten; without a hole card nothing is checked.
    EXPECT_NEAR(exact::EvaluateHand(r, {10, 6}, 10).DealerBlackJack, 0.0, 1e-15);
    r.DealerPeeks = HouseRules::Peek::UnderAceAndTen;
    EXPECT_NEAR(exact::EvaluateHand(r, {10, 6}, 10).DealerBlackJack, 24.0 / 309.0, 1e-12);
    r.DealerNoHoleCard = true;
    hv = exact::EvaluateHand(r, {10, 6}, 1);
    EXPECT_NEAR(hv.DealerBlackJack, 0.0, 1e-15);
    // Surrender without a hole card gives up half before the dealer's second card comes.
    EXPECT_NEAR(hv.Ev[exact::Surrender], -0.5, 1e-12);
}

TEST(ExactHand, SplitAcesTakeOneCardUnlessDrawingIsAllowed)
{
    HouseRules r;
    r.NumDecks = 6;
    r.DoubleAfterSplit = true;
    auto hv = exact::EvaluateHand(r, {1, 5}, 6, true);
    EXPECT_FALSE(hv.Allowed[exact::Hit]);
    EXPECT_FALSE(hv.Allowed[exact::Double]);
    EXPECT_FALSE(hv.Allowed[exact::Surrender]);
    r.DrawToSplitAce = true;
    r.DoubleSoft = true;
    hv = exact::EvaluateHand(r, {1, 5}, 6, true);
    EXPECT_TRUE(hv.Allowed[exact::Hit]);
    EXPECT_TRUE(hv.Allowed[exact::Double]);
}

}  // namespace

#include "core/settings/CIniManager.h"

namespace {

// The ready strategies shipped beside the program are the generator's tables for six decks but
// for one cell.
TEST(ExactTables, ReadyStrategiesComeOutOfTheGenerator)
{
    for (const bool h17 : {false, true}) {
        HouseRules r = Published(6, h17);
        r.Surrender = true;
        const auto res = exact::ComputeExact(r);
        const std::string name = std::string("4-8 decks, dealer ") + (h17 ? "hits" : "stands on") +
                                 " soft 17, double after split, late surrender.TVR";
        const CIniManager file(std::string(TAV_DATA_DIR) + "/strategies/" + name);
        const std::pair<const char*, const std::array<StrategyCode, 100>*> sections[] = {
            {"Hard", &res.Hard}, {"Soft", &res.Soft}, {"Pairs", &res.Pairs}};
        // Hard 16 against a ten: the files have the published charts' "Rh", the generator "Rs" (a
        // 16 that may not surrender has three or more cards, or was split, and stands; see
        // LateSurrenderShowsInTheHardTable).
        EXPECT_EQ(file.GetSetting("Hard", "19"), "Rh") << name;
        EXPECT_EQ(res.Hard[18], StrategyCode::SurrenderStand) << name;
        for (const auto& [section, cells] : sections)
            for (int i = 1; i <= 100; ++i)
                if (std::string(section) != "Hard" || i != 19)
                    EXPECT_EQ(file.GetSetting(section, std::to_string(i)), CodeText((*cells)[i - 1]))
                    << name << ": [" << section << "] cell " << i << " (row " << (i - 1) / 10 + 1 << ", column "
                    << (i - 1) % 10 + 1 << ")";
    }
}

}  // namespace
