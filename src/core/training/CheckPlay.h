#pragma once
#include <string>

#include "core/rules/HandClass.h"
#include "core/rules/PlayerAction.h"
#include "core/rules/StrategyCode.h"

struct GameState;
class cCard;

// What the advice names of the player's hand.
struct AdviceHand {
    int Hard = 0;
    int Soft = 0;
    int FirstValue = 0;
    std::string FirstName;
    // Empty when unknown; a pair of two names (a Jack with a ten) is named by value.
    std::string SecondName = {};
};

// The table says "Soft 18", "Hard 12"; the drills say "soft 18", "hard 12".
enum class AdviceWording { Table, Drill };

// The spoken advice for a wrong play: the sentence naming the resolved play
// and its reason, for the table the hand was looked up in.
std::string AdviceText(const HandClass& hand, PlayerAction resolved, PlayerAction action, const AdviceHand& h,
                       const cCard& up, AdviceWording wording);

// The assistant shows, gestures, speaks the text, hides, and is waited for.
void GiveAdvice(GameState& game, const std::string& text);

// What the strategy says about the current hand against the player's action.
struct PlayJudgement {
    HandClass Class;
    StrategyCode Stored = StrategyCode::Stand;  // the cell's code
    // Why there is no verdict: the cell holds no code (empty, missing or a
    // text that is none); the play then goes ahead. Empty when judged.
    std::string NoVerdict;
    PlayerAction Resolved = PlayerAction::Stand;  // the play the strategy calls for now
    bool Right = false;
    std::string Advice;    // the spoken text when the play is wrong
    std::string Cost;      // what the wrong play costs, told after the advice; may be empty
    bool ByIndex = false;  // an index play at the true count decided the play or the advice
};

// True when the first play of a stored code (DoubleHit, SplitStand, ...) may
// not be made for the current hand now: the house rules the table applies
// to a double, a split or a surrender, then the money on the table.
bool FirstChoiceBlocked(const GameState& game, StrategyCode code);

// The play the strategy (or, with the index check on, the index play at the true count) calls
// for on the current hand, with its advice as a hint gives it; nothing is judged. Throws on a
// hand or up card missing.
PlayJudgement JudgeRightPlay(GameState& game);

// Looks up, resolves and judges the player's action for the current hand; no
// speech. Throws on a hand or up card missing.
PlayJudgement JudgePlay(GameState& game, PlayerAction action);

// The play check the table asks before each action while training is on:
// true lets the action go ahead. A wrong play is explained by the assistant
// (shown, gesturing, speaking, hidden, waited for) and refused. An error is
// reported as `where` and refuses the action. HouseRuleRefused is left False.
bool CheckPlay(GameState& game, PlayerAction action, const char* where = "frmMain.CheckPlay");
