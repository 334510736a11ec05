#include "core/training/CheckPlay.h"

#include <stdexcept>

#include "core/rules/Rules.h"
#include "core/table/GameState.h"
#include "core/table/Reporting.h"
#include "core/table/TableRules.h"
#include "core/training/PlayCost.h"
#include "core/training/StrategyCodes.h"
#include "core/training/TrainingHistory.h"

namespace {

const char* const kLineBreak = "\r\n";

// The table's own refusals, asked here so the advice never calls for a play
// the table would refuse.
bool DoubleRefused(const GameState& g, const cHand& h)
{
    return MayDouble(RulesInForce(g), FactsOf(h), g.OnTable.PlayerHands->Count()) != Refusal::None;
}

bool SplitRefused(const GameState& g, const cHand& h)
{
    return MaySplit(RulesInForce(g), FactsOf(h), g.OnTable.PlayerHands->Count(), g.Round.CurrentHand, g.Money.TableBalance(), h.Bet()) !=
           Refusal::None;
}

bool SurrenderRefused(const GameState& g)
{
    return MaySurrender(RulesInForce(g), g.OnTable.PlayerHands->Count(), g.OnTable.PlayerHands->Item(1)->Count()) != Refusal::None;
}

// A hand made by splitting Aces takes no card beyond its second unless the
// house allows it: neither a hit nor a double.
bool DrawRefused(const GameState& g, const cHand& h)
{
    return MayHit(RulesInForce(g), FactsOf(h), g.OnTable.PlayerHands->Count()) != Refusal::None;
}

const cHand& CurrentHandOf(const GameState& g) { return *g.OnTable.PlayerHands->Item(g.Round.CurrentHand); }

// With no hole card the dealer holds his up card alone.
const cCard& UpCardOf(const GameState& g)
{
    const cHand& d = *g.OnTable.DealerHand;
    return *d.Item(d.Count() == 1 ? 1 : 2);
}

std::string Verb(PlayerAction resolved)
{
    switch (resolved) {
    case PlayerAction::Stand: return "stand on";
    case PlayerAction::Double: return "Double Down on";
    case PlayerAction::Surrender: return "Surrender on";
    default: return "";
    }
}

// " with a 9", " with an Ace", " with an 8".
std::string WithA(const std::string& name)
{
    const bool vowelSound = !name.empty() && (name[0] == 'A' || name[0] == '8');
    return std::string(vowelSound ? " with an " : " with a ") + name;
}

// "8's", "Ace's", "King's"; two ten-valued cards of different ranks are "Tens".
std::string PairOf(const AdviceHand& h)
{
    if (!h.SecondName.empty() && h.SecondName != h.FirstName && h.FirstValue == 10) return "Tens";
    return h.FirstName + "'s";
}

std::string SoftAdvice(PlayerAction r, int total, const cCard& up, const std::string& pair, const char* soft)
{
    const std::string N = WithA(up.Name());
    const std::string t = std::string(soft) + " " + std::to_string(total);
    std::string s;
    if (r == PlayerAction::Hit) s = "You must Hit on a " + t + N + " showing.";
    else if (r == PlayerAction::Split) s = "You must Split a Pair of " + pair + N + " showing.";
    else s = "You must " + Verb(r) + " a " + t + N + " showing.";
    std::string reason;
    if (up.Value() >= 2 && up.Value() <= 6 && (r == PlayerAction::Hit || r == PlayerAction::Double))
        reason = "The Dealer has a good chance of busting and your hand can't be hurt by taking another card.";
    return s + kLineBreak + reason;
}

std::string PairAdvice(PlayerAction r, PlayerAction action, int v, const std::string& F, const cCard& up)
{
    const std::string N = WithA(up.Name());
    std::string s;
    using A = PlayerAction;
    if (r == A::Hit) s = "You must Hit a Pair of " + F + N + " showing.";
    else if (r == A::Split) s = "You must Split a Pair of " + F + N + " showing.";
    else s = "You must " + Verb(r) + " a Pair of " + F + N + " showing.";

    std::string reason;
    const int u = up.Value();
    // "Always split" only where splitting is the play now, not when the rules forbid it.
    if (v == 1) {
        if (action != A::Split && r == A::Split) reason = "You should Always split a pair of Aces.";
    } else if (v == 5) {
        if (action == A::Split || action == A::Double)
            reason = std::string("You should never split a pair of 5's because a Hard Total of 10 is a better bet.") +
                     kLineBreak + "You should Double Down a pair of fives on everything but a 10 or Ace.";
    } else if (v == 8) {
        if (action != A::Split && r == A::Split) reason = "You should Always split a pair of 8's.";
    } else if (v == 10) {
        if (action == A::Split) reason = "You should never split a pair of 10's or Face Cards because a Hard Total of 20 is better.";
    } else if (r == A::Split) {
        if (u == 1 || u >= 7)
            reason = "The Dealer has a Strong Card so Splitting this pair could help minimize your losses.";
        else
            reason = "The Dealer has a good chance of busting so splitting this pair could double your winnings.";
    }
    return s + kLineBreak + reason;
}

std::string HardAdvice(PlayerAction r, int total, const cCard& up, const std::string& pair, const std::string& reason,
                       const char* hard)
{
    const std::string N = WithA(up.Name());
    const std::string t = std::string(hard) + " " + std::to_string(total);
    std::string s;
    if (r == PlayerAction::Hit) s = "You must hit on a " + t + N + " showing.";
    else if (r == PlayerAction::Split) s = "You must Split a Pair of " + pair + N + " showing.";
    else s = "You must " + Verb(r) + " a " + t + N + " showing.";
    return s + " " + reason;
}

} // namespace

std::string AdviceText(const HandClass& hand, PlayerAction resolved, PlayerAction action, const AdviceHand& h,
                       const cCard& up, AdviceWording wording)
{
    const bool drill = wording == AdviceWording::Drill;
    switch (hand.Table) {
    case StrategyTable::Soft:
        return SoftAdvice(resolved, h.Soft, up, PairOf(h), drill ? "soft" : "Soft");
    case StrategyTable::Pair:
        return PairAdvice(resolved, action, h.FirstValue, PairOf(h), up);
    case StrategyTable::Hard:
        break;
    }
    // The reason goes with the play it gives: stand on 17 to 21, hit 8 or less.
    std::string reason;
    if (h.Hard >= 17 && resolved == PlayerAction::Stand) reason = "Always Stand on a Hard 17 to 21.";
    if (!hand.HasCell() && resolved == PlayerAction::Hit) reason = "You should never stand on a Hard 11 or Less.";
    return HardAdvice(resolved, h.Hard, up, PairOf(h), reason, drill ? "hard" : "Hard");
}

void GiveAdvice(GameState& g, const std::string& text)
{
    Assistant& a = *g.ports.Agent;
    a.Show();
    a.GestureAt(a.Left() + a.Width() + 100, a.Top() + 140);
    a.Speak(text);
    a.Hide();
    WaitForAssistant(g);
}

bool FirstChoiceBlocked(const GameState& game, StrategyCode code)
{
    const cHand& h = CurrentHandOf(game);
    bool blocked = false;
    switch (FirstPlay(code)) {
    case PlayerAction::Double: blocked = DoubleRefused(game, h); break;
    case PlayerAction::Split: blocked = SplitRefused(game, h); break;
    case PlayerAction::Surrender: blocked = SurrenderRefused(game); break;
    default: break;
    }
    return blocked || game.Money.TableBalance() < h.Bet();
}

PlayJudgement JudgePlay(GameState& game, PlayerAction action)
{
    const cHand& h = CurrentHandOf(game);
    const cCard& up = UpCardOf(game);
    PlayJudgement j;
    j.Class = ClassifyHand(h, up);

    // An empty cell is the "S" the editor shows; a text that is no code is
    // read the same way, so the player can always satisfy it.
    j.Stored = j.Class.HasCell() ? StrategyCellOf(game, j.Class).Read() : StrategyCode::Hit;

    const bool blocked = FirstChoiceBlocked(game, j.Stored);
    game.Round.HouseRuleRefused = blocked;
    // The first play of the code, or its second when the first is blocked.
    j.Resolved = blocked ? SecondPlay(j.Stored) : FirstPlay(j.Stored);
    if ((j.Resolved == PlayerAction::Hit || j.Resolved == PlayerAction::Double) && DrawRefused(game, h))
        j.Resolved = PlayerAction::Stand;

    if (j.Resolved == action)
        j.Right = true;
    else if (j.Class.Table == StrategyTable::Hard && j.Resolved == PlayerAction::Double && h.Count() != 2)
        j.Right = true;
    if (j.Right)
        return j;

    const AdviceHand facts{h.HardTotal(), h.SoftTotal(), h.Item(1)->Value(), h.Item(1)->Name(),
                           h.Count() >= 2 ? h.Item(2)->Name() : std::string()};
    j.Advice = AdviceText(j.Class, j.Resolved, action, facts, up, AdviceWording::Table);
    j.Cost = PlayCostSentence(game, action);
    return j;
}

bool CheckPlay(GameState& game, PlayerAction action, const char* where)
{
    bool right = false;
    try {
        PlayJudgement j = JudgePlay(game, action);
        game.Round.HouseRuleRefused = false;
        right = j.Right;
        if (!right) {
            std::string text = j.Advice;
            if (!j.Cost.empty()) {
                if (text.size() < 2 || text.compare(text.size() - 2, 2, kLineBreak) != 0) text += kLineBreak;
                text += j.Cost;
            }
            GiveAdvice(game, text);
            NoteMistake(game, j.Class, action, j.Resolved);
        }
    } catch (const std::exception& e) {
        game.Round.HouseRuleRefused = false;
        ReportError(game, where, e);
        right = false;
    }
    game.Round.HouseRuleRefused = false;
    return right;
}
