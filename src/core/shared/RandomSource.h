#pragma once
#include <cstdint>

// Uniform numbers for shuffles and the tough-hand deal; tests inject their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Reseed from the clock; every shuffle does this first.
    virtual void Reseed() = 0;
    // Uniform in [0, 1), single precision.
    virtual float Next() = 0;
};

class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void Reseed() override;
    float Next() override;
private:
    std::uint64_t NextWord();
    // xoshiro256**: small state, so a reseed at every shuffle costs nothing.
    std::uint64_t s_[4] = {};
    std::uint64_t salt_ = 0;
};

// The integer part of low + r * (high - low + 1): a value in low..high.
int RandomInRange(RandomSource& rng, int low, int high);
