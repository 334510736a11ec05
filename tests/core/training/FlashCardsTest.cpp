#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/training/CountingSystem.h"
#include "core/training/FlashCards.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

struct RecordingFlashView final : FlashCardsView {
    int clears = 0;
    int percent = -1;
    void ClearFlashArea() override { ++clears; }
    void DrawDeckStatus(int p) override { percent = p; }
};

constexpr SurfaceId FlashArea = 7;

// A table counting with Hi-Lo values and a chosen start count.
struct FlashTable : TableFixture {
    TempFolder folder;
    RecordingFlashView flashView;
    FlashScore runScore;
    std::int64_t now = 1000;

    explicit FlashTable(std::int16_t start = 0, std::int16_t decks = 1)
    {
        game.Files.AppFolder = folder.Str();
        BindSettings(game);
        game.Options.NumDecks = decks;
        CountingValues v;
        v.StartCount = start;
        v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        game.Counting.CountingSystem = folder.File("Hi-Lo.TVK");
        UseCountingSystem(game, v);
    }
    std::unique_ptr<FlashCardSession> Open()
    {
        auto s = std::make_unique<FlashCardSession>(game, FlashArea, flashView, runScore);
        s->Clock = [this] { return now; };
        return s;
    }
    std::vector<std::string> Deals() const { return log.With("deal 7 "); }
};

} // namespace

TEST(FlashCards, OpensWithAFreshShoeAndEmptyCounts)
{
    FlashTable t(-4);
    t.game.Counting.RunningCount = 3;
    auto s = t.Open();
    EXPECT_EQ(s->FlipCount(), 1);
    EXPECT_EQ(s->FlipInterval(), 1000);
    EXPECT_FALSE(s->ShowingCount());
    EXPECT_FALSE(s->PauseEnabled());
    EXPECT_FALSE(s->TimerRunning());
    EXPECT_EQ(s->PauseButtonCaption(), "&Pause");
    EXPECT_EQ(s->ShowButtonCaption(), "&Show Count");
    EXPECT_EQ(s->RunningCountLabel(), "");
    EXPECT_EQ(s->TrueCountLabel(), "");
    EXPECT_EQ(s->SystemName(), "Hi-Lo.TVK");
    EXPECT_EQ(s->Decks(), 1);
    EXPECT_EQ(s->CardsRemaining(), 52);
    EXPECT_EQ(s->RunningCount(), -4);
    EXPECT_EQ(t.flashView.percent, 100);
    EXPECT_EQ(t.game.Counting.RunningCount, 3);  // the table's count is its own
}

TEST(FlashCards, FlipFourShowsFourCardsSideBySideAndCountsThemAll)
{
    FlashTable t;
    auto s = t.Open();
    s->SetFlipCount(4);
    StackShoe(s->Shoe(), {"2", "King", "5", "6"});
    s->ShowCountClicked();
    t.log.Clear();
    s->Flip();
    ASSERT_EQ(s->Shown().size(), 4u);
    const std::vector<std::string> deals = t.Deals();
    ASSERT_EQ(deals.size(), 4u);
    const char* xs[] = {" 9 9", " 88 9", " 167 9", " 246 9"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(deals[static_cast<std::size_t>(i)],
                  "deal 7 " + std::to_string(s->Shown()[static_cast<std::size_t>(i)]->Absolute()) + xs[i]);
        EXPECT_TRUE(s->Shown()[static_cast<std::size_t>(i)]->FACEUP());
    }
    EXPECT_TRUE(t.log.With("sound cardplac").empty());  // flipped without sound
    EXPECT_EQ(t.flashView.clears, 1);
    EXPECT_EQ(s->RunningCount(), 2);  // +1 -1 +1 +1
    EXPECT_EQ(s->RunningCountLabel(), "2");
    EXPECT_EQ(s->TrueCountLabel(), "2.00");  // 48 cards: 0.92 of a deck -> 1
    EXPECT_EQ(t.flashView.percent, 92);
}

TEST(FlashCards, ShowCountMidShoeShowsAtOnceAndHides)
{
    FlashTable t(0, 6);
    auto s = t.Open();
    std::vector<std::string> run = {"2", "2", "2"};
    run.insert(run.end(), 23, "7");
    StackShoe(s->Shoe(), run);
    for (int i = 0; i < 26; ++i) s->Flip();
    EXPECT_EQ(s->RunningCountLabel(), "");
    s->ShowCountClicked();
    EXPECT_TRUE(s->ShowingCount());
    EXPECT_EQ(s->ShowButtonCaption(), "&Hide Count");
    EXPECT_EQ(s->RunningCountLabel(), "3");
    EXPECT_EQ(s->TrueCountLabel(), "0.55");  // 286 cards: 5.5 decks
    s->ShowCountClicked();
    EXPECT_FALSE(s->ShowingCount());
    EXPECT_EQ(s->ShowButtonCaption(), "&Show Count");
    EXPECT_EQ(s->RunningCountLabel(), "");
    EXPECT_EQ(s->TrueCountLabel(), "");

    FlashTable zero;
    auto z = zero.Open();
    z->ShowCountClicked();
    EXPECT_EQ(z->RunningCountLabel(), "0");
    EXPECT_EQ(z->TrueCountLabel(), "0");
}

TEST(FlashCards, AShoeFlippedToItsEndIsRebuiltOnTheNextFlip)
{
    FlashTable t(-4);
    auto s = t.Open();
    s->SetFlipCount(3);
    for (int i = 0; i < 17; ++i) s->Flip();
    EXPECT_EQ(s->CardsRemaining(), 1);
    s->Flip();  // the last card alone: a flip never runs past the shoe's end
    EXPECT_EQ(s->Shown().size(), 1u);
    EXPECT_EQ(s->CardsRemaining(), 0);
    EXPECT_EQ(t.flashView.percent, 0);
    EXPECT_EQ(s->RunningCount(), -4);  // a whole Hi-Lo deck counts to nothing
    s->Flip();
    ASSERT_EQ(s->Shown().size(), 3u);
    EXPECT_EQ(s->CardsRemaining(), 49);
    int counted = 0;
    for (const CardPtr& c : s->Shown()) counted += c->Count();
    EXPECT_EQ(s->RunningCount(), -4 + counted);
}

TEST(FlashCards, PauseAndAutoFlipCaptions)
{
    FlashTable t;
    auto s = t.Open();
    s->PauseClicked();  // disabled until an interval is chosen
    EXPECT_FALSE(s->TimerRunning());
    s->SetAutoFlip(1500);
    EXPECT_TRUE(s->PauseEnabled());
    EXPECT_TRUE(s->TimerRunning());
    EXPECT_EQ(s->FlipInterval(), 1500);
    EXPECT_EQ(s->PauseButtonCaption(), "&Pause");
    s->PauseClicked();
    EXPECT_FALSE(s->TimerRunning());
    EXPECT_EQ(s->PauseButtonCaption(), "Auto Flip");
    // An interval chosen while paused flips again; the caption stays.
    s->SetAutoFlip(500);
    EXPECT_TRUE(s->TimerRunning());
    EXPECT_EQ(s->PauseButtonCaption(), "Auto Flip");
    s->PauseClicked();
    EXPECT_TRUE(s->TimerRunning());
    EXPECT_EQ(s->PauseButtonCaption(), "&Pause");
    s->TimerTick();
    EXPECT_EQ(s->CardsRemaining(), 51);
}

TEST(FlashCards, PractiseLeavesTheTablesCountShoeAndShuffleFlagAlone)
{
    FlashTable t(-2);
    t.StartWithBet();
    t.Deal({"10", "9", "5", "7"});
    const std::int16_t running = t.game.Counting.RunningCount;
    const int left = t.game.OnTable.Deck->CardsRemaining();
    const std::string label = t.view.labels[TableLabel::CurrentCount];
    const std::int32_t shuffleAt = t.game.Round.ShuffleAt;
    const int percent = t.view.deckPercent;
    t.game.Round.ShuffleDue = true;
    t.game.Options.NumDecks = 2;  // a change in the options that waits for the next game
    {
        auto s = t.Open();
        s->SetFlipCount(4);
        for (int i = 0; i < 40; ++i) s->Flip();  // past the end of a two-deck shoe
        EXPECT_EQ(s->Decks(), 2);
    }
    EXPECT_EQ(t.game.Counting.RunningCount, running);
    EXPECT_EQ(t.game.OnTable.Deck->CardsRemaining(), left);
    EXPECT_TRUE(t.game.Round.ShuffleDue);
    EXPECT_EQ(t.game.Round.ShuffleAt, shuffleAt);
    EXPECT_EQ(t.view.labels[TableLabel::CurrentCount], label);
    EXPECT_EQ(t.view.deckPercent, percent);
}

TEST(FlashCheck, TrueCountInTenthsRoundsHalfToEven)
{
    const std::tuple<int, double, std::int64_t> cases[] = {
        {3, 5.5, 5},     // 0.545 -> 0.5
        {1, 4, 2},       // 0.25 -> 0.2
        {3, 4, 8},       // 0.75 -> 0.8
        {-1, 4, -2},     // -0.25 -> -0.2
        {-3, 4, -8},     // -0.75 -> -0.8
        {7, 2, 35},      // 3.5
        {5, 0.75, 67},   // 6.666 -> 6.7
        {-5, 0.75, -67},
        {0, 3, 0},
        {1, 8, 1},       // 0.125 -> 0.1
    };
    for (auto [running, decks, tenths] : cases)
        EXPECT_EQ(FlashCardSession::TrueCountTenths(running, decks), tenths) << running << " / " << decks;
    EXPECT_EQ(FlashCardSession::TenthsText(-5), "-0.5");
    EXPECT_EQ(FlashCardSession::TenthsText(35), "3.5");
    EXPECT_EQ(FlashCardSession::TenthsText(0), "0.0");
}

TEST(FlashCheck, ARunOfCardsIsAskedJudgedAndScored)
{
    FlashTable t;
    auto s = t.Open();
    s->ShowCountClicked();
    s->SetFlipCount(4);
    s->StartCheck(6, false);
    EXPECT_FALSE(s->ShowingCount());  // the counts would give the answer away
    EXPECT_FALSE(s->ShowEnabled());
    StackShoe(s->Shoe(), {"2", "3", "4", "King", "5", "6", "Ace"});
    s->Flip();
    EXPECT_FALSE(s->Asking());
    t.now += 3000;
    s->Flip();  // two more: the run holds six cards
    EXPECT_EQ(s->Shown().size(), 2u);
    EXPECT_TRUE(s->Asking());
    EXPECT_FALSE(s->FlipEnabled());
    s->Flip();  // no flipping while the answer is due
    EXPECT_EQ(s->CardsRemaining(), 46);

    FlashCheckResult bad = s->Answer("four");
    EXPECT_FALSE(bad.Accepted);
    EXPECT_EQ(bad.Message, "Please enter the running count as a whole number, for example 3 or -2.");
    EXPECT_TRUE(s->Asking());
    EXPECT_EQ(s->Score().Runs, 0);

    FlashCheckResult r = s->Answer(" 4 ");
    EXPECT_TRUE(r.Accepted);
    EXPECT_TRUE(r.Right);
    EXPECT_EQ(r.Message, "Right! The running count is 4 after 6 cards in 3.00 s.");
    EXPECT_FALSE(s->Asking());
    EXPECT_EQ(s->Score().Runs, 1);
    EXPECT_EQ(s->Score().Right, 1);
    EXPECT_EQ(s->Score().RightCards, 6);
    EXPECT_EQ(s->Score().RightMilliseconds, 3000);
    EXPECT_EQ(s->Score().BestMillisecondsPerCard, 500);

    // The next run: one card (the Ace), answered wrong.
    s->StartCheck(1, false);
    s->Flip();
    t.now += 400;
    FlashCheckResult w = s->Answer("4");
    EXPECT_FALSE(w.Right);
    EXPECT_EQ(w.Message, "Wrong. The running count is 3 after 1 card in 0.40 s.");
    EXPECT_EQ(s->Score().Runs, 2);
    EXPECT_EQ(s->Score().Right, 1);
    EXPECT_EQ(s->Score().BestMillisecondsPerCard, 500);  // wrong runs do not count
    EXPECT_EQ(t.runScore.Runs, 2);                      // no gambler: kept for the run of the program
    EXPECT_EQ(s->Score().Text(), "Runs: 2   Right: 1   Average: 0.50 s a card   Best: 0.50 s a card");
}

TEST(FlashCheck, TheTrueCountToOneDecimal)
{
    FlashTable t(0, 6);
    auto s = t.Open();
    std::vector<std::string> run = {"2", "2", "2"};
    run.insert(run.end(), 23, "7");
    StackShoe(s->Shoe(), run);
    s->SetFlipCount(4);
    s->StartCheck(26, true);
    for (int i = 0; i < 7; ++i) s->Flip();
    ASSERT_TRUE(s->Asking());
    EXPECT_EQ(s->CardsInRun(), 26);
    // 3 with 5.5 decks: 0.545..., to one decimal 0.5.
    EXPECT_FALSE(s->Answer("3", "0.55").Accepted);
    EXPECT_FALSE(s->Answer("3", "").Accepted);
    FlashCheckResult wrong = s->Answer("3", ".6");
    EXPECT_TRUE(wrong.Accepted);
    EXPECT_FALSE(wrong.Right);
    EXPECT_EQ(wrong.Message.substr(0, wrong.Message.find(" after")),
              "Wrong. The running count is 3, the true count 3 \u00f7 5.5 decks = 0.55 \u2192 0.5");

    s->StartCheck(0, true);  // the rest of the shoe
    while (!s->Asking()) s->Flip();
    EXPECT_EQ(s->CardsRemaining(), 0);
    const int rc = s->RunningCount();  // three 2s out of six decks: the rest counts -3
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(s->Answer("0", "0").Right);
    EXPECT_TRUE(s->Answer("0", "0").Message.empty() == false);  // not asking any more
}

// The deck estimate of the whole game: 297 cards left (5.71 decks) count as 6,
// and the answer shows the working.
TEST(FlashCheck, TheAnswerShowsHowTheTrueCountIsReached)
{
    FlashTable t(0, 6);
    auto s = t.Open();
    std::vector<std::string> run = {"10", "King"};
    run.insert(run.end(), 13, "8");
    StackShoe(s->Shoe(), run);
    s->SetFlipCount(4);
    s->StartCheck(15, true);
    while (!s->Asking()) s->Flip();
    ASSERT_EQ(s->CardsRemaining(), 297);
    EXPECT_EQ(s->RunningCount(), -2);
    const FlashCheckResult wrong = s->Answer("-2", "-0.4");
    EXPECT_FALSE(wrong.Right);
    EXPECT_NE(wrong.Message.find("the true count -2 \u00f7 6 decks = -0.33 \u2192 -0.3 after 15 cards"), std::string::npos)
        << wrong.Message;

    struct Case { int running; double decks; const char* out; } cases[] = {
        {3, 5.5, "3 \u00f7 5.5 decks = 0.55 \u2192 0.5"},
        {-5, 1.75, "-5 \u00f7 1.75 decks = -2.86 \u2192 -2.9"},
        {2, 1, "2 \u00f7 1 deck = 2.00 \u2192 2.0"},
        {0, 4, "0 \u00f7 4 decks = 0 \u2192 0.0"},
        {1, 0.25, "1 \u00f7 0.25 decks = 4.00 \u2192 4.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FlashCardSession::TrueCountWorking(c.running, c.decks), c.out);
}

TEST(FlashCheck, TheScoreOfAGamblerLivesInTheGamblerFile)
{
    FlashTable t;
    t.game.Files.GamblerIni.emplace(t.folder.File("Ann Lee.GAM"));
    t.game.Files.GamblerIni->SaveSetting("Gambler", "Name", "Ann Lee");
    {
        auto s = t.Open();
        s->StartCheck(2, false);
        StackShoe(s->Shoe(), {"2", "3"});
        s->Flip();
        t.now += 1000;
        s->Flip();
        EXPECT_TRUE(s->Answer("2").Right);
    }
    const FlashScore saved = ReadFlashScore(*t.game.Files.GamblerIni);
    EXPECT_EQ(saved.Runs, 1);
    EXPECT_EQ(saved.Right, 1);
    EXPECT_EQ(saved.RightCards, 2);
    EXPECT_EQ(saved.RightMilliseconds, 1000);
    EXPECT_EQ(saved.BestMillisecondsPerCard, 500);
    EXPECT_EQ(t.runScore, FlashScore{});
    EXPECT_EQ(t.game.Files.GamblerIni->GetSetting("Gambler", "Name"), "Ann Lee");
    auto again = t.Open();
    EXPECT_EQ(again->Score(), saved);

    // A damaged score reads as nothing rather than stopping the window.
    t.game.Files.GamblerIni->SaveSetting("Flash Cards", "Runs", "lots");
    EXPECT_EQ(ReadFlashScore(*t.game.Files.GamblerIni).Runs, 0);
}

TEST(FlashCheck, EachAnsweredCheckIsKeptForThePlayer)
{
    FlashTable t(0, 6);
    auto s = t.Open();
    std::vector<std::string> run = {"2", "2", "2"};
    run.insert(run.end(), 23, "7");
    StackShoe(s->Shoe(), run);
    s->SetFlipCount(4);
    s->StartCheck(26, true);
    for (int i = 0; i < 7; ++i) s->Flip();
    t.now += 5200;
    EXPECT_FALSE(s->Answer("three", "0.5").Accepted);  // not a count: nothing kept
    EXPECT_TRUE(t.history.checks.empty());
    EXPECT_FALSE(s->Answer("3", ".6").Right);
    ASSERT_EQ(t.history.checks.size(), 1u);
    const auto& [who, c] = t.history.checks[0];
    EXPECT_EQ(who, HistoryPlayer::House());
    EXPECT_EQ(c.Cards, 26);
    EXPECT_EQ(c.Answer, 3);
    EXPECT_EQ(c.Expected, 3);
    EXPECT_EQ(c.TrueAnswerTenths, 6);
    EXPECT_EQ(c.TrueExpectedTenths, 5);
    EXPECT_FALSE(c.Right);
    EXPECT_EQ(c.Milliseconds, 5200);

    // A refused gambler file keeps nothing, in the history either.
    t.game.Files.GamblerIni.emplace(t.folder.File("Ann.GAM"));
    t.game.Files.GamblerRefused = true;
    s->StartCheck(1, false);
    s->Flip();
    EXPECT_TRUE(s->Answer("-1").Accepted);
    EXPECT_EQ(t.history.checks.size(), 1u);
    t.game.Files.GamblerRefused = false;
    s->StartCheck(1, false);
    s->Flip();
    s->Answer("0");
    ASSERT_EQ(t.history.checks.size(), 2u);
    EXPECT_EQ(t.history.checks[1].player, HistoryPlayer::Gambler("Ann"));
    EXPECT_FALSE(t.history.checks[1].record.TrueAnswerTenths);
}
