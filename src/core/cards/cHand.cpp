#include "core/cards/cHand.h"

void cHand::Add(CardPtr card)
{
    if (card->IsAce())
        hasAce_ = true;
    cards_.push_back(std::move(card));
    CalculateTotals();
}

void cHand::Remove(int position)
{
    cards_.erase(cards_.begin() + (position - 1));
    CalculateTotals();
}

void cHand::CalculateTotals()
{
    int hard = 0;
    for (const CardPtr& c : cards_)
        hard += c->Value();
    hard_ = static_cast<std::int16_t>(hard);
    soft_ = 0;
    if (!hasAce_)
        return;
    int soft = 0;
    bool firstAce = true;
    for (const CardPtr& c : cards_) {
        if (!c->IsAce())
            soft += c->Value();
        else if (firstAce) { soft += 11; firstAce = false; }
        else
            soft += 1;
    }
    soft_ = static_cast<std::int16_t>(soft);
}

void cHand::PayIn(HandHost& host, bool surrendered)
{
    if (!surrendered)
        bet_ = Currency();
    host.HandPaidIn();
}

void cHand::Payout(HandHost& host, bool blackJack)
{
    bet_ = blackJack ? bet_.Times2_5() : bet_.Times2();
    host.HandPaidOut();
}

void cHand::Payout(HandHost& host, Currency returned)
{
    bet_ = returned;
    host.HandPaidOut();
}
