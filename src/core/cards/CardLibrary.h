#pragma once
#include <vector>

// The card-drawing component. A surface is a window area registered by the
// drawing side (the felt, the drills felt, the flash-card area, the options
// preview); the core only passes the number it was given.
using SurfaceId = int;

struct CardOnSurface {
    int card;
    bool faceUp;
    int x;
    int y;
};

class CardLibrary {
public:
    virtual ~CardLibrary() = default;
    // Nonzero when faces can be drawn; 0 when they cannot.
    virtual int InitializeDeck(SurfaceId surface) = 0;
    virtual void SetCurrentBack(int back) = 0;
    // status: 1 face up, 0 face down; kept per card number (1..52) between calls.
    virtual void SetCardStatus(int card, int status) = 0;
    virtual void DealCard(SurfaceId surface, int card, int x, int y) = 0;
    virtual void DrawCard(SurfaceId surface, int card, int x, int y) = 0;
    virtual void DrawBack(SurfaceId surface, int back, int x, int y) = 0;
    // The cards of a finished round leave the surface, which is already
    // drawn without them; returns once they are gone.
    virtual void TakeOff(SurfaceId surface, const std::vector<CardOnSurface>& cards)
    {
        (void)surface;
        (void)cards;
    }
};
