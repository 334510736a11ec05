// Bets and chips: placing, changing and taking back the bet; drawing the chip piles.
#include "core/table/cTable.h"

#include <algorithm>
#include <cmath>

#include "core/chips/ChipBreakdown.h"
#include "core/table/UpdateStatistics.h"
#include "core/table/FeltLayout.h"
#include "core/table/TableChips.h"
#include "core/table/cTableParts.h"

namespace {

// These are two sentences joined by '|', handed whole to Speech.
const char* const kPitBoss =
    "The Pit Boss doesn't like it if you try to remove your bet while a hand is in play.|"
    "You can't remove your bet while you're playing a hand.";

} // namespace

// This does nothing while a hand is in play. Chips already on the felt become the bet without
// touching the balance. Otherwise the bet is cut to the balance and moved from the balance to the
// felt.
void cTable::PlaceBet()
{
    if (g_.Round.HandInPlay)
        return;
    TakeFinishedRoundAway();
    if (g_.Money.FeltBet() > Currency()) {
        // Chips left by the last round are already off the balance.
        g_.Round.BetPlaced = true;
        DrawBettedChips();
        g_.ports.View->RefreshFelt();
        return;
    }
    // For example, with a balance of 30 and a bet of 50, the bet and LastBet become 30. A negative
    // balance gives a bet of 0.
    if (g_.Money.TableBalance() < g_.Money.CurrentBet) {
        g_.Money.CurrentBet = std::max(g_.Money.TableBalance(), Currency());
        ShowCurrentBet();
        g_.Money.LastBet = g_.Money.CurrentBet;
    }
    g_.Money.ChosenBet = g_.Money.CurrentBet;  // placed from the balance: the player's own bet
    DrawBettedChips();
    g_.ports.View->RefreshFelt();
    // The chips are drawn before the money moves to the felt. The player's own piles are rebuilt
    // after it.
    g_.Money.ToFelt(g_.Money.CurrentBet);
    UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
    g_.Round.BetPlaced = true;
    BuildPlayerChips(g_);
    DrawPlayerschips();
    ShowBalance();
}

// Mouse-ups are ignored during a hand. The first of the six stacks whose area holds the point is
// used. The left button raises the bet and any other button lowers it.
void cTable::ChipAreaMouseUp(int button, int x, int y)
{
    if (g_.Round.HandInPlay)
        return;
    if (!g_.OnTable.BetChips)
        g_.OnTable.BetChips = std::make_unique<cChips>();
    for (const Stack& s : stacks_) {
        if (x < s.baseX || x > s.baseX + FeltLayout::ChipWidth)
            continue;
        std::int64_t yTo;
        // The largest-chip stack reacts only from its top up to one chip width. The half-unit
        // stack reacts from its top to its base, and the others reach one chip width below their
        // base.
        if (s.value == ChipDenominations.front()) yTo = s.topY + FeltLayout::ChipWidth;  // the largest chips
        else if (s.value == 0) yTo = s.baseY;
        else yTo = s.baseY + FeltLayout::ChipWidth;
        if (y >= s.topY && y <= yTo) {
            // Only a positive denomination becomes the chip in hand, so the half-unit stack never
            // does.
            if (s.value > 0)
                chipInHand_ = s.value;
            AdjustBet(button == LeftButton ? BetStep::Raise : BetStep::Lower, s.value);
            return;
        }
    }
}

// A value of 0 stands for half a unit (Scale/2 ticks); any other value is that many units. The bet
// and its chips change only when the step passes its limits.
void cTable::AdjustBet(BetStep step, std::int32_t value)
{
    if (g_.Round.HandInPlay)
        return;
    if (!g_.OnTable.BetChips)
        g_.OnTable.BetChips = std::make_unique<cChips>();
    // The half-unit stack moves half a unit.
    const Currency chip = value == 0 ? Currency::FromTicks(Currency::Scale / 2) : Currency::FromUnits(value);
    const bool onFelt = g_.Money.FeltBet() > Currency();
    if (step == BetStep::Raise) {
        const Currency next = g_.Money.CurrentBet + chip;
        // With chips on the felt, only the added chip must fit the balance, because the rest is
        // already off it. For example, with 40 in the balance and 30 on the felt, adding 25 fits.
        // With nothing on the felt, 30 + 25 = 55 is more than 40 and is refused.
        const bool fits = onFelt ? chip <= g_.Money.TableBalance() : next <= g_.Money.TableBalance();
        if (next <= Currency::FromUnits(g_.Options.TableMax) && fits) {
            TakeFinishedRoundAway();
            g_.Money.CurrentBet = next;
            if (onFelt)
                MoveFeltBet(chip);
            else
                g_.OnTable.BetChips->Add(static_cast<std::int16_t>(value));
        }
    } else {
        const Currency next = g_.Money.CurrentBet - chip;
        // A bet is never lowered below the table minimum. With a felt bet, the chip taken off
        // cannot exceed what lies there.
        if (next >= Currency::FromUnits(g_.Options.TableMin) && (!onFelt || chip <= g_.Money.FeltBet())) {
            TakeFinishedRoundAway();
            g_.Money.CurrentBet = next;
            if (onFelt)
                MoveFeltBet(-chip);
            else
                g_.OnTable.BetChips->Remove(value);
        }
    }
    // ChosenBet is updated even when the step was refused; it then simply equals the unchanged
    // bet.
    g_.Money.ChosenBet = g_.Money.CurrentBet;
    ShowCurrentBet();
}

std::int32_t cTable::ChipInHand() const
{
    if (chipInHand_ > 0)
        return chipInHand_;
    // This picks the largest positive denomination that does not exceed the table minimum, and
    // never less than 1. For example, with denominations 1, 5, 25 and 100 and a minimum of 10, it
    // gives 5.
    std::int32_t chip = 1;
    for (int d : ChipDenominations)
        if (d > 0 && d <= g_.Options.TableMin && d > chip)
            chip = d;
    return chip;
}

void cTable::PlaceLastBetAgain()
{
    if (!g_.Round.GameStarted || g_.Round.HandInPlay)
        return;
    TakeFinishedRoundAway();
    // The player's own bet is used when one is set; otherwise the last bet.
    const Currency chosen = g_.Money.ChosenBet > Currency() ? g_.Money.ChosenBet : g_.Money.LastBet;
    if (g_.Money.FeltBet() > Currency()) {
        // The box already holds chips: it is brought to the player's bet.
        const Currency reachable = g_.Money.FeltBet() + std::max(g_.Money.TableBalance(), Currency());
        // The change is capped by what the felt and the balance can reach together. For example,
        // with 10 on the felt, 15 in the balance and a chosen bet of 50, the felt gains 15. With a
        // chosen bet of 5, the felt loses 5.
        MoveFeltBet((chosen < reachable ? chosen : reachable) - g_.Money.FeltBet());
        g_.Round.BetPlaced = true;
        ShowCurrentBet();
        return;
    }
    // With nothing on the felt, PlaceBet places the bet and may cut it to the balance.
    g_.Money.CurrentBet = chosen;
    ShowCurrentBet();
    PlaceBet();
}

void cTable::MoveFeltBet(Currency toFelt)
{
    // A bet already on the felt changes by moving money between it and the balance.
    g_.Money.ToFelt(toFelt);
    // A positive amount moves money from the balance to the felt and a negative one moves it back.
    // Either way, the current bet follows the felt.
    g_.Money.CurrentBet = g_.Money.FeltBet();
    UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
    DrawBettedChips();
    BuildPlayerChips(g_);
    DrawPlayerschips();
    ShowBalance();
}

void cTable::BetChipMouseUp(int button)
{
    // Only the right button takes the bet back.
    if (button == RightButton)
        RemoveBetPlayed();
}

void cTable::RemoveBetPlayed()
{
    // Felt money returns only when a bet pile exists. Every hand's bet is zeroed either way.
    Trapped("frmMain.RemoveBetPlayed", [&] {
        if (g_.Round.HandInPlay) {
            Speech(kPitBoss, true, Animation::GetAttention);
            return;
        }
        TakeFinishedRoundAway();
        if (g_.OnTable.BetChips) {
            // Only what really lies on the felt goes back to the balance.
            g_.Money.FeltToBalance();
            UpdateStatistics(g_, StatisticsOutcome::MoneyMoved, false);
            ShowBalance();
            // After the bet is taken back, the box shows the last bet again.
            g_.Money.CurrentBet = g_.Money.LastBet;
            ShowCurrentBet();
            ClearBetChips();
            BuildPlayerChips(g_);
            DrawPlayerschips();
        }
        for (const auto& h : *g_.OnTable.PlayerHands)
            h->Bet(Currency());
        UpdateStatistics(g_, StatisticsOutcome::Nothing, false);
    });
}

void cTable::ShowPlayerChips()
{
    BuildPlayerChips(g_);
    DrawPlayerschips();
}

void cTable::ClearBetChips()
{
    // Dropping the pile and redrawing with `reset` empties the bet images. The bet then counts as
    // not placed.
    g_.OnTable.BetChips.reset();
    DrawBettedChips(true);
    g_.Round.BetPlaced = false;
}

void cTable::DrawPlayerschips()
{
    // While this flag is set, FeltPaint does not redraw.
    g_.Round.ChipsDrawing = true;
    const bool drawing = g_.ViewDraws();
    RandomSource& rng = *g_.ports.Random;
    if (drawing)
        rng.Reseed();
    scratch_.clear();
    const cChips* pile = g_.OnTable.PlayerChips.get();
    std::int64_t counts[6] = {};
    // Each run of the player's pile is counted on the stack of the same value. A value with no
    // stack is not counted.
    if (pile)
        for (const cChips::Run& r : pile->Runs())
            for (int i = 0; i < 6; ++i)
                if (stacks_[i].value == r.chip.Value()) { counts[i] += r.count; break; }
    int lastOffset = -1;
    for (int k = 0; k < 6; ++k) {
        Stack& s = stacks_[k];
        const std::int64_t n = counts[k];
        // At most MaxPaintedPerPile chips are painted per stack. The stack's top still uses the
        // full count, so its clickable area covers the whole pile.
        const std::int64_t painted = drawing ? std::min(n, FeltLayout::MaxPaintedPerPile) : 0;
        for (std::int64_t i = 1; i <= painted; ++i) {
            int j = lastOffset;
            // The half-unit stack has no offset of its own. It reuses the previous stack's offset,
            // or -1 if no chip was painted before it.
            if (s.value != 0) {
                j = static_cast<int>(std::floor(2.0 * rng.Next() - 2.0));
                lastOffset = j;
            }
            scratch_.push_back({s.value, s.baseX + j, static_cast<int>(s.baseY - FeltLayout::ChipStep * (i - 1))});
        }
        // For example, 3 chips give a top at baseY - 3 × ChipStep. ChipAreaMouseUp tests clicks
        // against this top.
        s.topY = s.baseY - FeltLayout::ChipStep * n;
    }
    if (drawing) {
        g_.ports.View->PaintChipArea(scratch_);
        SetLabel(TableLabel::CurrentBalance, pile ? pile->TotalValue().ToString() : std::string("0"));
    }
    g_.Round.ChipsDrawing = false;
}

bool cTable::BetsByHand() const
{
    // Bets are drawn by hand only during a hand with more than one hand, that is after a split.
    return g_.Round.HandInPlay && g_.OnTable.PlayerHands && g_.OnTable.PlayerHands->Count() > 1;
}

void cTable::AppendHandColumns()
{
    cChips pile;
    for (const auto& h : *g_.OnTable.PlayerHands) {
        if (h->Count() == 0)
            continue;
        pile.Clear();
        AppendBreakdown(pile, h->Bet());
        const cCard& first = *h->Item(1);
        const int x = first.CurX() + FeltLayout::HandBetDX;
        int y = first.CurY() + FeltLayout::HandBetDY;
        std::int64_t room = FeltLayout::MaxImagesPerHandBet;
        // Largest chips at the bottom: what a short column leaves out is small change.
        for (const FeltLayout::FamilyPlace& f : FeltLayout::Families) {
            const std::int64_t n = std::min(pile.CountOf(static_cast<std::int16_t>(f.denomination)), room);
            for (std::int64_t i = 0; i < n; ++i) {
                scratch_.push_back({f.denomination, x, y});
                y -= FeltLayout::FamilyStep;
            }
            room -= n;
        }
    }
}

// The bet is drawn either in per-hand columns or as one pile at the box. The per-family positions
// in the last branch are reached only for insurance. A null pile shows an empty list.
void cTable::ShowFamily(ChipFamily family, const cChips* pile)
{
    if (!g_.ViewDraws())
        return;
    scratch_.clear();
    const bool byHand = family == ChipFamily::Bet && BetsByHand();
    if (byHand) {
        AppendHandColumns();
    } else if (pile && family == ChipFamily::Bet) {
        int y = FeltLayout::BoxChipY;
        std::int64_t room = FeltLayout::MaxImagesAtBox;
        for (const FeltLayout::FamilyPlace& f : FeltLayout::Families) {
            const std::int64_t n = std::min(pile->CountOf(static_cast<std::int16_t>(f.denomination)), room);
            for (std::int64_t i = 0; i < n; ++i) {
                scratch_.push_back({f.denomination, FeltLayout::BoxChipX, y, FeltLayout::BoxChipSize});
                y -= FeltLayout::BoxChipStep;
            }
            room -= n;
        }
    } else if (pile) {
        for (const FeltLayout::FamilyPlace& f : FeltLayout::Families) {
            const std::int64_t n = std::min(pile->CountOf(static_cast<std::int16_t>(f.denomination)), FeltLayout::MaxImagesPerFamily);
            const int x = family == ChipFamily::Bet ? f.betX : f.insX;
            int y = family == ChipFamily::Bet ? f.betY : f.insY;
            for (std::int64_t i = 1; i <= n; ++i) {
                scratch_.push_back({f.denomination, x, y});
                y -= FeltLayout::FamilyStep;
            }
        }
    }
    if (family == ChipFamily::Bet)
        betImagesByHand_ = byHand;
    g_.ports.View->ShowChipImages(family, scratch_);
}

void cTable::ShowBetAtBox()
{
    // The hands' columns go with their cards; what the round left stands at the box.
    if (betImagesByHand_ && !BetsByHand())
        ShowFamily(ChipFamily::Bet, g_.OnTable.BetChips.get());
}

void cTable::DrawBettedChips(bool reset)
{
    g_.Round.ChipsDrawing = true;
    try {
        // When the view does not draw, the bet pile is kept empty, because the money itself is
        // held in FeltBet.
        if (g_.ViewDraws())
            BuildBetChips(g_, reset);
        else if (!g_.OnTable.BetChips)
            g_.OnTable.BetChips = std::make_unique<cChips>();  // the money itself is FeltBet
        else
            g_.OnTable.BetChips->Clear();
    } catch (const std::exception&) {
        // Drawing goes on with whatever pile exists.
    }
    // The pile is shown and the flag cleared even when building the pile failed.
    ShowFamily(ChipFamily::Bet, g_.OnTable.BetChips.get());
    g_.Round.ChipsDrawing = false;
}

void cTable::DrawInsuranceChips() { DrawInsuranceChips(g_.Money.InsuranceBet()); }

void cTable::DrawInsuranceChips(Currency amount)
{
    g_.Round.ChipsDrawing = true;
    try {
        // An error in building the pile is dropped, so the flag is still cleared and whatever pile
        // exists is shown.
        BuildInsuranceChips(g_, amount);
    } catch (const std::exception&) {
    }
    ShowFamily(ChipFamily::Insurance, g_.OnTable.InsuranceChips.get());
    g_.Round.ChipsDrawing = false;
}
