#pragma once
#include <cstdint>

#include "core/rules/Rules.h"

class cCard;

// The three strategy tables a hand can be looked up in; the number is also
// the editor's view (0 hard, 1 soft, 2 pairs).
enum class StrategyTable : std::uint8_t { Hard = 0, Soft = 1, Pair = 2 };

// Where a hand belongs in the strategy tables against one up card.
struct HandClass {
    StrategyTable Table = StrategyTable::Hard;
    int Row = 0;     // 1..10 from the top; 0: no row, the hand always hits
    int Column = 0;  // 1..10 from the left
    int Cell = 0;    // (Row - 1) * 10 + Column; 0 when there is no row
    // The total the advice names: the soft total of a soft hand, else the hard total.
    int Total = 0;
    bool HasCell() const { return Cell != 0; }
    friend bool operator==(const HandClass&, const HandClass&) = default;
};

// The soft total of a hand with the given hard total: 10 more with an Ace, else 0.
constexpr int SoftTotalOf(int hard, bool hasAce) { return hasAce ? hard + 10 : 0; }

// Column of the dealer's up card: Ace 10, ten-valued 9, any other value v - 1.
constexpr int UpCardColumn(int value) { return value == 1 ? 10 : value == 10 ? 9 : value - 1; }

constexpr int CellNumber(int row, int column) { return (row - 1) * 10 + column; }

// Hard table: 17 and more row 1, 16 down to 9 rows 2 to 9; 8 or less has no
// row (row 10, "8", is shown but never looked up).
constexpr int HardRow(int hard) { return hard >= 17 ? 1 : hard >= 9 ? 18 - hard : 0; }

// Soft table: soft 12 (two Aces as a hand of more cards) row 1, soft 21 row 2,
// soft 20 down to 13 rows 3 to 10; anything else no row.
constexpr int SoftRow(int soft)
{
    if (soft == 12) return 1;
    if (soft == 21) return 2;
    if (soft >= 13 && soft <= 20) return 23 - soft;
    return 0;
}

// Pair table by the value of the paired cards: Aces 1, tens 2, v from 9 to 2 row 12 - v.
constexpr int PairRow(int value) { return value == 1 ? 1 : value == 10 ? 2 : 12 - value; }

// True for exactly two cards of equal value (a Ten and a King are a pair).
constexpr bool IsPair(const HandFacts& h) { return h.Cards == 2 && h.FirstValue == h.SecondValue; }
// An Ace counted as 11 without passing 21; a pair is never soft.
constexpr bool IsSoft(const HandFacts& h) { return !IsPair(h) && h.Soft != 0 && h.Soft < 22; }

// A pair goes to the pair table, else a soft hand to the soft table, else the
// hand to the hard table. Throws std::invalid_argument for an up card value
// outside 1 to 10.
HandClass ClassifyHand(const HandFacts& hand, int upCardValue);

HandClass ClassifyHand(const cHand& hand, const cCard& upCard);
