/*
 * Runs the flash-card counting drill. A FlashCardSession deals cards face up from its own shoe in
 * flips of one to four, and its Host keeps the running count. In check mode the session asks for
 * the running count, and optionally the true count, once a run of cards has been shown. Host links
 * the shoe to the table's random source, sounds and card library, and restarts the count at the
 * start count for each new shoe. An answer is parsed, compared in tenths, scored in a FlashScore,
 * saved to the gambler's file when that may be written, and passed to the table history when there
 * is one. The calls go StartCheck, then Flip until the run is complete, then Answer.
 */
#include "core/training/FlashCards.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/settings/CIniManager.h"
#include "core/settings/ProfileText.h"
#include "core/shared/TextFormat.h"
#include "core/table/GamblerFileGuard.h"
#include "core/table/GameState.h"
#include "core/table/TableHistory.h"
#include "core/cards/DecksRemaining.h"
#include "core/cards/cDeck.h"

namespace {

std::string seconds(std::int64_t ms)
{
    // For example, 1500 ms gives 1.50.
    return FixedPointText(static_cast<double>(ms) / 1000.0, 2);
}

// A whole number: optional sign and digits, nothing else.
std::optional<std::int64_t> wholeAnswer(std::string_view t)
{
    t = ProfileText::Trim(t);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // An empty answer, a bare sign or more than six digits is refused, which also keeps v small:
    // "+" and "1234567" give none.
    if (i == t.size() || t.size() - i > 6) return std::nullopt;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        v = v * 10 + (t[i] - '0');
    }
    return negative ? -v : v;
}

// A number with at most one decimal, in tenths: "1.3" -> 13, "-.5" -> -5.
std::optional<std::int64_t> tenthsAnswer(std::string_view t)
{
    t = ProfileText::Trim(t);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::int64_t whole = 0;
    int digits = 0, decimals = 0, tenth = 0;
    // Digits before and after the point are counted apart: "2." gives 20 tenths and ".5" gives 5.
    // "." has no digits and "1.25" has two decimals, so both are refused.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits)
        whole = whole * 10 + (t[i] - '0');
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++decimals)
            tenth = t[i] - '0';
    }
    if (i != t.size() || digits + decimals == 0 || decimals > 1 || digits > 6) return std::nullopt;
    const std::int64_t v = whole * 10 + tenth;
    return negative ? -v : v;
}

} // namespace

// ---------------------------------------------------------------- score

std::optional<double> FlashScore::AverageSecondsPerCard() const
{
    // For example, 9000 ms over 12 cards gives 0.75 s.
    if (RightCards <= 0) return std::nullopt;
    return static_cast<double>(RightMilliseconds) / RightCards / 1000.0;
}

std::string FlashScore::Text() const
{
    std::string t = "Runs: " + std::to_string(Runs) + "   Right: " + std::to_string(Right);
    if (RightCards > 0) {
        t += "   Average: " + FixedPointText(*AverageSecondsPerCard(), 2) + " s a card";
    }
    if (BestMillisecondsPerCard) t += "   Best: " + seconds(*BestMillisecondsPerCard) + " s a card";
    return t;
}

FlashScore ReadFlashScore(const CIniManager& file)
{
    namespace K = FlashScoreKeys;
    auto number = [&](const char* key, std::int64_t max) -> std::optional<std::int64_t> {
        auto n = ProfileText::ParseWholeNumber(file.GetSetting(K::Section, key), 0, max);
        // A value ParseWholeNumber refuses within 0..max reads as none, and the fields below fall
        // back to 0.
        return n.Ok() ? std::optional<std::int64_t>(n.value) : std::nullopt;
    };
    constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t msMax = std::numeric_limits<std::int64_t>::max() / 4;
    FlashScore s;
    s.Runs = static_cast<std::int32_t>(number(K::Runs, int32Max).value_or(0));
    // Right never exceeds Runs: a file with Runs 5 and Right 9 reads as 5 right.
    s.Right = static_cast<std::int32_t>(std::min<std::int64_t>(number(K::Right, int32Max).value_or(0), s.Runs));
    s.RightCards = static_cast<std::int32_t>(number(K::RightCards, int32Max).value_or(0));
    s.RightMilliseconds = number(K::RightMilliseconds, msMax).value_or(0);
    s.BestMillisecondsPerCard = number(K::BestMillisecondsPerCard, msMax);
    // A best time comes only from a right run, so it is dropped when no run was right.
    if (s.Right == 0) s.BestMillisecondsPerCard.reset();
    return s;
}

void WriteFlashScore(CIniManager& file, const FlashScore& s)
{
    namespace K = FlashScoreKeys;
    file.SaveSettings(K::Section, {{K::Runs, std::to_string(s.Runs)},
                                   {K::Right, std::to_string(s.Right)},
                                   {K::RightCards, std::to_string(s.RightCards)},
                                   {K::RightMilliseconds, std::to_string(s.RightMilliseconds)},
                                   {K::BestMillisecondsPerCard,
                                    s.BestMillisecondsPerCard ? std::to_string(*s.BestMillisecondsPerCard) : ""}});
}

// ---------------------------------------------------------------- session

class FlashCardSession::Host final : public ShoeHost {
public:
    // The counting mode, start count and count values are copied here; later changes at the table
    // do not reach this shoe.
    Host(GameState& table, FlashCardsView& view)
        : table_(table), view_(view), counting_(table.Counting.CountingMode), start_(table.Counting.StartCount), values_(table.Counting.CountValues)
    {
    }
    RandomSource& ShoeRandom() override { return *table_.ports.Random; }
    void ShoeShuffled() override { table_.PlaySound(Sound::Shuffle); }
    void ShoeBuilt(int) override { running = start_; }
    std::array<std::int16_t, 11> ShoeCountValues() override
    {
        return counting_ ? values_ : std::array<std::int16_t, 11>{};
    }
    // The drill holds no table hand and never asks for a shuffle.
    const cHand* ShoeHeldHand(int) override { return nullptr; }
    bool ShoeTakeShuffleDue() override { return false; }
    void ShoeShown(const cDeck& shoe) override { view_.DrawDeckStatus(shoe.PercentDelt()); }
    void ShoeDealt(const cDeck& shoe, const cCard& card, Face face, bool sound) override
    {
        if (sound) table_.PlaySound(Sound::Place);
        CardLibrary& lib = *table_.ports.Cards;
        lib.SetCardStatus(card.Absolute(), face == Face::Up ? 1 : 0);
        lib.DealCard(shoe.PictureBox(), card.Absolute(), card.CurX(), card.CurY());
        view_.DrawDeckStatus(shoe.PercentDelt());
        // Only face-up cards change the count, and only with counting on.
        if (counting_ && face == Face::Up) running = static_cast<std::int16_t>(running + card.Count());
    }

    std::int16_t running = 0;

private:
    GameState& table_;
    FlashCardsView& view_;
    bool counting_;
    std::int16_t start_;
    std::array<std::int16_t, 11> values_;
};

FlashCardSession::FlashCardSession(GameState& table, SurfaceId flashArea, FlashCardsView& view, FlashScore& noGamblerScore)
    : table_(table), host_(std::make_unique<Host>(table, view)), view_(view), noGamblerScore_(noGamblerScore)
{
    Clock = [] {
        using namespace std::chrono;
        // Uses a steady clock, which does not jump when the system time is set.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
    // Other players score in the caller's noGamblerScore; Score picks between the two.
    if (MayWriteGamblerFile(table)) gamblerScore_ = ReadFlashScore(*table.Files.GamblerIni);
    shoe_ = std::make_unique<cDeck>(*host_);
    // The shoe gets 1 to 8 decks: a setting of 0 builds one and 12 builds eight.
    shoe_->Init(std::clamp<std::int16_t>(table.Options.NumDecks, 1, 8));
    shoe_->PictureBox(flashArea);
    view_.DrawDeckStatus(shoe_->PercentDelt());
}

FlashCardSession::~FlashCardSession() = default;

std::string FlashCardSession::SystemName() const { return FileNameFromPath(table_.Counting.CountingSystem); }
int FlashCardSession::Decks() const { return table_.Options.NumDecks; }
int FlashCardSession::PercentDelt() const { return shoe_->PercentDelt(); }
int FlashCardSession::CardsRemaining() const { return shoe_->CardsRemaining(); }
std::int16_t FlashCardSession::RunningCount() const { return host_->running; }
double FlashCardSession::DecksLeft() const { return DecksRemaining(*shoe_); }

void FlashCardSession::Flip()
{
    if (asking_) return;
    view_.ClearFlashArea();
    shown_.clear();
    cDeck& shoe = *shoe_;
    // A flip never runs past the end of a shoe, so the cards shown and the
    // count shown always belong to the same shoe.
    int n = flipCount_;
    // A flip of 4 with 2 cards left in the shoe shows 2.
    if (shoe.CardsRemaining() > 0) n = std::min(n, static_cast<int>(shoe.CardsRemaining()));
    // In a run of 10 cards with 8 shown, a flip of 4 shows 2, so the run ends exactly on its
    // length.
    if (checking_ && runCards_ > 0) n = std::min(n, runCards_ - inRun_);
    // The run's clock starts at its first flip, not at StartCheck.
    if (checking_ && inRun_ == 0) runStart_ = Clock();
    for (int i = 0; i < n; ++i)
        shown_.push_back(shoe.Deal(CardX0 + i * CardStep, CardY, Face::Up, true));
    inRun_ += n;
    if (showingCount_) showCounts();
    view_.DrawDeckStatus(shoe.PercentDelt());
    // A fixed-length run ends at its length, and a run of 0 cards ends when the shoe is used up.
    // The auto-flip timer stops so no card shows before the answer.
    if (checking_ && ((runCards_ > 0 && inRun_ >= runCards_) || (runCards_ == 0 && shoe.CardsRemaining() == 0))) {
        asking_ = true;
        if (timerRunning_) {
            timerRunning_ = false;
            pauseCaption_ = AutoFlipCaption;
        }
    }
}

void FlashCardSession::SetFlipCount(int n) { flipCount_ = std::clamp(n, 1, 4); }

void FlashCardSession::SetAutoFlip(int milliseconds)
{
    flipInterval_ = milliseconds;
    pauseEnabled_ = true;
    // The timer waits while an answer is due.
    timerRunning_ = !asking_;
}

void FlashCardSession::PauseClicked()
{
    if (!pauseEnabled_) return;
    // The caption holds the button's state: Pause stops the timer, and the other caption resumes
    // it unless an answer is due.
    if (pauseCaption_ == PauseCaption) {
        timerRunning_ = false;
        pauseCaption_ = AutoFlipCaption;
    } else {
        timerRunning_ = !asking_;
        pauseCaption_ = PauseCaption;
    }
}

void FlashCardSession::showCounts()
{
    runningLabel_ = std::to_string(host_->running);
    // For example, running 5 with 1.5 decks left shows 3.33.
    trueLabel_ = FormatDecimal(host_->running / DecksLeft(), 2);
}

void FlashCardSession::ShowCountClicked()
{
    // Counts stay hidden during a check.
    if (checking_) return;
    if (showCaption_ == ShowCountCaption) {
        showCounts();
        showCaption_ = HideCountCaption;
        showingCount_ = true;
    } else {
        runningLabel_.clear();
        trueLabel_.clear();
        showCaption_ = ShowCountCaption;
        showingCount_ = false;
    }
}

// ---------------------------------------------------------------- check mode

void FlashCardSession::StartCheck(int cards, bool askTrue)
{
    // The counts would give the answer away.
    if (showingCount_) ShowCountClicked();
    checking_ = true;
    asking_ = false;
    askTrue_ = askTrue;
    // A negative length counts as 0, which runs to the end of the shoe.
    runCards_ = std::max(cards, 0);
    inRun_ = 0;
    lastResult_.clear();
}

void FlashCardSession::StopCheck()
{
    checking_ = false;
    asking_ = false;
    // A run left half shown is dropped, and the next flip counts from 0.
    inRun_ = 0;
}

// A gambler whose file is refused keeps the score of this run only, as house money does.
const FlashScore& FlashCardSession::Score() const { return MayWriteGamblerFile(table_) ? gamblerScore_ : noGamblerScore_; }

void FlashCardSession::saveScore()
{
    WriteGamblerFile(table_, "frmFlashCards.CheckCount", [&](CIniManager& file) { WriteFlashScore(file, gamblerScore_); });
}

std::int64_t FlashCardSession::TrueCountTenths(int running, double decksRemaining)
{
    // Decks come in quarters, so the true count in tenths is the fraction
    // 40 x running / quarters, rounded exactly.
    const std::int64_t quarters = std::max<std::int64_t>(std::llround(decksRemaining * 4), 1);
    const std::int64_t num = static_cast<std::int64_t>(running) * 40;
    std::int64_t q = num / quarters, r = num % quarters;
    // C++ division truncates toward zero. This step makes q the floor and r non-negative, so
    // negative counts round the same way as positive ones.
    if (r < 0) { --q; r += quarters; }
    // Halves round to the even tenth. Running 5 with 1.5 decks gives 200 / 6 = 33 r 2, which is
    // 3.3. Running 3 with 4 decks gives 120 / 16 = 7 r 8, a half on an odd q, so 0.8. Running −1
    // with 4 decks gives q −3 r 8, so −0.2.
    if (2 * r > quarters || (2 * r == quarters && q % 2 != 0)) ++q;
    return q;
}

std::string FlashCardSession::TrueCountWorking(int running, double decksRemaining)
{
    // The decks as the estimate gives them: 6, 5.5, 1.75.
    std::string decks = RoundedDecimalText(decksRemaining, 2);
    // Zeros are trimmed only after a point, so "6.00" becomes "6" and "5.50" becomes "5.5", while
    // "10" keeps its zero.
    if (decks.find('.') != std::string::npos) {
        while (decks.back() == '0') decks.pop_back();
        if (decks.back() == '.') decks.pop_back();
    }
    // With no decks left the exact quotient shows as 0; the rounded tenths still come from
    // TrueCountTenths.
    const double exact = decksRemaining > 0 ? running / decksRemaining : 0.0;
    return std::to_string(running) + " \u00f7 " + decks + (decks == "1" ? " deck" : " decks") + " = " +
           FormatDecimal(exact, 2) + " \u2192 " + TenthsText(TrueCountTenths(running, decksRemaining));
}

std::string FlashCardSession::TenthsText(std::int64_t tenths)
{
    // The sign is written apart because −5 / 10 is 0 in C++: −5 gives "-0.5" and 13 gives "1.3".
    const std::int64_t a = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

FlashCheckResult FlashCardSession::Answer(const std::string& running, const std::string& trueCount)
{
    FlashCheckResult r;
    // Nothing is scored before the run is complete.
    if (!asking_) {
        r.Message = "Flip the cards of the run first.";
        return r;
    }
    const auto rc = wholeAnswer(running);
    // A badly typed answer returns unscored and leaves asking_ set, so the player can correct it.
    if (!rc) {
        r.Message = "Please enter the running count as a whole number, for example 3 or -2.";
        return r;
    }
    std::optional<std::int64_t> tc;
    if (askTrue_) {
        tc = tenthsAnswer(trueCount);
        if (!tc) {
            r.Message = "Please enter the true count with at most one decimal, for example 1.5 or -0.5.";
            return r;
        }
    }
    const int actualRc = host_->running;
    const std::int64_t actualTc = TrueCountTenths(actualRc, DecksLeft());
    r.Accepted = true;
    // A right answer needs the running count, and also the true count in tenths when that was
    // asked.
    r.Right = *rc == actualRc && (!askTrue_ || *tc == actualTc);

    const std::int64_t elapsed = std::max<std::int64_t>(Clock() - runStart_, 0);
    const bool gambler = MayWriteGamblerFile(table_);
    FlashScore& s = gambler ? gamblerScore_ : noGamblerScore_;
    ++s.Runs;
    // Every accepted answer counts as a run; only a right run with cards adds to the time and the
    // best.
    if (r.Right && inRun_ > 0) {
        ++s.Right;
        s.RightCards += inRun_;
        s.RightMilliseconds += elapsed;
        // Per-card time rounds half up: 2500 ms over 6 cards gives (2500 + 3) / 6 = 417.
        const std::int64_t perCard = (elapsed + inRun_ / 2) / inRun_;
        if (!s.BestMillisecondsPerCard || perCard < *s.BestMillisecondsPerCard) s.BestMillisecondsPerCard = perCard;
    }
    if (gambler) saveScore();
    // The history gets every accepted answer, right or wrong, whether or not the score was saved;
    // the true-count fields are filled only when that count was asked.
    if (HistoryPort* history = HistoryFor(table_)) {
        CountCheckRecord c;
        c.Cards = inRun_;
        c.Answer = static_cast<int>(*rc);
        c.Expected = actualRc;
        if (askTrue_) {
            c.TrueAnswerTenths = static_cast<int>(*tc);
            c.TrueExpectedTenths = static_cast<int>(actualTc);
        }
        c.Right = r.Right;
        c.Milliseconds = elapsed;
        history->CountChecked(c);
    }

    r.Message = std::string(r.Right ? "Right!" : "Wrong.") + " The running count is " + std::to_string(actualRc) +
                (askTrue_ ? ", the true count " + TrueCountWorking(actualRc, DecksLeft()) : std::string()) + " after " +
                std::to_string(inRun_) + (inRun_ == 1 ? " card" : " cards") + " in " + seconds(elapsed) + " s.";
    lastResult_ = r.Message;
    // The run is over, so the next Flip starts a new run and its clock.
    asking_ = false;
    inRun_ = 0;
    return r;
}
