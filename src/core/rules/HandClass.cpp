#include "core/rules/HandClass.h"

#include <stdexcept>
#include <string>

#include "core/cards/cHand.h"

HandClass ClassifyHand(const HandFacts& hand, int upCardValue)
{
    if (upCardValue < 1 || upCardValue > 10)
        throw std::invalid_argument("The dealer's up card has no blackjack value (" + std::to_string(upCardValue) + ").");
    HandClass c;
    c.Column = UpCardColumn(upCardValue);
    if (IsPair(hand)) {
        c.Table = StrategyTable::Pair;
        c.Row = PairRow(hand.FirstValue);
        c.Total = hand.Hard;
    } else if (IsSoft(hand)) {
        c.Table = StrategyTable::Soft;
        c.Row = SoftRow(hand.Soft);
        c.Total = hand.Soft;
    } else {
        c.Table = StrategyTable::Hard;
        c.Row = HardRow(hand.Hard);
        c.Total = hand.Hard;
    }
    if (c.Row != 0)
        c.Cell = CellNumber(c.Row, c.Column);
    return c;
}

HandClass ClassifyHand(const cHand& hand, const cCard& upCard) { return ClassifyHand(FactsOf(hand), upCard.Value()); }
