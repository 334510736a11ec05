#include "core/training/exact/ExactSimulation.h"

#include <cmath>
#include <string>

#include "core/cards/cDeck.h"
#include "core/cards/cHand.h"
#include "core/cards/cHands.h"
#include "core/shared/RandomSource.h"
#include "core/table/GameState.h"
#include "core/table/cTable.h"
#include "core/rules/HouseRulesOf.h"
#include "core/training/exact/ExactRules.h"

namespace exact {
namespace {

// splitmix64 then xoshiro-free: a small repeatable source for the shoe.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    void Reseed() override {}
    float Next() override
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
    }
private:
    std::uint64_t state_;
};

StrategyCode Cell(const ExactResult& res, const cHand& h, int up)
{
    const int n = h.Count();
    bool ace = false;
    for (int i = 1; i <= n; ++i) ace = ace || h.Item(i)->Value() == 1;
    const int pairValue = n == 2 && h.Item(1)->Value() == h.Item(2)->Value() ? h.Item(1)->Value() : 0;
    const rules::StrategyCell c = rules::CellOf(h.HardTotal(), ace, n, pairValue, up);
    switch (c.table) {
    case 0: return res.Hard[c.cell - 1];
    case 1: return res.Soft[c.cell - 1];
    case 2: return res.Pairs[c.cell - 1];
    default: return StrategyCode::Hit;
    }
}

// The action the tables call for.
PlayerAction Decide(const HouseRules& r, const ExactResult& res, const GameState& g)
{
    const cHand& h = *g.OnTable.PlayerHands->Item(g.Round.CurrentHand);
    const int hands = g.OnTable.PlayerHands->Count();
    const int n = h.Count();
    using A = PlayerAction;
    if (n < 2) return A::Hit;  // the second card of a split hand
    const bool split = hands > 1;
    const int first = h.Item(1)->Value();
    const bool pair = n == 2 && h.Item(2)->Value() == first;
    const int up = g.OnTable.DealerHand->Item(g.OnTable.DealerHand->Count())->Value();
    const StrategyCode code = Cell(res, h, up);
    const bool splits = (FirstPlay(code) == A::Split || SecondPlay(code) == A::Split) && pair && rules::MaySplitPair(r, first, hands, g.Round.CurrentHand);
    // A hand made by splitting Aces that may take no more cards stands, unless it splits again.
    if (split && first == 1 && !rules::MayHitSplitAce(r)) return splits ? A::Split : A::Stand;
    const A fallback = SecondPlay(code);
    const int hard = h.HardTotal();
    bool ace = false;
    for (int i = 1; i <= n; ++i) ace = ace || h.Item(i)->Value() == 1;
    switch (FirstPlay(code)) {
    case A::Hit: return A::Hit;
    case A::Double: return rules::MayDouble(r, hard, ace, n, split) ? A::Double : fallback;
    case A::Split: return splits ? A::Split : fallback;
    case A::Surrender:
        if (n == 2 && !split && rules::MaySurrender(r)) return A::Surrender;
        if (fallback == A::Split) return splits ? A::Split : LastPlay(code);
        return fallback;
    case A::Stand: return A::Stand;
    }
    return A::Stand;
}

}  // namespace

SimulationResult SimulateTables(const HouseRuleSettings& settings, int numDecks, const ExactResult& res,
                                std::int64_t rounds, std::uint64_t seed, const std::vector<int>& playerCards)
{
    GameState g;
    SeededRandom random(seed);
    g.ports.Random = &random;
    g.Rules = settings;
    g.Options.NumDecks = static_cast<std::int16_t>(numDecks);
    // A stacked shoe is made here before each round; the table must not shuffle it again.
    g.Options.ShufflePointText = playerCards.empty() ? "After Every Round" : "0 Cards Remaining";
    g.Options.TableMin = 1;
    g.Options.TableMax = 1000000;
    const HouseRules rules = HouseRulesOf(settings, numDecks);
    cTable table(g, 1);
    table.NewGame();
    const Currency bet = Currency::FromUnits(10);
    const Currency plenty = Currency::FromUnits(1000000);
    g.Money.SitDown(plenty);

    double sum = 0, sumSq = 0;
    for (std::int64_t i = 0; i < rounds; ++i) {
        if (g.Money.FeltBet() != bet) {
            if (g.Money.FeltBet() > Currency())
                table.FeltMouseUp(cTable::RightButton, 230, 230);
            g.Money.CurrentBet = bet;
        }
        if (g.Money.TableBalance() < Currency::FromUnits(1000))
            g.Money.SitDown(plenty);
        const Currency before = g.Money.TableBalance() + g.Money.FeltBet();
        if (!g.Round.BetPlaced)
            table.FeltMouseUp(cTable::LeftButton, 230, 230);
        if (!playerCards.empty()) {
            cDeck& shoe = *g.OnTable.Deck;
            shoe.Init(shoe.NumDecks());  // a fresh shuffled shoe
            // The card moved up is chosen by its make, not by its place, so that the cards
            // left stay in shuffled order (taking the first one found would leave none of its
            // value above its place).
            for (int target = 1; target <= static_cast<int>(playerCards.size()); ++target) {
                int from = 0;
                for (int p = target; p <= shoe.CardsRemaining(); ++p)
                    if (shoe.Item(p)->Value() == playerCards[target - 1] &&
                        (from == 0 || shoe.Item(p)->Serial() < shoe.Item(from)->Serial()))
                        from = p;
                if (from) shoe.Move(from, target);
            }
        }
        table.FeltMouseUp(cTable::LeftButton, 230, 230);  // deal
        for (int guard = 0; g.Round.HandInPlay && guard < 64; ++guard) {
            const PlayerAction action = Decide(rules, res, g);
            g.Round.HouseRuleRefused = false;
            table.Action(action);
            if (g.Round.HouseRuleRefused && g.Round.HandInPlay)
                table.Action(PlayerAction::Stand);
        }
        const Currency after = g.Money.TableBalance() + g.Money.FeltBet();
        const double x = double((after - before).Ticks()) / double(bet.Ticks());
        sum += x;
        sumSq += x * x;
    }
    SimulationResult out;
    out.Rounds = rounds;
    if (rounds > 0) {
        out.Mean = sum / double(rounds);
        const double var = rounds > 1 ? (sumSq - sum * sum / double(rounds)) / double(rounds - 1) : 0;
        out.StdError = std::sqrt(std::max(0.0, var) / double(rounds));
    }
    return out;
}

}  // namespace exact
