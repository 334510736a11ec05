#pragma once
#include <string>

#include "core/cards/cHand.h"

// The totals a player reads beside the cards when "Show hand totals" is on.
struct ShownTotals {
    int hard = 0;
    int soft = 0;  // the first Ace as 11; 0 without an Ace
};

// Only the cards lying face up count: the dealer's hole card stays unknown.
ShownTotals FaceUpTotals(const cHand& hand);

// "soft 17" when an Ace counts 11 without passing 21, else the hard total.
std::string HandTotalText(const ShownTotals& t);
