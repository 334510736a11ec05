#pragma once
#include <optional>
#include <string>

#include "core/rules/HouseRules.h"
#include "core/training/exact/ExactShoe.h"

struct GameState;

// What the next round is dealt from, as far as the player can know it.
struct NextRoundShoe {
    HouseRules Rules;
    exact::ShoeCounts Cards{};
    friend bool operator==(const NextRoundShoe&, const NextRoundShoe&) = default;
};

// Between rounds: the rules of the next deal and the cards still in the shoe (every card dealt so
// far has been seen), or a full shoe when the next deal shuffles. Nothing during a round, when the
// shoe's cards would give the hole card away, or before the first shoe is built.
std::optional<NextRoundShoe> NextRoundShoeOf(const GameState& game);

// The player's edge of the next round in percent, best play for the cards left; nothing when cancelled.
std::optional<double> NextRoundPlayerEdge(const NextRoundShoe& shoe);

// "Next round: +0.80 %" (the player's edge); "Next round: …" while it is worked out.
std::string NextRoundText(std::optional<double> playerEdgePercent);
