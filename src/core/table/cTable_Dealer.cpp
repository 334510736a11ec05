// The dealer: the checks after the deal, insurance, the dealer's play and the settlement.
#include "core/table/cTable.h"

#include "core/table/UpdateStatistics.h"
#include "core/rules/Rules.h"
#include "core/table/FeltLayout.h"
#include "core/table/TableRules.h"
#include "core/table/TableChips.h"
#include "core/table/cTableParts.h"

void cTable::TurnHoleCard()
{
    // Item(1) is the hole card. holeWasDown_ records whether this turn revealed it, so
    // CountHoleCard counts it only once.
    const CardPtr& h = g_.OnTable.DealerHand->Item(1);
    holeWasDown_ = !h->FACEUP();
    g_.ports.Cards->SetCardStatus(h->Absolute(), 1);
    h->FACEUP(true);
    g_.ports.Cards->DrawCard(felt_, h->Absolute(), h->CurX(), h->CurY());
}

void cTable::RedrawUpCard()
{
    // The dealer's last card is redrawn with a status matching its face, and the felt is
    // refreshed.
    const CardPtr& u = g_.OnTable.DealerHand->Item(g_.OnTable.DealerHand->Count());
    g_.ports.Cards->SetCardStatus(u->Absolute(), u->FACEUP() ? 1 : 0);
    g_.ports.Cards->DrawCard(felt_, u->Absolute(), u->CurX(), u->CurY());
    g_.ports.View->RefreshFelt();
}

void cTable::CountHoleCard()
{
    // The hole card is counted only after a turn that revealed it, and only in counting mode.
    // Clearing the flag makes a second call add nothing.
    if (!holeWasDown_ || !g_.Counting.CountingMode)
        return;
    holeWasDown_ = false;
    g_.Counting.RunningCount = static_cast<std::int16_t>(g_.Counting.RunningCount + g_.OnTable.DealerHand->Item(1)->Count());
    UpdateCountLabel(g_);
}

void cTable::DealerBlackJackEnds(BlackJackFound how)
{
    const int L = g_.Pace.LongDelay;
    // The three ways differ only in where the pauses fall around turning, redrawing and counting.
    switch (how) {
    case BlackJackFound::TrainingInsurance:
    case BlackJackFound::Insured:
        TurnHoleCard(); RedrawUpCard(); Pause(L); CountHoleCard(); Pause(L);
        break;
    case BlackJackFound::InsuranceDeclined:
        TurnHoleCard(); Pause(L); RedrawUpCard(); CountHoleCard(); Pause(L);
        break;
    case BlackJackFound::PeekUnderTen:
        TurnHoleCard(); Pause(L); RedrawUpCard(); Pause(L); CountHoleCard(); Pause(L);
        break;
    }
    // A blackjack against the dealer's blackjack pushes, as at the settlement.
    cHand& h = Current();
    // Only the current hand is settled; a hand that does not push pays in its bet.
    const Settlement s = SettleAgainstDealerBlackJack(RulesInForce(g_), FactsOf(h), h.Bet());
    if (s.Result == Outcome::Push) {
        SetStatus("Push");
        ++g_.Counters.Pushes;
        UpdateStatistics(g_, StatisticsOutcome::Push);
    } else {
        h.PayIn(g_);
        SetStatus("Dealer Wins");
        ++g_.Counters.Losses;
        UpdateStatistics(g_, StatisticsOutcome::Loss);
    }
    // Any result other than a push is marked as a dealer win.
    MarkSettled(g_.Round.CurrentHand, s.Result == Outcome::Push ? Outcome::Push : Outcome::DealerWins);
    KeepFeltFromHands();
    g_.Round.HandInPlay = false;
    g_.Round.BetPlaced = false;
    FinishRound();
    // After the round finishes, the insurance pile is drawn again for an insured hand.
    if (how == BlackJackFound::Insured)
        DrawInsuranceChips();
}

void cTable::ChecksAfterDeal()
{
    cHand& d = *g_.OnTable.DealerHand;
    const CardPtr& up = d.Item(d.Count());
    if (up->IsAce()) {
        // The question is asked only when the dealer's up card is an ace.
        const bool yes = g_.ports.Dialog->AskYesNo("Would You Like Insurance?", "Insurance");
        // With index plays checked the answer is judged by the insurance index at the true count.
        const std::optional<std::string> byIndex = g_.Training.TrainingMode ? JudgeInsurance(yes) : std::nullopt;
        if (byIndex && !byIndex->empty())
            Speech(*byIndex, true, Animation::Explain, false, Animation::ExplainReturn);
        // In training, a yes that was not judged right takes no insurance. The table advises, ends
        // the round on a dealer blackjack, and returns before the peek and the player-blackjack
        // check. A yes judged right goes on to insure.
        if (yes && g_.Training.TrainingMode && (!byIndex || !byIndex->empty())) {
            if (!byIndex)
                Speech("Insurance is a Sucker Bet. Unless you are counting cards you never take Insurance...Never.", true, Animation::Explain, false,
                       Animation::ExplainReturn);
            if (g_.Round.DealerBlackJack) {
                Speech("Dealer has BlackJack.", true);
                DealerBlackJackEnds(BlackJackFound::TrainingInsurance);
            }
            return;
        }
        // Insurance is paid from the balance; with less there it insures for less.
        const Currency cost = InsuranceCost(Current().Bet(), g_.Money.TableBalance());
        // A cost of zero is treated as declining.
        if (yes && cost > Currency()) {
            g_.Round.InsuranceTaken = true;
            g_.Money.Insure(cost);
            DrawInsuranceChips();
            DrawPlayerschips();
            UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
            ShowBalance();
            g_.PlaySound(Sound::Chips);
            if (g_.Round.DealerBlackJack) {
                Speech("Dealer has BlackJack.", true);
                // Insurance is paid before the hole card is turned and the hand is settled.
                InsuranceWon();
                Pause(g_.Pace.LongDelay);
                g_.PlaySound(Sound::Flip);
                DealerBlackJackEnds(BlackJackFound::Insured);
                return;
            }
            Speech("Dealer does not have BlackJack.", true);
            // InsuranceLost draws the pile and then takes the money. The pile is drawn again once
            // the money is gone.
            InsuranceLost();
            DrawInsuranceChips();
        } else {
            if (g_.Round.DealerBlackJack) {
                Speech("Dealer has BlackJack.", true);
                DealerBlackJackEnds(BlackJackFound::InsuranceDeclined);
                return;
            }
            Speech("Dealer does not have BlackJack.", true);
        }
    }
    const HouseRules rules = RulesInForce(g_);
    // Every ace-up dealer blackjack has already ended the round above. The peek here can only end
    // a round that was not already ended.
    if (PeeksUnderTen(rules) && g_.Round.DealerBlackJack) {
        Speech("Dealer has BlackJack.", true);
        DealerBlackJackEnds(BlackJackFound::PeekUnderTen);
        return;
    }
    // With the auto-win rule the blackjack is paid and the round finishes at once. Otherwise the
    // hand waits for Stand, and Stand plays out the dealer.
    if (IsBlackJack(FactsOf(*g_.OnTable.PlayerHand))) {
        // Counted when it is settled, not when it is announced.
        SetStatus("BlackJack!");
        Speech("BlackJack!", true, Animation::Announce);
        if (rules.PlayerBlackJackAutoWin) {
            g_.OnTable.PlayerHand->Payout(g_, BlackJackReturn(rules, g_.OnTable.PlayerHand->Bet()));
            MarkSettled(1, Outcome::PlayerWins);
            ++g_.Counters.Wins;
            UpdateStatistics(g_, StatisticsOutcome::BlackJack);
            KeepFeltFromHands();
            g_.Round.HandInPlay = false;
            g_.Round.BetPlaced = false;
            FinishRound();
        } else {
            // Nothing else moves until the player stands: the line says so.
            SetStatus("Blackjack! Press Stand to finish the round.");
        }
    }
}

void cTable::InsuranceWon()
{
    // The pile is drawn for the amount returned, so a won insurance shows what it pays.
    const Currency returned = g_.Money.InsurancePaid();
    UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
    ShowBalance();
    g_.PlaySound(Sound::Chips);
    DrawInsuranceChips(returned);
    BuildPlayerChips(g_);
    DrawPlayerschips();
    SetStatus("Won Insurance.");
}

void cTable::InsuranceLost()
{
    g_.PlaySound(Sound::Chips);
    // The pile is drawn before LoseInsurance takes the money off.
    DrawInsuranceChips();
    g_.Money.LoseInsurance();
    SetStatus("Lost Insurance.");
}

void cTable::PlayOutDealerHand()
{
    Trapped("frmMain.PlayOutDealerHand", [&] {
        ArrowShown = false;
        cHand& d = *g_.OnTable.DealerHand;
        cDeck& shoe = *g_.OnTable.Deck;
        // The round keeps the hole-card rule it was dealt under.
        const HouseRules rules = RulesInForce(g_);
        // With no hole card, the dealer's second card is dealt face up. Otherwise the hole card is
        // turned and counted.
        if (rules.DealerNoHoleCard) {
            const CardPtr& last = d.Item(d.Count());
            d.Add(shoe.Deal(last->CurX() + FeltLayout::DealerNextDX, last->CurY(), Face::Up));
            Pause(g_.Pace.LongDelay);
        } else {
            g_.PlaySound(Sound::Flip);
            TurnHoleCard();
            CountHoleCard();
            RedrawUpCard();
            Pause(g_.Pace.LongDelay);
        }

        // Insurance is decided only once the dealer's two cards are known, by whether they make a
        // blackjack.
        if (g_.Round.InsuranceTaken) {
            if (IsBlackJack(FactsOf(d))) InsuranceWon(); else InsuranceLost();
        }

        // The dealer draws while DealerMustDraw holds on the hard and soft totals.
        while (DealerMustDraw(rules, d.HardTotal(), d.SoftTotal())) {
            const CardPtr& last = d.Item(d.Count());
            d.Add(shoe.Deal(last->CurX() + FeltLayout::DealerNextDX, last->CurY(), Face::Up));
            Pause(g_.Pace.LongDelay);
        }

        // The dealer's best total is worked out once and used for every hand.
        const int D = BestTotal(FactsOf(d));
        const int count = g_.OnTable.PlayerHands->Count();
        // Unsettled hands are settled in order, so the status line ends with the last hand's
        // result. Settle is given the hand count, so split hands can be judged differently.
        for (int i = 1; i <= count; ++i) {
            if (IsSettled(i))
                continue;
            cHand& h = *g_.OnTable.PlayerHands->Item(i);
            const Settlement s = Settle(rules, FactsOf(h), count, D, h.Bet());
            switch (s.Result) {
            case Outcome::PlayerBusts:
                LoseHand(i, true);
                break;
            case Outcome::DealerBusts:
                SetStatus("Dealer Busts");
                ++g_.Counters.Wins;
                h.Payout(g_, s.Returned);
                UpdateStatistics(g_, s.BlackJackPaid ? StatisticsOutcome::BlackJack : StatisticsOutcome::Win);
                break;
            case Outcome::DealerWins:
                SetStatus("Dealer Wins");
                h.PayIn(g_);
                ++g_.Counters.Losses;
                UpdateStatistics(g_, StatisticsOutcome::Loss);
                break;
            case Outcome::Push:
                SetStatus("Push");
                ++g_.Counters.Pushes;
                UpdateStatistics(g_, StatisticsOutcome::Push);
                break;
            case Outcome::PlayerWins:
                SetStatus("Player Wins");
                h.Payout(g_, s.Returned);
                ++g_.Counters.Wins;
                UpdateStatistics(g_, s.BlackJackPaid ? StatisticsOutcome::BlackJack : StatisticsOutcome::Win);
                break;
            }
            MarkSettled(i, s.Result);
        }

        // Only after all hands are settled do the hands' money go to the felt and the round flags
        // clear.
        KeepFeltFromHands();
        g_.Round.HandInPlay = false;
        g_.Round.BetPlaced = false;
        RefreshWins();
        FinishRound();
    });
}
