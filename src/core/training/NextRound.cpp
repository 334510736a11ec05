#include "core/training/NextRound.h"
#include "core/shared/TextFormat.h"

#include <cmath>
#include <cstdio>

#include "core/cards/cDeck.h"
#include "core/table/GameState.h"
#include "core/table/TableRules.h"

std::optional<NextRoundShoe> NextRoundShoeOf(const GameState& game)
{
    const cDeck* deck = game.OnTable.Deck.get();
    if (game.Round.HandInPlay || !deck || deck->TotalCards() == 0) return std::nullopt;
    NextRoundShoe next;
    next.Rules = RulesInForce(game);
    next.Rules.NumDecks = deck->NumDecks();
    const bool shuffles = game.Round.ShuffleAt == -1 || deck->CardsRemaining() <= game.Round.ShuffleAt;
    if (shuffles) {
        next.Cards = exact::FullShoeOf(deck->NumDecks());
        return next;
    }
    for (const CardPtr& card : deck->Cards()) {
        const int v = card->Value();
        if (v >= 1 && v <= 10) ++next.Cards[static_cast<std::size_t>(v)];
    }
    return next;
}

std::optional<double> NextRoundPlayerEdge(const NextRoundShoe& shoe)
{
    const std::optional<double> house = exact::NextRoundEdge(shoe.Rules, shoe.Cards);
    if (!house) return std::nullopt;
    return -*house;
}

std::string NextRoundText(std::optional<double> edge)
{
    const std::string caption = "Next round: ";
    if (!edge) return caption + "\xE2\x80\xA6";
    const double shown = std::round(*edge * 100.0) / 100.0;
    if (shown == 0) return caption + "0.00 %";
    return caption + (shown > 0 ? "+" : "\xE2\x88\x92") + FixedPointText(std::abs(shown), 2) + " %";
}
