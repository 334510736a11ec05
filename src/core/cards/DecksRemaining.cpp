#include "core/cards/DecksRemaining.h"

#include "core/cards/cDeck.h"

double DecksRemaining(int R)
{
    const int W = R / 52;
    const int F = (100 * R / 52) - 100 * W;
    const double x = R / 52.0;
    if (x >= 6)
        return F >= 50 ? W + 1 : W;
    if (x >= 2) {
        if (F >= 66) return W + 1;
        if (F >= 34) return W + 0.5;
        return W;
    }
    if (F >= 89) return W + 1;
    if (F >= 63) return W + 0.75;
    if (F >= 37) return W + 0.5;
    return W + 0.25;
}

double DecksRemaining(const cDeck& shoe) { return DecksRemaining(shoe.CardsRemaining()); }
