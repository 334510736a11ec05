#pragma once
#include <memory>
#include <vector>

#include "core/cards/cHand.h"

using HandPtr = std::shared_ptr<cHand>;

// The player's hands of one round: item 1 is the hand dealt, later items come from splits.
class cHands {
public:
    cHands() { hands_.reserve(5); }
    HandPtr Add();
    // Appends an existing hand (the first hand of a round).
    void Add(HandPtr hand) { hands_.push_back(std::move(hand)); }
    void Remove(int position) { hands_.erase(hands_.begin() + (position - 1)); }
    const HandPtr& Item(int position) const { return hands_.at(static_cast<std::size_t>(position - 1)); }
    std::int32_t Count() const { return static_cast<std::int32_t>(hands_.size()); }
    auto begin() const { return hands_.begin(); }
    auto end() const { return hands_.end(); }
    void Clear() { hands_.clear(); }

private:
    std::vector<HandPtr> hands_;
};
