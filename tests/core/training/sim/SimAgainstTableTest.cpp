#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "core/rules/HouseRulesOf.h"
#include "core/training/CheckPlay.h"
#include "core/training/StrategyFiles.h"
#include "core/training/sim/SimEngine.h"
#include "core/training/sim/SimStrategy.h"
#include "core/table/cTable.h"
#include "support/Fakes.h"

// The simulator and the real table, headless, play the same cards round for
// round with the same strategy file; every round must use the same cards, make
// the same hands and end with the same money.
namespace {

const std::string kFolder = std::string(TAV_DATA_DIR) + "/strategies/";
const std::string kStands = kFolder + "4-8 decks, dealer stands on soft 17, double after split, late surrender.TVR";
const std::string kHits = kFolder + "4-8 decks, dealer hits soft 17, double after split, late surrender.TVR";

// Each round's cards are the top of a freshly shuffled shoe of its own: the
// simulator shuffles before every round, and the table's shoe can then be
// laid out with exactly those cards.
class RoundBlocks final : public sim::CardSource {
public:
    RoundBlocks(int decks, std::uint64_t seed) : random_(seed)
    {
        for (int i = 0; i < 52 * decks; ++i) shoe_.push_back(i % 13 + 1);
    }
    void Shuffle() override { fresh_ = true; }
    void BeginRound() override {}
    void ShuffleKeepingRound() override { throw std::logic_error("a round outgrew its shoe"); }
    int Remaining() const override { return static_cast<int>(shoe_.size()) - (fresh_ ? 0 : dealt_); }
    int Deal() override
    {
        if (fresh_) {
            fresh_ = false;
            dealt_ = 0;
            Dealt.clear();
        }
        // The next card of a uniform shuffle, drawn as it is needed.
        const auto left = static_cast<int>(shoe_.size()) - dealt_;
        const int pick = dealt_ + std::uniform_int_distribution<int>(0, left - 1)(random_);
        std::swap(shoe_[static_cast<std::size_t>(dealt_)], shoe_[static_cast<std::size_t>(pick)]);
        const int rank = shoe_[static_cast<std::size_t>(dealt_++)];
        Dealt.push_back(rank);
        return rank;
    }
    std::vector<int> Dealt;  // the cards of the round in play, in order

private:
    std::mt19937_64 random_;
    std::vector<int> shoe_;
    int dealt_ = 0;
    bool fresh_ = true;
};

struct SimRound {
    std::vector<int> cards;
    std::int64_t net = 0;   // ticks per unit bet
    int hands = 0;
};

void ExpectHandForHand(const HouseRuleSettings& settings, int decks, const std::string& strategy, std::int64_t rounds,
                       std::uint64_t seed)
{
    // The simulator's run.
    sim::SimSetup setup;
    setup.Rules = HouseRulesOf(settings, decks);
    setup.Rules.ShuffleAt = -1;
    const sim::StrategyRead read = sim::ReadStrategyFile(strategy);
    ASSERT_TRUE(read.Problem.empty()) << read.Problem;
    setup.Tables = read.Tables;
    setup.Rounds = rounds;
    RoundBlocks source(decks, seed);
    std::vector<SimRound> played;
    played.reserve(static_cast<std::size_t>(rounds));
    sim::PlayRoundsFrom(setup, source, rounds, [&](const sim::RoundRecord& r) {
        played.push_back({source.Dealt, r.Outcome.Net, r.Outcome.Hands});
    });
    ASSERT_EQ(played.size(), static_cast<std::size_t>(rounds));

    // The table, headless, with the same file in its trainer and its own play check choosing.
    GameState g;
    RecordingHistory history;
    g.ports.History = &history;
    g.Rules = settings;
    g.Options.NumDecks = static_cast<std::int16_t>(decks);
    g.Options.ShufflePointText = "0 Cards Remaining";  // the shoe is laid out before each round
    g.Options.TableMin = 1;
    g.Options.TableMax = 1000000;
    g.Options.TellPlayCost = 0;  // the check's advice needs no exact values here
    ASSERT_EQ(LoadStrategy(g, strategy), std::nullopt);
    cTable table(g, 1);
    const auto click = [&](int button) { table.FeltMouseUp(button, 230, 230); };
    table.NewGame();
    const Currency bet = Currency::FromUnits(10), plenty = Currency::FromUnits(1000000);
    g.Money.SitDown(plenty);
    int mismatches = 0;
    for (std::size_t k = 0; k < played.size() && mismatches < 5; ++k) {
        const SimRound& s = played[k];
        if (g.Money.FeltBet() > Currency()) click(cTable::RightButton);
        if (g.Money.TableBalance() < Currency::FromUnits(1000)) g.Money.SitDown(plenty);
        g.Money.CurrentBet = bet;
        click(cTable::LeftButton);
        cDeck& shoe = *g.OnTable.Deck;
        shoe.Init(decks);
        for (int target = 1; target <= static_cast<int>(s.cards.size()); ++target)
            for (int p = target; p <= shoe.CardsRemaining(); ++p)
                if (shoe.Item(p)->FaceValue() == s.cards[static_cast<std::size_t>(target - 1)]) {
                    shoe.Move(p, target);
                    break;
                }
        const std::size_t kept = history.rounds.size();
        click(cTable::LeftButton);  // deal
        for (int guard = 0; g.Round.HandInPlay && guard < 64; ++guard) {
            const cHand& h = *g.OnTable.PlayerHands->Item(g.Round.CurrentHand);
            // The second card of a split hand comes by a hit.
            const PlayerAction action = h.Count() < 2 ? PlayerAction::Hit : JudgePlay(g, PlayerAction::Stand).Resolved;
            g.Round.HouseRuleRefused = false;
            table.Action(action);
            ASSERT_FALSE(g.Round.HouseRuleRefused && g.Round.HandInPlay) << "round " << k << ": the table refused its own check's play";
        }
        ASSERT_FALSE(g.Round.HandInPlay) << "round " << k;
        ASSERT_EQ(history.rounds.size(), kept + 1) << "round " << k;
        const RoundRecord& r = history.rounds.back().record;
        const int dealt = 52 * decks - shoe.CardsRemaining();
        const bool same = dealt == static_cast<int>(s.cards.size()) && static_cast<int>(r.Hands.size()) == s.hands &&
                          r.Net.Ticks() == s.net * 10;
        if (!same) {
            ++mismatches;
            std::string cards;
            for (int c : s.cards) cards += std::to_string(c) + " ";
            ADD_FAILURE() << "round " << k << " (cards " << cards << "): the simulator used " << s.cards.size() << " cards, made "
                          << s.hands << " hands and won " << s.net * 10 << " ticks; the table dealt " << dealt << ", made "
                          << r.Hands.size() << " and won " << r.Net.Ticks();
        }
        history.rounds.clear();
    }
}

HouseRuleSettings StandsSoft17()
{
    HouseRuleSettings r;
    r.NumSplits = 3;
    r.DoubleDownAfterSplit = 1;
    r.Surrender = 2;
    return r;
}

// Hits soft 17, no hole card, two decks, six cards win, ties lose, aces resplit and drawn to.
HouseRuleSettings Unusual()
{
    HouseRuleSettings r;
    r.NumSplits = 4;
    r.HitSoft17 = 1;
    r.DoubleDownSoft = 1;
    r.DoubleDownAnyNumber = 1;
    r.ResplitAces = 1;
    r.DrawToSplitAce = 1;
    r.SixCardPlayerWin = 1;
    r.PlayerLosesTie = 1;
    r.DealerNoHoleCard = 1;
    r.Surrender = 1;
    return r;
}

TEST(SimAgainstTable, TheSameCardsGiveTheSameRounds)
{
    ExpectHandForHand(StandsSoft17(), 6, kStands, 2000, 11);
    ExpectHandForHand(Unusual(), 2, kHits, 2000, 12);
}

TEST(SimAgainstTableSlow, HandForHandOverAHundredThousandRounds)
{
    ExpectHandForHand(StandsSoft17(), 6, kStands, 100000, 21);
    ExpectHandForHand(Unusual(), 2, kHits, 100000, 22);
}

} // namespace
