#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/cards/cCard.h"
#include "core/rules/PlayerAction.h"

class CIniManager;
class RandomSource;
struct GameState;

// A drill hand: the player's two card values and the dealer's up card value
// (Ace = 1, ten-valued cards = 10).
struct DrillHand {
    std::int16_t First = 0;
    std::int16_t Second = 0;
    std::int16_t Up = 0;
    // An index drill's hand is played at a true count.
    bool Counted = false;
    std::int16_t TrueCount = 0;
    bool operator==(const DrillHand&) const = default;
};

// The fixed list of 540 hands in its order: for F = 2..9, S = F-1..10 (an
// Ace for 1), U = Ace..10; then Ten-Ten and Ace-Ace against every up card.
std::vector<DrillHand> StandardDrillList();

// Every two-card hand class once against every up card: hard 5 to 19 from two
// unequal cards, soft 13 to soft 20 and the ten pairs. 330 hands; the cards of
// a hard class are one of its makeups, drawn by rng.
std::vector<DrillHand> AllHandClassesList(RandomSource& rng);

// The class a hand drills: "H12v10", "S18v1" (up card Ace), "P8v10"; an index drill's hand the
// same after "I" ("IH16v10"), so its weak spots are kept by index.
std::string DrillClassKey(const DrillHand& hand);

// A drill card of that value: named "Ace" or the number, a random ten rank and
// a random suit for the card library. The second card of Ten-Ten and Ace-Ace
// has no name.
cCard MakeDrillCard(std::int16_t value, bool secondOfPair, RandomSource& rng);

// The matrix's row and column of an action, in the order of PlayerActions: H, S, D, P, R.
constexpr int DrillActionIndex(PlayerAction action) { return static_cast<int>(action); }

// Past mistakes per hand class, so the weak-spots drill can favour them. Kept
// in the gambler's file under a section of its own, or for the run only.
class DrillWeakSpots {
public:
    static constexpr const char* Section = "Drill Weak Spots";
    // What a wrong answer adds; a right answer takes 1 off; never above MaxWeight.
    static constexpr int MissWeight = 4;
    static constexpr int MaxWeight = 40;

    // Reads the section; values that aren't whole numbers in range are dropped.
    void Load(const CIniManager& gamblerFile);
    // Writes only the classes whose weight changed since the load.
    void Save(CIniManager& gamblerFile);

    void Missed(const DrillHand& hand);
    void Answered(const DrillHand& hand);
    // What the player's history says of a class: misses at the table and in
    // the drills, and right drill answers, weighed as the section weighs them.
    // Never saved; a class weighs the more of the two.
    void FromHistory(const std::string& classKey, std::int64_t misses, std::int64_t right);
    int Weight(const std::string& classKey) const;

private:
    std::map<std::string, int> weights_;
    std::map<std::string, int> history_;
    std::map<std::string, int> changed_;
};

// The weak spots of the current gambler, when the gambler's file may be
// written: loaded from it (true). Otherwise spots stay as they are and the
// drill keeps them for the run only (false).
bool LoadGamblerWeakSpots(const GameState& g, DrillWeakSpots& spots);
// Writes them back to the gambler's file when it still may be written.
void SaveGamblerWeakSpots(GameState& g, DrillWeakSpots& spots);

enum class DrillStyle { Ordered, Random, AllHands, WeakSpots, IndexPlays };

class DrillSession;
// The accuracy label: two decimals and "%" ("0%" for exactly 0), a dash
// before the first answer.
std::string DrillAccuracyText(const DrillSession& session);

// One drill while the window is open: the hands left, the counters, the
// 5 x 5 matrix and the accuracy. The check of an answer is the caller's; the
// session keeps the score.
class DrillSession {
public:
    // A weak-spots drill runs this many hands, every fifth one drawn without
    // regard to the weights so that no class is forgotten.
    static constexpr int WeakSpotsLength = 50;
    // In a weak-spots drill a hand missed at its first answer is dealt again
    // as the fifth hand after it (four others between), and again after each
    // new miss, so the drill ends only once it has been answered right at once.
    static constexpr int ReturnAfter = 5;

    DrillSession(DrillStyle style, RandomSource& rng, DrillWeakSpots* weakSpots = nullptr);

    DrillStyle Style() const { return style_; }
    // Changing the style takes effect for the next hand dealt.
    void SetStyle(DrillStyle style);
    // The hands of the index drill (hands at true counts on both sides of each index); its weak
    // spots come up more often, as in the weak-spots drill.
    void SetIndexHands(std::vector<DrillHand> hands);
    const std::vector<DrillHand>& IndexHands() const { return indexHands_; }

    // False until the first Deal: answers are ignored.
    bool DrillReady() const { return ready_; }
    // Puts the next hand on the felt; false when the list is used up.
    bool Deal();
    // No hand left to deal and the last one answered right.
    bool Finished() const { return finished_; }
    const DrillHand& Hand() const { return hand_; }
    const std::array<cCard, 3>& Cards() const { return cards_; }
    std::size_t HandsLeft() const { return hands_.size(); }

    // Scores an answer already checked: right deals the next hand, wrong
    // leaves this one and counts it against the play called for, when there
    // was one. Returns right, or false when not ready/finished.
    bool Answer(PlayerAction played, bool right, std::optional<PlayerAction> expected);
    // The player asked for the right play: the hand no longer counts as right at the first
    // answer (one error, a weak spot). Once per hand; false when not ready or finished.
    bool Hinted();

    std::int16_t HandsPlayed() const { return handsPlayed_; }
    std::int16_t DrillErrors() const { return errors_; }
    std::int16_t Matrix(int played, int expected) const { return matrix_[played][expected]; }
    // Hands whose first answer was right, and hands answered at least once.
    std::int16_t HandsRightFirstTime() const { return rightFirst_; }
    std::int16_t HandsAnswered() const { return answered_; }
    // Percent of the hands answered that were right at the first answer;
    // none before the first answer.
    std::optional<double> Accuracy() const;
    // Hands waiting to come back in a weak-spots drill, with the number of the
    // hand each comes back as.
    const std::deque<std::pair<int, DrillHand>>& ComingBack() const { return due_; }
    // The hands answered wrong at least once, in the order first missed.
    const std::vector<DrillHand>& MissedHands() const { return missed_; }

    // A new run over the given hands (empty: the style's own list), counters at 0.
    void Restart(std::vector<DrillHand> hands = {});

private:
    std::vector<DrillHand> BuildList();
    std::size_t PickIndex();

    DrillStyle style_;
    RandomSource& rng_;
    DrillWeakSpots* weak_;
    std::vector<DrillHand> hands_;
    std::vector<DrillHand> indexHands_;
    DrillHand hand_{};
    std::array<cCard, 3> cards_{};
    bool ready_ = false;
    bool finished_ = false;
    bool handMissed_ = false;
    bool handAnswered_ = false;
    std::int16_t handsPlayed_ = 0;
    std::int16_t errors_ = 0;
    std::int16_t answered_ = 0;
    std::int16_t rightFirst_ = 0;
    std::int16_t matrix_[5][5] = {};
    std::vector<DrillHand> missed_;
    std::deque<std::pair<int, DrillHand>> due_;
};
