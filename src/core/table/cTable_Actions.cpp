// The player's actions: hit, stand, double down, split and surrender.
#include "core/table/cTable.h"

#include <algorithm>

#include "core/chips/UpdateStatistics.h"
#include "core/table/FeltLayout.h"
#include "core/table/WaveFiles.h"
#include "core/table/cTableParts.h"

namespace {

const char* const kNoDrawToSplitAce = "Sorry, House Rules don't allow Drawing to a Split Ace.";

} // namespace

void cTable::Action(int index)
{
    switch (index) {
    case 1: DealToPlayer(); break;
    case 2: Stand(); break;
    case 3: DoubleDown(); break;
    case 4: Split(); break;
    case 5: Surrender(); break;
    default: break;
    }
}

void cTable::DealToPlayer()
{
    Trapped("frmMain.DealToPlayer", [&] {
        if (!g_.GameStarted)
            return;
        if (!g_.HandInPlay) {
            NewHand();
            RefreshWins();
            return;
        }
        if (g_.TrainingMode && !CheckPlay("H"))
            return;
        Hit();
    });
}

void cTable::Hit()
{
    cHand& h = Current();
    const int count = g_.PlayerHands->Count();
    if (g_.DrawToSplitAce == 0 && count >= 2 && h.Count() >= 2 && h.Item(1)->IsAce()) {
        Speech(kNoDrawToSplitAce, true);
        g_.HouseRuleRefused = true;
        RefreshWins();
        return;
    }
    const CardPtr& last = h.Item(h.Count());
    h.Add(g_.Deck->Deal(last->CurX() + FeltLayout::PlayerNextDX, last->CurY() + FeltLayout::PlayerNextDY, 1));

    const bool only = count == 1;
    const bool isLast = g_.CurrentHand == count;
    if (g_.SixCardPlayerWin == 1 && h.Count() == 6) {
        SetStatus("Player Wins");
        h.Payout(g_);
        ++g_.Wins;
        MarkSettled(g_.CurrentHand);
        UpdateStatistics(g_, 1);
        if (only)
            EndRoundNow(g_.LongDelay);
        else if (isLast)
            AfterLastHandSettled();
        else {
            ++g_.CurrentHand;
            ShowArrow();
        }
        RefreshWins();
        return;
    }
    if (h.HardTotal() > 21) {
        if (only) {
            LoseHand(g_.CurrentHand, true);
            EndRoundNow(g_.LongDelay);
        } else if (isLast) {
            LoseHand(g_.CurrentHand, true);
            AfterLastHandSettled();
        } else {
            SetStatus("Player Busts");
            const int busted = g_.CurrentHand++;
            ShowArrow();
            LoseHand(busted, false);
        }
        RefreshWins();
        return;
    }
    if (h.HardTotal() == 21) {
        if (only || isLast)
            PlayOutDealerHand();
        else {
            ++g_.CurrentHand;
            ShowArrow();
        }
    }
    RefreshWins();
}

void cTable::AfterLastHandSettled()
{
    // The dealer plays only while an earlier hand still stands.
    const int count = g_.PlayerHands->Count();
    for (int i = 1; i < count; ++i) {
        if (!IsSettled(i) && g_.PlayerHands->Item(i)->HardTotal() <= 21) {
            PlayOutDealerHand();
            return;
        }
    }
    SettleBustedHands();
    EndRoundNow(g_.LongDelay);
}

void cTable::SettleBustedHands()
{
    // A doubled hand that went over 21 was left to the settlement; it loses.
    const int count = g_.PlayerHands->Count();
    for (int i = 1; i <= count; ++i)
        if (!IsSettled(i) && g_.PlayerHands->Item(i)->HardTotal() > 21)
            LoseHand(i, true);
}

void cTable::Stand()
{
    if (!g_.HandInPlay)
        return;
    if (g_.TrainingMode && !CheckPlay("S"))
        return;
    if (g_.PlayerHands->Count() > 1 && g_.CurrentHand < g_.PlayerHands->Count()) {
        ++g_.CurrentHand;
        ShowArrow();
    } else {
        PlayOutDealerHand();
    }
}

void cTable::DoubleDown()
{
    Trapped("frmMain.DoubleDown", [&] {
        if (!g_.HandInPlay)
            return;
        cHand& H = Current();
        const int hard = H.HardTotal();
        const int hands = g_.PlayerHands->Count();
        if (g_.DoubleDown == 2 && (hard < 9 || hard > 11))
            return Refuse("House rules only allow Doubling Down on 9, 10 or 11.", 'A');
        if (g_.DoubleDown == 3 && hard != 10 && hard != 11)
            return Refuse("House rules only allow Doubling Down on 10 or 11.", 'B');
        if (g_.DoubleDownAnyNumber == 0 && H.Count() >= 3)
            return Refuse("House rules only allow Doubling Down on the first 2 cards.", 'B');
        if (g_.DoubleDownAfterSplit == 0 && hands >= 2)
            return Refuse("House rules do not allow Doubling Down after a Split.", 'B');
        if (g_.DoubleDownSoft == 0 && H.SoftTotal() != 0)
            return Refuse("House rules do not allow Doubling Down on Soft Hands.", 'B');
        if (g_.DrawToSplitAce == 0 && hands >= 2 && H.Count() >= 2 && H.Item(1)->IsAce())
            return Refuse("Sorry, You can't Double Down because House Rules don't allow Drawing to a Split Ace.", 'C');
        if (g_.TrainingMode && !CheckPlay("D"))
            return;
        if (!g_.BetChips)
            return;

        Currency extra = H.Bet();
        if (extra > g_.TableBalance)
            extra = std::max(g_.TableBalance, Currency());
        H.Bet(H.Bet() + extra);
        DrawBettedChips();
        MoveMoney(-extra);
        UpdateStatistics(g_, 5, false);
        ShowBalance();
        g_.PlaySound(WaveFiles::Chips);
        const CardPtr& last = H.Item(H.Count());
        H.Add(g_.Deck->Deal(last->CurX() + FeltLayout::PlayerNextDX, last->CurY() + FeltLayout::PlayerNextDY, 1));
        Pause(g_.LongDelay);
        if (g_.CurrentHand == g_.PlayerHands->Count())
            PlayOutDealerHand();
        else {
            ++g_.CurrentHand;
            ShowArrow();
        }
    });
}

int cTable::SplitSlotX(int slot) { return FeltLayout::SplitSlotX(slot); }

void cTable::Split()
{
    Trapped("frmMain.Split", [&] {
        if (!g_.HandInPlay)
            return;
        cHand& H = Current();
        if (H.Count() < 2 || H.Item(1)->Value() != H.Item(2)->Value())
            return Refuse("You can only split pairs.", 'A');
        if (g_.PlayerHands->Count() > g_.NumSplits)
            return Refuse("You can not split any more hands.", 'A');
        if (g_.TableBalance < H.Bet())
            return Refuse("Sorry, You don't have enough money to split this hand.", 'C');
        if (g_.ResplitAces == 0 && g_.CurrentHand > 1 && H.Item(1)->IsAce())
            return Refuse("Sorry, House Rules don't allow resplitting of Aces.", 'C');
        if (g_.TrainingMode && !CheckPlay("P"))
            return;

        const int handIndex = g_.CurrentHand;
        const int x = SplitSlotX(NextHandSlot);
        ++NextHandSlot;
        HandPtr N = g_.PlayerHands->Add();
        N->Bet(H.Bet());
        DrawBettedChips();
        MoveMoney(-N->Bet());
        UpdateStatistics(g_, 5, false);
        ShowBalance();
        g_.PlaySound(WaveFiles::Chips);

        CardPtr C = H.Item(2);
        H.Remove(2);
        g_.ports.Cards->DrawCard(felt_, C->Absolute(), x, FeltLayout::SplitHandY);
        C->CurX(x);
        C->CurY(FeltLayout::SplitHandY);
        N->Add(std::move(C));
        Repaint();
        ShowArrow();
        Pause(g_.ShortDelay);
        // The first hand's second card comes by the rules of a hit; it is
        // dealt, not chosen, so the play check is not asked for it.
        Hit();
        g_.CurrentHand = handIndex;
    });
}

void cTable::Surrender()
{
    Trapped("frmMain.Surrender", [&] {
        if (!g_.HandInPlay)
            return;
        const char* sentence = nullptr;
        if (g_.Surrender == 1)
            sentence = "House Rules do not allow Surrendering.";
        if (g_.PlayerHands->Count() > 1)
            sentence = "Sorry, You can only Surrender on your first 2 cards.";
        if (g_.PlayerHands->Item(1)->Count() > 2)
            sentence = "Sorry, You can only Surrender on your first 2 cards.";
        if (sentence)
            return Refuse(sentence, 'B');
        if (g_.TrainingMode && !CheckPlay("R"))
            return;

        cHand& F = *g_.PlayerHands->Item(1);
        const Currency half = F.Bet().Half();
        F.Bet(half);
        F.PayIn(g_, true);
        SetStatus("Surrendered");
        // The half stays on the felt as the next placed bet; it is returned
        // once, with the chips, when the player takes the bet back.
        MarkSettled(1);
        UpdateStatistics(g_, 6);
        ShowBalance();
        g_.HandInPlay = false;
        g_.BetPlaced = true;
        g_.FeltBet = half;
        g_.CurrentBet = half;
        ShowCurrentBet();
        ClearTable();
    });
}
