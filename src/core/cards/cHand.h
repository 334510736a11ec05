#pragma once
#include <cstdint>
#include <vector>

#include "core/cards/HandHost.h"
#include "core/cards/cCard.h"
#include "core/shared/Currency.h"

// An ordered set of cards with its totals and the money bet on it.
class cHand {
public:
    cHand() { cards_.reserve(8); }

    void Add(CardPtr card);
    void Remove(int position);
    const CardPtr& Item(int position) const { return cards_.at(static_cast<std::size_t>(position - 1)); }
    std::int32_t Count() const { return static_cast<std::int32_t>(cards_.size()); }
    const std::vector<CardPtr>& Cards() const { return cards_; }
    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }

    std::int16_t HardTotal() const { return hard_; }
    std::int16_t SoftTotal() const { return soft_; }
    bool HasAce() const { return hasAce_; }
    // SoftTotal when it beats HardTotal without passing 21, else HardTotal.
    std::int16_t BestTotal() const { return (hard_ < soft_ && soft_ < 22) ? soft_ : hard_; }

    Currency Bet() const { return bet_; }
    void Bet(Currency v) { bet_ = v; }

    // The house takes the bet (a surrender leaves the caller's half).
    void PayIn(HandHost& host, bool surrendered = false);
    // The house pays: even money, or three to two for a blackjack.
    void Payout(HandHost& host, bool blackJack = false);
    // The house pays: the bet becomes `returned`, stake and winnings as the rules reckon them.
    void Payout(HandHost& host, Currency returned);

    // Empties the hand for reuse, as a new hand would be.
    void Reset() { cards_.clear(); hard_ = soft_ = 0; hasAce_ = false; bet_ = Currency(); }

private:
    void CalculateTotals();

    std::vector<CardPtr> cards_;
    std::int16_t soft_ = 0;
    std::int16_t hard_ = 0;
    bool hasAce_ = false;
    Currency bet_;
};
