#pragma once

class cDeck;

// The estimate of decks left in a shoe used for every true count; never 0.
double DecksRemaining(const cDeck& shoe);
double DecksRemaining(int cardsLeft);
