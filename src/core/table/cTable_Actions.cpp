// The player's actions: hit, stand, double down, split and surrender.
#include "core/table/cTable.h"

#include <algorithm>

#include "core/table/UpdateStatistics.h"
#include "core/rules/Rules.h"
#include "core/table/FeltLayout.h"
#include "core/table/TableRules.h"
#include "core/table/cTableParts.h"

// How the assistant speaks each refusal.
cTable::RefusalManner cTable::MannerOf(Refusal why)
{
    // Refusals that only state a limit of the hand are spoken. Those about a split ace, money or
    // resplitting aces are shown, and the table waits until the assistant is gone. Any refusal not
    // listed, including any added later to Refusal, is shown, spoken and hidden.
    switch (why) {
    case Refusal::DoubleOnlyNineToEleven:
    case Refusal::SplitOnlyPairs:
    case Refusal::SplitNoMoreHands:
        return RefusalManner::Spoken;
    case Refusal::DoubleNotOnSplitAce:
    case Refusal::SplitNotEnoughMoney:
    case Refusal::SplitNoResplitAces:
        return RefusalManner::ShownAndWaited;
    default:
        return RefusalManner::Shown;
    }
}

// Each action control goes to its own procedure. A value outside the five cases does nothing.
void cTable::Action(PlayerAction action)
{
    switch (action) {
    case PlayerAction::Hit: DealToPlayer(); break;
    case PlayerAction::Stand: Stand(); break;
    case PlayerAction::Double: DoubleDown(); break;
    case PlayerAction::Split: Split(); break;
    case PlayerAction::Surrender: Surrender(); break;
    }
}

// Before a game starts this does nothing. Between rounds it deals a new hand instead of hitting.
// During a hand it asks the training check first and then hits as the player's own choice.
void cTable::DealToPlayer()
{
    Trapped("frmMain.DealToPlayer", [&] {
        if (!g_.Round.GameStarted)
            return;
        if (!g_.Round.HandInPlay) {
            NewHand();
            RefreshWins();
            return;
        }
        if (g_.Training.TrainingMode && !CheckPlay(PlayerAction::Hit))
            return;
        Hit(true);
    });
}

void cTable::Hit(bool chosen)
{
    if (IsSettled(g_.Round.CurrentHand))
        return;  // a settled hand takes no more cards
    cHand& h = Current();
    const int count = g_.OnTable.PlayerHands->Count();
    const HouseRules rules = RulesInForce(g_);
    // The house rule is checked before any card moves. A refusal is spoken and waited for, and it
    // is flagged in HouseRuleRefused. The hand stays as it was.
    if (const Refusal why = MayHit(rules, FactsOf(h), count); why != Refusal::None) {
        Speech(RefusalText(why), true);
        g_.Round.HouseRuleRefused = true;
        RefreshWins();
        return;
    }
    // Only a chosen hit is written to the round's history as 'H'. The card a split deals is not
    // recorded.
    if (chosen) Acted('H');
    const CardPtr& last = h.Item(h.Count());
    // Hands are indexed from 1, so Item(Count()) is the last card. The new card is placed at a
    // fixed offset from it.
    h.Add(g_.OnTable.Deck->Deal(last->CurX() + FeltLayout::PlayerNextDX, last->CurY() + FeltLayout::PlayerNextDY, Face::Up));

    // `only` means a single hand and `isLast` means the current hand is the last of several.
    // Together they decide what follows a hand that ends here.
    const bool only = count == 1;
    const bool isLast = g_.Round.CurrentHand == count;
    const HandFacts facts = FactsOf(h);
    // A six-card win settles the hand at once with the win return. A lone hand then ends the
    // round, the last of several goes to AfterLastHandSettled, and any other hand passes play to
    // the next one.
    if (SixCardWins(rules, facts)) {
        SetStatus("Player Wins");
        h.Payout(g_, WinReturn(h.Bet()));
        ++g_.Counters.Wins;
        MarkSettled(g_.Round.CurrentHand, Outcome::PlayerWins);
        UpdateStatistics(g_, StatisticsOutcome::Win);
        if (only)
            EndRoundNow(g_.Pace.LongDelay);
        else if (isLast)
            AfterLastHandSettled();
        else {
            ++g_.Round.CurrentHand;
            ShowArrow();
        }
        RefreshWins();
        return;
    }
    // A lone or last hand loses with its status shown. An earlier hand sets "Player Busts" itself,
    // moves the arrow on, and is then settled without showing the status again.
    if (IsBust(facts)) {
        if (only) {
            LoseHand(g_.Round.CurrentHand, true);
            EndRoundNow(g_.Pace.LongDelay);
        } else if (isLast) {
            LoseHand(g_.Round.CurrentHand, true);
            AfterLastHandSettled();
        } else {
            SetStatus("Player Busts");
            // The post-increment keeps the busted hand's index while CurrentHand already points at
            // the next hand. For example, with 3 hands and CurrentHand 1, `busted` is 1 and hand 2
            // gets the arrow.
            const int busted = g_.Round.CurrentHand++;
            ShowArrow();
            LoseHand(busted, false);
        }
        RefreshWins();
        return;
    }
    // A hand at 21 plays no further. A lone or last hand sends the dealer to play; otherwise the
    // next hand gets the arrow.
    if (HandDoneAt21(facts)) {
        if (only || isLast)
            PlayOutDealerHand();
        else {
            ++g_.Round.CurrentHand;
            ShowArrow();
        }
    }
    RefreshWins();
}

void cTable::AfterLastHandSettled()
{
    // The dealer plays only while an earlier hand still stands.
    const int count = g_.OnTable.PlayerHands->Count();
    // The loop stops before the last hand, which has just been settled. For example, if hand 1
    // stood on 18 and hand 2 busts, the dealer still plays. If every earlier hand is settled or
    // bust, the busted ones lose and the round ends with no dealer draw.
    for (int i = 1; i < count; ++i) {
        if (!IsSettled(i) && !IsBust(FactsOf(*g_.OnTable.PlayerHands->Item(i)))) {
            PlayOutDealerHand();
            return;
        }
    }
    SettleBustedHands();
    EndRoundNow(g_.Pace.LongDelay);
}

void cTable::SettleBustedHands()
{
    // A doubled hand that went over 21 was left to the settlement; it loses.
    const int count = g_.OnTable.PlayerHands->Count();
    // Unlike the check above, this covers every hand, the last one included.
    for (int i = 1; i <= count; ++i)
        if (!IsSettled(i) && IsBust(FactsOf(*g_.OnTable.PlayerHands->Item(i))))
            LoseHand(i, true);
}

void cTable::Stand()
{
    if (!g_.Round.HandInPlay)
        return;
    if (g_.Training.TrainingMode && !CheckPlay(PlayerAction::Stand))
        return;
    Acted('S');
    // With 2 hands, standing on hand 1 moves the arrow to hand 2. Standing on hand 2, or on a lone
    // hand, plays out the dealer.
    if (g_.OnTable.PlayerHands->Count() > 1 && g_.Round.CurrentHand < g_.OnTable.PlayerHands->Count()) {
        ++g_.Round.CurrentHand;
        ShowArrow();
    } else {
        PlayOutDealerHand();
    }
}

void cTable::DoubleDown()
{
    Trapped("frmMain.DoubleDown", [&] {
        if (!g_.Round.HandInPlay)
            return;
        cHand& H = Current();
        // The house rule is checked before the training check, so a refused double never reaches
        // CheckPlay.
        if (const Refusal why = MayDouble(RulesInForce(g_), FactsOf(H), g_.OnTable.PlayerHands->Count()); why != Refusal::None)
            return Refuse(RefusalText(why), MannerOf(why));
        if (g_.Training.TrainingMode && !CheckPlay(PlayerAction::Double))
            return;
        if (!g_.OnTable.BetChips)
            return;

        // DoubleStake derives the added stake from the hand's bet and the table balance. ToHand
        // moves that stake onto the hand, and the history records it with 'D'.
        const Currency doubled = DoubleStake(H.Bet(), g_.Money.TableBalance());
        g_.Money.ToHand(H, doubled);
        Acted('D', doubled);
        DrawBettedChips();
        UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
        ShowBalance();
        g_.PlaySound(Sound::Chips);
        const CardPtr& last = H.Item(H.Count());
        // Exactly one card is dealt and there is no bust check here. A doubled hand over 21 is
        // left to the settlement.
        H.Add(g_.OnTable.Deck->Deal(last->CurX() + FeltLayout::PlayerNextDX, last->CurY() + FeltLayout::PlayerNextDY, Face::Up));
        Pause(g_.Pace.LongDelay);
        // After its one card the doubled hand is finished. The last hand sends the dealer to play;
        // any other hand passes the arrow on.
        if (g_.Round.CurrentHand == g_.OnTable.PlayerHands->Count())
            PlayOutDealerHand();
        else {
            ++g_.Round.CurrentHand;
            ShowArrow();
        }
    });
}

int cTable::SplitSlotX(int slot) { return FeltLayout::SplitSlotX(slot); }

void cTable::Split()
{
    Trapped("frmMain.Split", [&] {
        if (!g_.Round.HandInPlay)
            return;
        cHand& H = Current();
        if (const Refusal why = MaySplit(RulesInForce(g_), FactsOf(H), g_.OnTable.PlayerHands->Count(), g_.Round.CurrentHand,
                                         g_.Money.TableBalance(), H.Bet());
            why != Refusal::None)
            return Refuse(RefusalText(why), MannerOf(why));
        if (g_.Training.TrainingMode && !CheckPlay(PlayerAction::Split))
            return;

        // The split hand's x comes from NextHandSlot, which then advances so the next split lands
        // in the following slot.
        const int x = SplitSlotX(NextHandSlot);
        ++NextHandSlot;
        HandPtr N = g_.OnTable.PlayerHands->Add();
        // The new hand is added after the existing ones and is staked with the same bet as the
        // hand being split.
        g_.Money.ToHand(*N, H.Bet());
        Acted('P', N->Bet());
        UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
        ShowBalance();
        g_.PlaySound(Sound::Chips);

        // The second card leaves the current hand and is redrawn at the split slot. Its stored
        // position is updated so the cards later dealt to the new hand are offset from it.
        CardPtr C = H.Item(2);
        H.Remove(2);
        g_.ports.Cards->DrawCard(felt_, C->Absolute(), x, FeltLayout::SplitHandY);
        C->CurX(x);
        C->CurY(FeltLayout::SplitHandY);
        N->Add(std::move(C));
        // Drawn once the new hand holds its card: each bet stands beside its hand.
        DrawBettedChips();
        Repaint();
        ShowArrow();
        Pause(g_.Pace.ShortDelay);
        // The first hand's second card comes by the rules of a hit; it is
        // dealt, not chosen, so the play check is not asked for it. Play
        // stays on the hand unless that card settled it or made its 21.
        Hit();
    });
}

void cTable::Surrender()
{
    Trapped("frmMain.Surrender", [&] {
        if (!g_.Round.HandInPlay)
            return;
        // Surrender is judged only on the number of hands and hand 1's card count. Only hand 1 is
        // settled.
        const Refusal why = MaySurrender(RulesInForce(g_), g_.OnTable.PlayerHands->Count(), g_.OnTable.PlayerHands->Item(1)->Count());
        if (why != Refusal::None)
            return Refuse(RefusalText(why), MannerOf(why));
        if (g_.Training.TrainingMode && !CheckPlay(PlayerAction::Surrender))
            return;

        cHand& F = *g_.OnTable.PlayerHands->Item(1);
        // The hand's bet becomes the half it keeps before PayIn settles the hand.
        const Currency half = SurrenderKeeps(F.Bet());
        F.Bet(half);
        F.PayIn(g_, true);
        SetStatus("Surrendered");
        // The half stays on the felt as the next placed bet; it is returned
        // once, with the chips, when the player takes the bet back.
        Acted('R');
        MarkSettled(1, Outcome::DealerWins, true);
        ++g_.Counters.Losses;
        UpdateStatistics(g_, StatisticsOutcome::Surrender);
        // The history is written here because this round ends without the dealer's play.
        RecordRound();
        ShowBalance();
        g_.Round.HandInPlay = false;
        // The kept half becomes the placed bet, taken off the hands onto the felt, so BetPlaced
        // stays true and CurrentBet matches it.
        g_.Round.BetPlaced = true;
        g_.Money.FeltFromHands(*g_.OnTable.PlayerHands);
        g_.Money.CurrentBet = half;
        ShowCurrentBet();
        RefreshWins();
        // The table is cleared only after the money has moved and the bet is shown.
        ClearTable();
    });
}
