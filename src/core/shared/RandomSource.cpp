#include "core/shared/RandomSource.h"

#include <chrono>
#include <random>

ClockRandom::ClockRandom()
{
    std::random_device rd;
    salt_ = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    Reseed();
}

namespace {

std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void ClockRandom::Reseed()
{
    // The clock alone can repeat within its resolution; a running salt keeps
    // two quick reseeds from giving the same order.
    auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    salt_ = salt_ * 6364136223846793005ULL + 1442695040888963407ULL;
    std::uint64_t x = now ^ salt_;
    for (auto& w : s_)
        w = splitmix(x);
}

std::uint64_t ClockRandom::NextWord()
{
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

float ClockRandom::Next()
{
    return static_cast<float>(NextWord() >> 40) * (1.0f / 16777216.0f);
}

int RandomInRange(RandomSource& rng, int low, int high)
{
    double r = rng.Next();
    int v = static_cast<int>(low + r * (static_cast<double>(high) - low + 1));
    return v > high ? high : v;
}
