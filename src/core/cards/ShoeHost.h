#pragma once
#include <cstdint>

#include "core/cards/CardLibrary.h"
#include "core/shared/RandomSource.h"

class cHand;

// What the shoe reaches outside itself, and no more: the card library, the
// random source, its sounds, the deck status bar and the count. The table's
// state answers for it.
class ShoeHost {
public:
    enum class Sound : std::uint8_t { Shuffle, Place };

    virtual CardLibrary& ShoeCards() = 0;
    virtual RandomSource& ShoeRandom() = 0;
    virtual void ShoeSound(Sound sound) = 0;
    // A shoe of `numDecks` decks was just built: the count and the shuffle point start again.
    virtual void ShoeBuilt(int numDecks) = 0;
    // The count value stamped on a card of this Value (1..10); 0 when not counting.
    virtual std::int16_t ShoeCountValue(int value) = 0;
    // Hands whose cards stay out of a rebuilt shoe, 0 and on; null past the last.
    virtual const cHand* ShoeHeldHand(int index) = 0;
    // Whether a rebuild is due before the next card; a true answer clears it.
    virtual bool ShoeTakeShuffleDue() = 0;
    // The share of the shoe still undealt; `always` also when nobody looks.
    virtual void ShoeStatus(int percentLeft, bool always) = 0;
    // A face-up card was dealt; counted when counting is on.
    virtual void ShoeCardShown(std::int16_t count) = 0;

protected:
    ~ShoeHost() = default;
};
