#include "core/training/CheckPlay.h"

#include <stdexcept>

#include "core/rules/Rules.h"
#include "core/table/GameState.h"
#include "core/table/Reporting.h"
#include "core/table/TableRules.h"
#include "core/training/IndexCheck.h"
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

namespace {

struct RightPlay {
    PlayJudgement J;
    std::optional<IndexAtCount> Index;
    int TrueCount = 0;
};

RightPlay FindRightPlay(GameState& game)
{
    const cHand& h = CurrentHandOf(game);
    const cCard& up = UpCardOf(game);
    RightPlay r;
    PlayJudgement& j = r.J;
    j.Class = ClassifyHand(h, up);

    // A cell without a code is no play: it is never read as Stand.
    if (j.Class.HasCell()) {
        const StrategyCell& cell = StrategyCellOf(game, j.Class);
        if (!cell.Code()) {
            j.Right = true;
            j.NoVerdict = NoPlayText(j.Class, cell);
            return r;
        }
        j.Stored = *cell.Code();
    } else
        j.Stored = StrategyCode::Hit;
    if (IndexCheckOn(game)) {
        if (const int row = IndexRowOf(j.Class)) {
            r.TrueCount = TableTrueCount(game);
            r.Index = IndexEntryAt(*IndexPlaysInUse(game), j.Class.Table, row, up.Value(), r.TrueCount);
            if (r.Index && r.Index->Holds) j.Stored = r.Index->Entry.Play.Play;
        }
    }

    const bool blocked = FirstChoiceBlocked(game, j.Stored);
    game.Round.HouseRuleRefused = blocked;
    // The first play of the code, or its second when the first is blocked.
    j.Resolved = blocked ? SecondPlay(j.Stored) : FirstPlay(j.Stored);
    if (blocked && j.Resolved == PlayerAction::Split && SplitRefused(game, h)) j.Resolved = LastPlay(j.Stored);
    if ((j.Resolved == PlayerAction::Hit || j.Resolved == PlayerAction::Double) && DrawRefused(game, h))
        j.Resolved = PlayerAction::Stand;
    return r;
}

// The index tells the advice when its play is the one called for, or when the player made the
// index play before its index was reached.
bool IndexTells(const RightPlay& r, std::optional<PlayerAction> action)
{
    if (!r.Index) return false;
    const PlayerAction indexPlay = FirstPlay(r.Index->Entry.Play.Play);
    return r.Index->Holds ? r.J.Resolved == indexPlay : action && *action == indexPlay;
}

std::string AdviceFor(GameState& game, const RightPlay& r, PlayerAction action)
{
    const cHand& h = CurrentHandOf(game);
    const cCard& up = UpCardOf(game);
    const AdviceHand facts{h.HardTotal(), h.SoftTotal(), h.Item(1)->Value(), h.Item(1)->Name(),
                           h.Count() >= 2 ? h.Item(2)->Name() : std::string()};
    return AdviceText(r.J.Class, r.J.Resolved, action, facts, up, AdviceWording::Table);
}

} // namespace

PlayJudgement JudgeRightPlay(GameState& game)
{
    RightPlay r = FindRightPlay(game);
    if (!r.J.NoVerdict.empty()) {
        r.J.Advice = r.J.NoVerdict;
        return r.J;
    }
    const cCard& up = UpCardOf(game);
    if (IndexTells(r, std::nullopt)) {
        r.J.ByIndex = true;
        r.J.Advice = IndexAdvice(r.J.Class, *r.Index, r.J.Resolved, up, r.TrueCount);
    } else {
        // Another action than the play, so the reasons for the play are given.
        r.J.Advice = AdviceFor(game, r, r.J.Resolved == PlayerAction::Stand ? PlayerAction::Hit : PlayerAction::Stand);
    }
    return r.J;
}

PlayJudgement JudgePlay(GameState& game, PlayerAction action)
{
    RightPlay r = FindRightPlay(game);
    PlayJudgement& j = r.J;
    const cHand& h = CurrentHandOf(game);
    if (j.Resolved == action)
        j.Right = true;
    else if (j.Class.Table == StrategyTable::Hard && j.Resolved == PlayerAction::Double && h.Count() != 2)
        j.Right = true;
    if (j.Right)
        return j;

    if (IndexTells(r, action)) {
        // What a play costs is worked out off a full shoe: at this count it would mislead.
        j.ByIndex = true;
        j.Advice = IndexAdvice(j.Class, *r.Index, j.Resolved, UpCardOf(game), r.TrueCount);
        return j;
    }
    j.Advice = AdviceFor(game, r, action);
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
        if (!j.NoVerdict.empty())
            GiveAdvice(game, j.NoVerdict);
        else if (!right) {
            std::string text = j.Advice;
            if (!j.Cost.empty()) {
                if (text.size() < 2 || text.compare(text.size() - 2, 2, kLineBreak) != 0) text += kLineBreak;
                text += j.Cost;
            }
            game.ports.View->ShowLastAdvice(text);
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
