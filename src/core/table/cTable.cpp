// The table's own helpers: labels, speech, refusals, settled hands and money moves.
#include "core/table/cTable.h"

#include "core/table/UpdateStatistics.h"
#include "core/table/FeltLayout.h"
#include "core/table/cTableParts.h"

namespace {

std::string winsText(const GameState& g) { return WinsLabelText(g.Counters.Wins, g.Counters.Losses, g.Counters.Pushes); }

} // namespace

cTable::cTable(GameState& game, SurfaceId felt) : g_(game), felt_(felt)
{
    g_.ports.BetDrawer = this;
    CheckPlay = [](PlayerAction) { return true; };
    JudgeInsurance = [](bool) { return std::optional<std::string>(); };
    for (int i = 0; i < 6; ++i) {
        const FeltLayout::StackBase& b = FeltLayout::Stacks[i];
        stacks_[i] = {b.value, b.x, b.y, b.y};
    }
}

cTable::~cTable() { g_.ReleasePort(&Ports::BetDrawer, this); }

void cTable::SetLabel(TableLabel label, const std::string& text) { g_.ports.View->SetLabel(label, text); }

void cTable::SetStatus(const char* text)
{
    status_ = text;
    if (g_.ViewDraws()) SetLabel(TableLabel::CurrentStatus, text);
}

void cTable::RefreshWins()
{
    if (g_.ViewDraws()) SetLabel(TableLabel::Wins, winsText(g_));
}

void cTable::ShowBalance()
{
    if (g_.ViewDraws()) SetLabel(TableLabel::CurrentBalance, g_.Money.TableBalance().ToString());
}

void cTable::ShowCurrentBet()
{
    if (g_.ViewDraws()) SetLabel(TableLabel::CurrentBet, g_.Money.CurrentBet.ToString());
}


void cTable::Speech(const std::string& text, bool wait, std::optional<Animation> play, bool pointAtBox,
                    std::optional<Animation> playAfter)
{
    Assistant& a = *g_.ports.Agent;
    a.Show();
    if (pointAtBox) {
        TableView& v = *g_.ports.View;
        const ScreenPoint at = v.ToScreen(FeltLayout::BoxGesture.x, FeltLayout::BoxGesture.y);
        a.GestureAt(at.x, at.y);
    }
    if (play)
        a.Play(*play);
    a.Speak(text);
    if (playAfter)
        a.Play(*playAfter);
    a.Hide();
    if (wait)
        WaitForAssistant(g_);
}

void cTable::Refuse(const char* sentence, RefusalManner manner)
{
    Assistant& a = *g_.ports.Agent;
    if (manner == RefusalManner::Spoken) {
        a.Speak(sentence);
    } else {
        a.Show();
        a.Speak(sentence);
        a.Hide();
        if (manner == RefusalManner::ShownAndWaited)
            WaitForAssistant(g_);
    }
    g_.Round.HouseRuleRefused = true;
}

bool cTable::IsSettled(int hand) const
{
    return hand >= 1 && static_cast<std::size_t>(hand) <= settled_.size() && settled_[static_cast<std::size_t>(hand - 1)].settled;
}

void cTable::MarkSettled(int hand, Outcome how, bool surrendered)
{
    if (settled_.size() < static_cast<std::size_t>(hand))
        settled_.resize(static_cast<std::size_t>(hand));
    settled_[static_cast<std::size_t>(hand - 1)] = HandMark{true, how, surrendered};
}

void cTable::LoseHand(int hand, bool showStatus)
{
    cHand& h = *g_.OnTable.PlayerHands->Item(hand);
    if (showStatus)
        SetStatus("Player Busts");
    const Outcome how = IsBust(FactsOf(h)) ? Outcome::PlayerBusts : Outcome::DealerWins;
    h.PayIn(g_);
    ++g_.Counters.Losses;
    MarkSettled(hand, how);
    UpdateStatistics(g_, StatisticsOutcome::Loss);
}

void cTable::KeepFeltFromHands()
{
    RecordRound();
    // What the round leaves on the felt is exactly what the hands still hold.
    g_.Money.FeltFromHands(*g_.OnTable.PlayerHands);
    if (g_.Money.FeltBet() > Currency()) {
        g_.Money.CurrentBet = g_.Money.FeltBet();
        ShowCurrentBet();
    }
}

void cTable::EndRoundNow()
{
    KeepFeltFromHands();
    g_.Round.HandInPlay = false;
    g_.Round.BetPlaced = false;
    FinishRound();
}

