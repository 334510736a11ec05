#include "core/training/PlayCost.h"
#include "core/shared/TextFormat.h"

#include <algorithm>
#include <cstdio>

#include "core/table/GameState.h"
#include "core/table/TableRules.h"

namespace {

int ActionOf(PlayerAction action)
{
    switch (action) {
    case PlayerAction::Stand: return exact::Stand;
    case PlayerAction::Hit: return exact::Hit;
    case PlayerAction::Double: return exact::Double;
    case PlayerAction::Split: return exact::Split;
    case PlayerAction::Surrender: return exact::Surrender;
    }
    return -1;
}

const exact::HandValues& ValuesOf(GameState& game, const std::vector<int>& cards, int up, bool afterSplit)
{
    HouseRules rules = RulesInForce(game);
    // It changes no value the engine gives for a hand off a full shoe.
    rules.HoleCardFaceUp = false;
    if (!game.Training.PlayCosts || game.Training.PlayCosts->Rules != rules) {
        game.Training.PlayCosts = std::make_shared<PlayCostCache>();
        game.Training.PlayCosts->Rules = rules;
    }
    std::vector<int> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    const auto key = std::make_tuple(afterSplit ? cards.front() : 0, sorted, up);
    auto& values = game.Training.PlayCosts->Values;
    auto it = values.find(key);
    if (it == values.end()) it = values.emplace(key, exact::EvaluateHand(rules, cards, up, afterSplit)).first;
    return it->second;
}

} // namespace

std::string PlayCostText(double percent)
{
    return "That play costs you about " + FixedPointText(percent, 1) + " % of your bet.";
}

double PlayCostPercent(GameState& game, PlayerAction action)
{
    const int chosen = ActionOf(action);
    if (chosen < 0 || game.Round.CurrentHand < 1 || game.Round.CurrentHand > game.OnTable.PlayerHands->Count()) return -1;
    const cHand& hand = *game.OnTable.PlayerHands->Item(game.Round.CurrentHand);
    const cHand& dealer = *game.OnTable.DealerHand;
    if (hand.Count() < 2 || dealer.Count() < 1) return -1;
    // With no hole card the dealer holds his up card alone.
    const int up = dealer.Item(dealer.Count() == 1 ? 1 : 2)->Value();
    std::vector<int> cards;
    for (int i = 1; i <= hand.Count(); ++i) cards.push_back(std::clamp<int>(hand.Item(i)->Value(), 1, 10));
    const exact::HandValues& v = ValuesOf(game, cards, std::clamp(up, 1, 10), game.OnTable.PlayerHands->Count() > 1);

    // A double or a split the table money can't cover is no choice, neither for him nor as the best play.
    std::array<bool, exact::ActionCount> open = v.Allowed;
    if (game.Money.TableBalance() < hand.Bet()) open[exact::Double] = open[exact::Split] = false;
    if (!open[static_cast<std::size_t>(chosen)]) return -1;
    double best = v.Ev[static_cast<std::size_t>(chosen)];
    for (int a = 0; a < exact::ActionCount; ++a)
        if (open[static_cast<std::size_t>(a)]) best = std::max(best, v.Ev[static_cast<std::size_t>(a)]);
    return 100.0 * (best - v.Ev[static_cast<std::size_t>(chosen)]);
}

std::string PlayCostSentence(GameState& game, PlayerAction action)
{
    if (game.Options.TellPlayCost != 1) return {};
    const double cost = PlayCostPercent(game, action);
    if (cost < 0.05) return {};
    return PlayCostText(cost);
}
