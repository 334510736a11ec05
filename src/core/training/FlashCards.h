#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cards/CardLibrary.h"
#include "core/cards/cCard.h"

class cDeck;

struct GameState;
class CIniManager;

// What the flash-card window draws for the session besides the cards.
class FlashCardsView {
public:
    virtual ~FlashCardsView() = default;
    virtual void ClearFlashArea() = 0;
    // The share of the flash shoe still undealt, 0..100.
    virtual void DrawDeckStatus(int percent) = 0;
};

// The check mode's score: runs answered, right answers and the timing of
// the right runs.
struct FlashScore {
    std::int32_t Runs = 0;
    std::int32_t Right = 0;
    std::int32_t RightCards = 0;
    std::int64_t RightMilliseconds = 0;
    // Best time per card of a right run; none before the first right run.
    std::optional<std::int64_t> BestMillisecondsPerCard;

    std::optional<double> AverageSecondsPerCard() const;
    // "Runs: 3   Right: 2   Average: 1.25 s a card   Best: 0.80 s a card".
    std::string Text() const;
    bool operator==(const FlashScore&) const = default;
};

// The score kept in a gambler file, section "Flash Cards".
namespace FlashScoreKeys {
inline constexpr const char* Section = "Flash Cards";
inline constexpr const char* Runs = "Runs";
inline constexpr const char* Right = "Right";
inline constexpr const char* RightCards = "RightCards";
inline constexpr const char* RightMilliseconds = "RightMilliseconds";
inline constexpr const char* BestMillisecondsPerCard = "BestMillisecondsPerCard";
} // namespace FlashScoreKeys

// A missing or unreadable key reads as 0 (best: none).
FlashScore ReadFlashScore(const CIniManager& gamblerFile);
void WriteFlashScore(CIniManager& gamblerFile, const FlashScore& score);

// The answer to a check, judged.
struct FlashCheckResult {
    bool Accepted = false;       // false: the text was not a count; nothing changed
    bool Right = false;
    std::string Message;         // what the window shows
};

// The flash-card practice: a shoe of its own with a running count of its
// own, so practising leaves the table's shoe, count and shuffle flag alone.
class FlashCardSession {
public:
    static constexpr const char* Title = "Flash Cards";
    static constexpr const char* Text =
        "Flipping is based on Current Game Options.  If you wish to change Counting Strategy or Number of Decks  "
        "you can do so from the Main Screen.";
    static constexpr const char* PauseCaption = "&Pause";
    static constexpr const char* AutoFlipCaption = "Auto Flip";
    static constexpr const char* ShowCountCaption = "&Show Count";
    static constexpr const char* HideCountCaption = "&Hide Count";
    static constexpr const char* NoSystemMessage = "Please Select a Counting System.";
    static constexpr int CardX0 = 9, CardY = 9, CardStep = 79;
    static constexpr int Intervals[6] = {500, 1000, 1500, 2000, 2500, 3000};

    // Opening: the counting values of the table copied, a fresh flash shoe of
    // NumDecks decks built on the flash area. noGamblerScore keeps the score
    // when no gambler is chosen; with one, the score lives in the gambler file.
    FlashCardSession(GameState& table, SurfaceId flashArea, FlashCardsView& view, FlashScore& noGamblerScore);
    ~FlashCardSession();
    FlashCardSession(const FlashCardSession&) = delete;
    FlashCardSession& operator=(const FlashCardSession&) = delete;

    // Milliseconds of a steady clock; tests set their own.
    std::function<std::int64_t()> Clock;

    // One flip: the "&Flip" button and each timer tick.
    void Flip();
    void TimerTick() { Flip(); }
    // "Flip &1" .. "Flip &4".
    void SetFlipCount(int n);
    // "0.5 Sec" .. "3.0 Sec".
    void SetAutoFlip(int milliseconds);
    void PauseClicked();
    void ShowCountClicked();

    int FlipCount() const { return flipCount_; }
    int FlipInterval() const { return flipInterval_; }
    bool ShowingCount() const { return showingCount_; }
    bool TimerRunning() const { return timerRunning_; }
    const std::string& PauseButtonCaption() const { return pauseCaption_; }
    bool PauseEnabled() const { return pauseEnabled_; }
    const std::string& ShowButtonCaption() const { return showCaption_; }
    bool ShowEnabled() const { return !checking_; }
    bool FlipEnabled() const { return !asking_; }
    const std::string& RunningCountLabel() const { return runningLabel_; }
    const std::string& TrueCountLabel() const { return trueLabel_; }
    std::string SystemName() const;
    int Decks() const;
    int PercentDelt() const;
    int CardsRemaining() const;
    std::int16_t RunningCount() const;
    double DecksLeft() const;
    // The flash shoe (tests lay out its next cards).
    cDeck& Shoe() { return *shoe_; }
    // The cards on the flash area, left to right.
    const std::vector<CardPtr>& Shown() const { return shown_; }

    // Check mode: after a run of `cards` flipped cards (0: the rest of the
    // shoe) the window asks for the running count, and with askTrue for the
    // true count to one decimal.
    void StartCheck(int cards, bool askTrue);
    void StopCheck();
    bool Checking() const { return checking_; }
    bool Asking() const { return asking_; }
    bool AskTrue() const { return askTrue_; }
    int RunCards() const { return runCards_; }
    int CardsInRun() const { return inRun_; }
    FlashCheckResult Answer(const std::string& running, const std::string& trueCount = {});
    const FlashScore& Score() const;
    const std::string& LastResult() const { return lastResult_; }

    // The true count rounded half to even to tenths: 13 for 1.3.
    static std::int64_t TrueCountTenths(int running, double decksRemaining);
    static std::string TenthsText(std::int64_t tenths);
    // How the true count is reached: "-2 ÷ 6 decks = -0.33 → -0.3".
    static std::string TrueCountWorking(int running, double decksRemaining);

private:
    void showCounts();
    void saveScore();

    GameState& table_;
    // The flash shoe's own host: its own count, no shuffle flag, its status
    // bar in the flash window.
    class Host;
    std::unique_ptr<Host> host_;
    std::unique_ptr<cDeck> shoe_;
    FlashCardsView& view_;
    FlashScore& noGamblerScore_;
    FlashScore gamblerScore_;
    std::vector<CardPtr> shown_;
    int flipCount_ = 1;
    int flipInterval_ = 1000;
    bool showingCount_ = false;
    bool timerRunning_ = false;
    bool pauseEnabled_ = false;
    std::string pauseCaption_ = PauseCaption;
    std::string showCaption_ = ShowCountCaption;
    std::string runningLabel_, trueLabel_;

    bool checking_ = false, asking_ = false, askTrue_ = false;
    int runCards_ = 0, inRun_ = 0;
    std::int64_t runStart_ = 0;
    std::string lastResult_;
};
