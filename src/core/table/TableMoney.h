#pragma once
#include "core/cards/cHand.h"
#include "core/cards/cHands.h"
#include "core/rules/Rules.h"
#include "core/shared/Currency.h"

// The player's money at the table. Between two actions of the player the sum
// of the table balance, the money on the felt and the bets in play (the hands'
// and the insurance) changes only by a settled hand's result; the bank moves
// with the balance. Every move is one of the operations below, so nothing
// else can break that rule; the gambler file follows through UpdateStatistics.
class TableMoney {
public:
    // The bet chosen for the next round (shown in lblCurrentBet) and the bet
    // of the last round dealt: choices, not money held.
    Currency CurrentBet;
    Currency LastBet;
    // The bet the player chose himself (winnings left riding apart): what
    // "Same bet again" plays after a round.
    Currency ChosenBet;

    // The player's money on the table for this game, not counting the felt.
    Currency TableBalance() const { return table_; }
    // The current gambler's bank balance.
    Currency BankBalance() const { return bank_; }
    // The stake the gambler brings to the table.
    Currency CurrentStake() const { return stake_; }
    // The exact money lying on the felt outside a round (a placed bet, or
    // winnings and pushes left there); already taken from the balance.
    Currency FeltBet() const { return felt_; }
    // The insurance stake of the round in play.
    Currency InsuranceBet() const { return insurance_; }

    // A new game on house money: the stake becomes the balance; the bank is left alone.
    void SitDown(Currency stake)
    {
        stake_ = stake;
        table_ = stake;
    }
    // A new game for a gambler with this bank: the stake, at most the bank,
    // becomes the balance. False when that leaves nothing to play with.
    bool SitDown(Currency stake, Currency bank)
    {
        bank_ = bank;
        stake_ = bank < stake ? bank : stake;
        if (stake_ <= Currency()) {
            stake_ = table_ = Currency();
            return false;
        }
        table_ = stake_;
        return true;
    }
    // The gambler leaves the table (the felt was cashed in first).
    void StandUp() { table_ = bank_ = stake_ = Currency(); }
    // The bank dialog changed the seated gambler's stake and bank.
    void BankChanged(Currency stake, Currency bank)
    {
        stake_ = stake;
        bank_ = bank;
    }

    // From the balance onto the felt (a negative amount goes back).
    void ToFelt(Currency amount)
    {
        move(-amount);
        felt_ += amount;
    }
    // Everything on the felt back to the balance; returns how much.
    Currency FeltToBalance()
    {
        const Currency amount = felt_;
        move(amount);
        felt_ = Currency();
        return amount;
    }
    // At the deal the felt becomes the first hand's bet.
    void FeltToHand(cHand& hand)
    {
        hand.Bet(felt_);
        felt_ = Currency();
    }
    // From the balance onto a hand's bet (a double down, the bet of a split hand).
    void ToHand(cHand& hand, Currency amount)
    {
        move(-amount);
        hand.Bet(hand.Bet() + amount);
    }
    // When the round ends what the hands still hold, their settled results,
    // lies on the felt.
    void FeltFromHands(const cHands& hands)
    {
        Currency felt;
        for (const auto& h : hands)
            felt += h->Bet();
        felt_ = felt;
    }

    // From the balance to the insurance bet.
    void Insure(Currency cost)
    {
        move(-cost);
        insurance_ += cost;
    }
    // A won insurance pays two to one: three times its stake back to the
    // balance, which is returned.
    Currency InsurancePaid()
    {
        const Currency returned = InsuranceReturn(insurance_);
        move(returned);
        insurance_ = Currency();
        return returned;
    }
    // The insurance bet goes to the house, or there is none.
    void LoseInsurance() { insurance_ = Currency(); }

private:
    void move(Currency toTable)
    {
        table_ += toTable;
        bank_ += toTable;
    }

    Currency table_;
    Currency bank_;
    Currency stake_;
    Currency felt_;
    Currency insurance_;
};
