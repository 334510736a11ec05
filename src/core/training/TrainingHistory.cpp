#include "core/training/TrainingHistory.h"

#include <algorithm>

#include "core/table/GameState.h"
#include "core/training/PlayCost.h"

std::string HandClassKey(const HandClass& hand, const cHand& cards, int up)
{
    const std::string against = "v" + std::to_string(up);
    switch (hand.Table) {
    case StrategyTable::Pair: return "P" + std::to_string(cards.Item(1)->Value()) + against;
    case StrategyTable::Soft: return "S" + std::to_string(cards.SoftTotal()) + against;
    case StrategyTable::Hard: break;
    }
    return "H" + std::to_string(cards.HardTotal()) + against;
}

const char* DrillModeName(DrillStyle style)
{
    switch (style) {
    case DrillStyle::Ordered: return "Ordered";
    case DrillStyle::Random: return "Random";
    case DrillStyle::AllHands: return "All hands";
    case DrillStyle::WeakSpots: return "Weak spots";
    }
    return "Ordered";
}

DrillRecord DrillRecordOf(DrillStyle style, const DrillHand& hand, PlayerAction answer,
                          std::optional<PlayerAction> expected, bool right, std::int64_t milliseconds)
{
    DrillRecord r;
    r.Mode = DrillModeName(style);
    r.HandClass = DrillClassKey(hand);
    r.First = hand.First;
    r.Second = hand.Second;
    r.Up = hand.Up;
    r.Answer = ActionLetter(answer);
    if (expected) r.RightPlay = std::string(1, ActionLetter(*expected));
    r.Right = right;
    r.Milliseconds = std::max<std::int64_t>(milliseconds, 0);
    return r;
}

void NoteMistake(GameState& game, const HandClass& hand, PlayerAction played, PlayerAction right)
{
    const int index = game.Round.CurrentHand;
    const cHand& cards = *game.OnTable.PlayerHands->Item(index);
    const cHand& dealer = *game.OnTable.DealerHand;
    // With no hole card the dealer holds his up card alone.
    const int up = std::clamp<int>(dealer.Item(dealer.Count() == 1 ? 1 : 2)->Value(), 1, 10);
    HistoryMistake m;
    m.Hand = index - 1;
    m.HandClass = HandClassKey(hand, cards, up);
    m.Played = ActionLetter(played);
    m.RightPlay = std::string(1, ActionLetter(right));
    m.Cost = CostOfPlay(cards.Bet(), PlayCostPercent(game, played));
    game.Round.Mistakes.push_back(std::move(m));
}
