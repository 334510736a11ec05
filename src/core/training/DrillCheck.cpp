#include "core/training/DrillCheck.h"

#include <cmath>
#include <stdexcept>

#include "core/table/Assistant.h"
#include "core/table/GameState.h"
#include "core/table/Reporting.h"
#include "core/training/CheckPlay.h"
#include "core/training/IndexCheck.h"
#include "core/training/StrategyCodes.h"

namespace {

// First play of a two-part code unless the house has just refused it; a
// surrender code is a surrender, which the drill can't refuse. The drill
// offers no surrender, so "surrender, else split" asks for the split.
PlayerAction Resolve(StrategyCode code, StrategyTable table, bool refused)
{
    if (code == StrategyCode::SurrenderSplit)
        return refused || table != StrategyTable::Pair ? LastPlay(code) : PlayerAction::Split;
    switch (FirstPlay(code)) {
    case PlayerAction::Double:
        return refused ? SecondPlay(code) : PlayerAction::Double;
    case PlayerAction::Split:
        // Only a pair can be split: elsewhere the code's second play is the play.
        return refused || table != StrategyTable::Pair ? SecondPlay(code) : PlayerAction::Split;
    default:
        return FirstPlay(code);
    }
}

} // namespace

DrillJudgement JudgeDrill(const GameState& game, const std::array<cCard, 3>& cards, PlayerAction action,
                          std::optional<int> trueCount)
{
    const int first = cards[0].Value(), second = cards[1].Value(), up = cards[2].Value();
    if (first < 1 || first > 10 || second < 1 || second > 10)
        throw std::invalid_argument("a drill card without a value");

    HandFacts facts;
    facts.Cards = 2;
    facts.FirstValue = first;
    facts.SecondValue = second;
    facts.FirstIsAce = first == 1;
    facts.Hard = first + second;
    // Soft by value: the second Ace of Ace-Ace has no name.
    facts.Soft = (first == 1 || second == 1) ? facts.Hard + 10 : 0;

    DrillJudgement j;
    j.Class = ClassifyHand(facts, up);
    // A cell without a code is no play: it is never read as Stand.
    StrategyCode stored = StrategyCode::Hit;
    if (j.Class.HasCell()) {
        const StrategyCell& cell = StrategyCellOf(game, j.Class);
        if (!cell.Code()) {
            j.Right = true;
            j.Resolved = action;
            j.NoVerdict = NoPlayText(j.Class, cell);
            return j;
        }
        stored = *cell.Code();
    }
    std::optional<IndexAtCount> index;
    const exact::IndexPlays* plays = trueCount ? IndexPlaysInUse(game) : nullptr;
    if (plays && IndexRowOf(j.Class) != 0) {
        index = IndexEntryAt(*plays, j.Class.Table, IndexRowOf(j.Class), up, *trueCount);
        if (index && index->Holds) stored = index->Entry.Play.Play;
    }
    j.Resolved = Resolve(stored, j.Class.Table, game.Round.HouseRuleRefused);

    // The drill has no surrender: every answer to one is right.
    j.Right = j.Resolved == action || j.Resolved == PlayerAction::Surrender;
    if (j.Right) return j;

    if (index) {
        const PlayerAction indexPlay = FirstPlay(index->Entry.Play.Play);
        if (index->Holds ? j.Resolved == indexPlay : action == indexPlay) {
            j.Advice = IndexAdvice(j.Class, *index, j.Resolved, cards[2], *trueCount);
            return j;
        }
    }

    const AdviceHand hand{facts.Hard, facts.Soft, first, cards[0].Name()};
    j.Advice = AdviceText(j.Class, j.Resolved, action, hand, cards[2], AdviceWording::Drill);
    return j;
}

bool DrillCheckPlay(GameState& game, const std::array<cCard, 3>& cards, PlayerAction action,
                    std::optional<PlayerAction>& expected, std::optional<int> trueCount)
{
    bool right = false;
    try {
        DrillJudgement j = JudgeDrill(game, cards, action, trueCount);
        right = j.Right;
        if (!j.NoVerdict.empty()) GiveAdvice(game, j.NoVerdict);
        else if (!right) GiveAdvice(game, j.Advice);
        else WaitForAssistant(game);
        expected = j.Resolved;
    } catch (const std::exception& e) {
        game.Round.HouseRuleRefused = false;
        ReportError(game, "frmDrills.CheckPlay", e);
        return false;
    }
    game.Round.HouseRuleRefused = false;
    return right;
}

std::string DrillHintText(const GameState& game, const std::array<cCard, 3>& cards, std::optional<int> trueCount)
{
    std::string advice;
    for (PlayerAction a : {PlayerAction::Stand, PlayerAction::Hit, PlayerAction::Double, PlayerAction::Split}) {
        const DrillJudgement j = JudgeDrill(game, cards, a, trueCount);
        if (j.Right) continue;
        // The index's own words where it decides.
        if (j.Advice.rfind("You", 0) != 0) return j.Advice;
        if (advice.empty()) advice = j.Advice;
    }
    return advice.empty() ? std::string("Any answer is right here: the drill has no surrender.") : advice;
}

void PlaceAssistantForDrills(Assistant& agent, int mainLeft, int mainTop, int mainHeight)
{
    const int left = mainLeft - agent.Width();
    const int top = static_cast<int>(std::lround(mainTop + mainHeight / 2.0 - agent.Height() / 2.0));
    agent.MoveTo(left, top);
}
