#pragma once
#include <span>
#include <string>

#include "core/rules/Rules.h"

// How one player hand ended, as the felt reports it after the cards are gone.
struct HandEnd {
    int Total = 0;
    bool BlackJack = false;
    Outcome Result = Outcome::Push;
    bool Surrendered = false;
};

// The dealer's hand at the end of the round. With a card still face down
// (the player busted and the dealer never played) only the up cards count.
struct DealerEnd {
    int Total = 0;
    bool BlackJack = false;
    bool AllFaceUp = true;
};

// The dealer's end from the hand as it lies, totals asked of the rules.
DealerEnd DealerEndOf(const cHand& dealer);
// A settled player hand's end; the outcome is the one the settlement gave.
HandEnd HandEndOf(const cHand& hand, Outcome result, bool surrendered);

// "Dealer 20 · You 19 — Dealer wins"; after a split one entry per hand:
// "Dealer 20 · Hand 1: 19 — Dealer wins · Hand 2: 21 — You win".
// Empty without hands.
std::string RoundResultText(const DealerEnd& dealer, std::span<const HandEnd> hands);
