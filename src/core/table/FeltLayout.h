#pragma once
#include <cstdint>

#include "core/chips/cChip.h"

// Every place on the felt, in felt pixels: the table's procedures take their
// positions from here and keep none of their own.
namespace FeltLayout {

struct Point { int x; int y; };

// The betting box.
inline constexpr int BoxLeft = 216, BoxRight = 248, BoxTop = 214, BoxBottom = 246;
// Where the assistant points at the betting box, from the window's top left.
inline constexpr Point BoxGesture = {205, 233};

inline constexpr int CardWidth = 71, CardHeight = 96;

// The deal: the player's two cards, the dealer's hole and up card.
inline constexpr Point PlayerFirstCard = {20, 170};
inline constexpr Point PlayerSecondCard = {36, 186};
inline constexpr Point DealerHoleCard = {95, 60};
inline constexpr Point DealerUpCard = {125, 60};
// A player's next card lies down and right of the last; the dealer's to the right.
inline constexpr int PlayerNextDX = 16, PlayerNextDY = 16;
inline constexpr int DealerNextDX = 20;

// A hand made by a split, by its slot (2 and on).
inline constexpr int SplitHandY = 170;
constexpr int SplitSlotX(int slot)
{
    switch (slot) {
    case 2: return 120;
    case 3: return 285;
    case 4: return 385;
    default: return 485;  // the fifth hand: right of the fourth, still on the felt
    }
}

// The arrow over the current hand: centred over its first card, above it.
inline constexpr double ArrowDX = 35.5 - 16;
inline constexpr int ArrowDY = -32;

// The line telling how the last round ended. The finished round's cards stay
// on the felt with it, so it lies in the top strip over the print, above the
// dealer's card row and left of the status panel.
struct Rect { int x; int y; int width; int height; };
inline constexpr Rect RoundResult = {6, 2, 406, 54};

// The chip area's six piles: value, base point; each chip lies 6 above the last.
struct StackBase { int value; int x; int y; };
inline constexpr StackBase Stacks[6] = {
    {ChipDenominations[0], 217, 63}, {ChipDenominations[1], 168, 60}, {ChipDenominations[2], 126, 72},
    {ChipDenominations[3], 89, 77},  {ChipDenominations[4], 54, 84},  {ChipDenominations[5], 20, 85}};
inline constexpr int ChipStep = 6;
inline constexpr int ChipWidth = 32;
// Chips painted per pile; the rest would lie above the chip area's top edge.
inline constexpr std::int64_t MaxPaintedPerPile = 24;

// First image of each bet and insurance family, in chip-area order; each
// further image lies 3 above the last.
struct FamilyPlace { int denomination; int betX, betY, insX, insY; };
inline constexpr FamilyPlace Families[6] = {
    {ChipDenominations[0], 227, 214, 330, 171}, {ChipDenominations[1], 216, 220, 250, 181},
    {ChipDenominations[2], 238, 216, 299, 178}, {ChipDenominations[3], 236, 227, 314, 175},
    {ChipDenominations[4], 222, 230, 268, 182}, {ChipDenominations[5], 228, 221, 284, 181},
};
inline constexpr int FamilyStep = 3;
// The bet in the box: one pile of chips as large as the box allows, centred
// on it, the largest at the bottom, each further chip a step higher.
inline constexpr int BoxChipSize = 28;
inline constexpr int BoxChipX = BoxLeft + (BoxRight - BoxLeft - BoxChipSize) / 2;
inline constexpr int BoxChipY = BoxTop + (BoxBottom - BoxTop - BoxChipSize) / 2;
inline constexpr int BoxChipStep = 4;
// The pile stays below the dealer's card row.
inline constexpr std::int64_t MaxImagesAtBox = 12;
// More images than this in one family would only pile up off the felt.
inline constexpr std::int64_t MaxImagesPerFamily = 40;

// With more than one hand in play each hand's bet stands in a column of its
// own, so the bets of split hands neither merge at the box nor lie over a
// hand's cards: the bottom image sits just right of the hand's first card,
// where its next card (down and right) and the next hand's slot leave room.
inline constexpr int HandBetDX = CardWidth + 1, HandBetDY = 2;
// A column rises no higher than the dealer's card row allows.
inline constexpr std::int64_t MaxImagesPerHandBet =
    (SplitHandY + HandBetDY - (DealerUpCard.y + CardHeight)) / FamilyStep + 1;

} // namespace FeltLayout
