// The round as the player's history keeps it.
#include "core/table/cTable.h"

#include <cmath>

#include "core/cards/DecksRemaining.h"
#include "core/table/TableHistory.h"
#include "core/table/cTableParts.h"

namespace {

std::vector<int> RanksOf(const cHand& h)
{
    std::vector<int> ranks;
    for (int i = 1; i <= h.Count(); ++i) ranks.push_back(h.Item(i)->FaceValue());
    return ranks;
}

} // namespace

void cTable::BeginRecord()
{
    log_ = RoundLog{};
    log_.open = true;
    log_.before = g_.Money.TableBalance() + g_.Money.FeltBet();
    log_.bet = g_.Money.FeltBet();
    log_.staked = {log_.bet};
    log_.actions = {std::string()};
    if (g_.Counting.CountingMode && g_.OnTable.Deck) {
        log_.running = g_.Counting.RunningCount;
        const double decks = DecksRemaining(*g_.OnTable.Deck);
        if (decks > 0) log_.trueTenths = static_cast<int>(std::lrint(g_.Counting.RunningCount * 10.0 / decks));
    }
    g_.Round.Mistakes.clear();
}

void cTable::Acted(char action, Currency staked)
{
    if (!log_.open) return;
    const auto hand = static_cast<std::size_t>(g_.Round.CurrentHand - 1);
    if (log_.actions.size() <= hand) log_.actions.resize(hand + 1);
    log_.actions[hand] += action;
    if (action == 'D') {
        if (log_.staked.size() <= hand) log_.staked.resize(hand + 1);
        log_.staked[hand] += staked;
    }
    if (action == 'P') {
        // The new hand is the last; it stakes what the split hand did.
        const auto added = static_cast<std::size_t>(g_.OnTable.PlayerHands->Count() - 1);
        log_.staked.resize(added + 1);
        log_.actions.resize(added + 1);
        log_.staked[added] = staked;
    }
}

void cTable::RecordRound()
{
    if (!log_.open) return;
    log_.open = false;
    HistoryPort* history = HistoryFor(g_);
    if (history == nullptr) return;

    RoundRecord r;
    r.Rules = g_.Round.DealtRules;
    r.Bet = log_.bet;
    r.DealerCards = RanksOf(*g_.OnTable.DealerHand);
    r.RunningCount = log_.running;
    r.TrueCountTenths = log_.trueTenths;
    r.Mistakes = g_.Round.Mistakes;

    Currency held, handsNet;
    const int count = g_.OnTable.PlayerHands->Count();
    for (int i = 1; i <= count; ++i) {
        const cHand& h = *g_.OnTable.PlayerHands->Item(i);
        const auto k = static_cast<std::size_t>(i - 1);
        HistoryHand hand;
        hand.Cards = RanksOf(h);
        if (k < log_.actions.size()) hand.Actions = log_.actions[k];
        const Currency staked = k < log_.staked.size() ? log_.staked[k] : Currency();
        hand.Net = h.Bet() - staked;
        const HandMark m = k < settled_.size() ? settled_[k] : HandMark{};
        switch (m.how) {
        case Outcome::PlayerBusts: hand.Result = HandResult::Bust; break;
        case Outcome::DealerWins: hand.Result = m.surrendered ? HandResult::Surrender : HandResult::Loss; break;
        case Outcome::Push: hand.Result = HandResult::Push; break;
        case Outcome::DealerBusts:
        case Outcome::PlayerWins:
            hand.Result = count == 1 && IsBlackJack(FactsOf(h)) ? HandResult::BlackJack : HandResult::Win;
            break;
        }
        held += h.Bet();
        handsNet += hand.Net;
        r.Hands.push_back(std::move(hand));
    }
    // The money now lies in the balance and, the round's results, in the hands.
    r.Net = g_.Money.TableBalance() + held - log_.before;
    // Insurance pays 2 to 1, so its stake follows from what it made.
    const Currency insurance = r.Net - handsNet;
    if (g_.Round.InsuranceTaken && insurance != Currency())
        r.Insurance = insurance > Currency() ? insurance.Half() : -insurance;
    r.Balance = (g_.Files.GamblerIni ? g_.Money.BankBalance() : g_.Money.TableBalance()) + held;
    history->RoundSettled(r);
}
