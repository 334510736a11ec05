#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QAction>
#include <QTimer>

#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmMain.h"
#include "gui/training/frmDrills.h"
#include "support/Fakes.h"
#include "support/TableFixture.h"

namespace {

// A strategy that stands on everything: any other answer is wrong.
frmDrills::Verdict StandAlways(const std::array<cCard, 3>&, PlayerAction action)
{
    return {action == PlayerAction::Stand, PlayerAction::Stand};
}

struct DrillWindow : ::testing::Test {
    QtCardLibrary cards;
    SequenceRandom rng;
    frmDrills w{cards, "C:\\Strategies\\Six Decks.TVR", StandAlways, rng, nullptr};
};

TEST_F(DrillWindow, OpensWithTheStrategyNameAndNothingDealt)
{
    EXPECT_EQ(w.windowTitle(), "Strategy Drills");
    EXPECT_EQ(w.findChild<QLabel*>("lblStrategy")->text(), "Six Decks.TVR");
    EXPECT_EQ(w.AccuracyLabel()->text(), "0%");
    EXPECT_TRUE(w.StyleButton(DrillStyle::Ordered)->isChecked());
    // Before the first Deal the action buttons do nothing.
    w.Button('H')->click();
    EXPECT_EQ(w.MatrixCell(0, 1)->text(), "0");
    EXPECT_EQ(w.AccuracyLabel()->text(), "0%");
    EXPECT_EQ(w.HandsPlayedLabel()->text(), "0");
}

TEST_F(DrillWindow, DealIsUsedOnceThenRightAnswersDeal)
{
    w.DealButton()->click();
    EXPECT_FALSE(w.DealButton()->isEnabled());
    EXPECT_EQ(w.Session().Hand(), (DrillHand{2, 1, 1}));
    EXPECT_EQ(w.AccuracyLabel()->text(), "100.00%");
    w.Button('H')->click();                 // wrong: the hand stays
    EXPECT_EQ(w.Session().Hand(), (DrillHand{2, 1, 1}));
    EXPECT_EQ(w.MatrixCell(0, 1)->text(), "1");
    EXPECT_EQ(w.AccuracyLabel()->text(), "0%");
    w.Button('S')->click();                 // right: the next hand
    EXPECT_EQ(w.Session().Hand(), (DrillHand{2, 1, 2}));
    EXPECT_EQ(w.MatrixCell(1, 1)->text(), "1");
    EXPECT_EQ(w.HandsPlayedLabel()->text(), "2");
    EXPECT_EQ(w.AccuracyLabel()->text(), "50.00%");
}

TEST_F(DrillWindow, AnswersByKeyboard)
{
    w.show();
    QTest::keyClick(&w, Qt::Key_Space);     // Deal
    ASSERT_TRUE(w.Session().DrillReady());
    QTest::keyClick(&w, Qt::Key_D);         // wrong: a double where the strategy stands
    EXPECT_EQ(w.MatrixCell(2, 1)->text(), "1");
    QTest::keyClick(&w, Qt::Key_S);
    EXPECT_EQ(w.Session().HandsPlayed(), 2);
    QTest::keyClick(&w, Qt::Key_Return);    // Deal is spent: nothing
    EXPECT_EQ(w.Session().HandsPlayed(), 2);
}

TEST_F(DrillWindow, TheEndOfTheListOffersTheMissedHands)
{
    QString summary;
    w.AskAtEnd = [&](const QString& text, bool anyMissed) {
        summary = text;
        EXPECT_TRUE(anyMissed);
        return 2;
    };
    w.StyleButton(DrillStyle::Random)->click();
    w.DealButton()->click();
    w.Button('P')->click();
    const DrillHand missed = w.Session().Hand();
    for (int i = 0; i < 540 && summary.isEmpty(); ++i) w.Button('S')->click();
    EXPECT_TRUE(summary.contains("Hands played: 540")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("Wrong answers: 1"));
    // The missed hand is drilled again from a fresh start.
    EXPECT_TRUE(w.DealButton()->isEnabled());
    EXPECT_EQ(w.AccuracyLabel()->text(), "0%");
    w.DealButton()->click();
    EXPECT_EQ(w.Session().Hand(), missed);
}

TEST_F(DrillWindow, AllHandsStartsAListOfItsOwn)
{
    w.DealButton()->click();
    w.StyleButton(DrillStyle::AllHands)->click();
    EXPECT_TRUE(w.DealButton()->isEnabled());
    EXPECT_EQ(w.Session().HandsLeft(), 330u);
    EXPECT_EQ(w.HandsPlayedLabel()->text(), "0");
}

TEST(DrillsFromTheMenu, CheckAgainstTheStrategyInUse)
{
    FakeTable fakes;
    GameState& g = fakes.game;
    QtCardLibrary cards;
    g.ports.Cards = &cards;
    frmMain w(g, cards);

    // Training off: the message, no window.
    w.MenuItem("mnuDrills")->trigger();
    ASSERT_FALSE(fakes.log.lines.empty());
    EXPECT_NE(fakes.log.lines.back().find("Please Select a Basic Strategy."), std::string::npos);

    g.Training.TrainingMode = true;
    g.Training.BasicStrategy = "/home/ann/Six decks.TVR";
    g.Training.HardStrategy[1] = StrategyCode::Stand;
    g.Training.PairStrategy[10 * 9 + 10] = StrategyCode::SplitHit; // 2-2 against an Ace is not 'S'
    for (std::size_t i = 1; i <= 100; ++i) if (g.Training.SoftStrategy[i].Empty()) g.Training.SoftStrategy[i] = StrategyCode::Hit;
    fakes.agent.MoveTo(0, 0);
    bool opened = false;
    int expectedLeft = 0;
    QTimer::singleShot(0, [&] {
        expectedLeft = w.WindowLeft() - fakes.agent.Width();
        auto* d = w.findChild<frmDrills*>();
        ASSERT_NE(d, nullptr);
        opened = true;
        EXPECT_EQ(d->findChild<QLabel*>("lblStrategy")->text(), "Six decks.TVR");
        d->DealButton()->click();
        EXPECT_EQ(d->Session().Hand(), (DrillHand{2, 1, 1})); // soft 13 against an Ace
        d->Button('S')->click();                              // the soft table says hit
        EXPECT_EQ(d->MatrixCell(1, 0)->text(), "1");
        EXPECT_EQ(d->Session().DrillErrors(), 1);
        d->Button('H')->click();
        EXPECT_EQ(d->Session().HandsPlayed(), 2);
        d->reject();
    });
    w.MenuItem("mnuDrills")->trigger();
    EXPECT_TRUE(opened);
    // Both answers kept for house money: the wrong one with the play called for.
    ASSERT_EQ(fakes.history.drills.size(), 2u);
    for (const auto& kept : fakes.history.drills) {
        EXPECT_EQ(kept.player, HistoryPlayer::House());
        EXPECT_EQ(kept.record.Mode, "Ordered");
        EXPECT_EQ(kept.record.HandClass, "S13v1");
        EXPECT_EQ(kept.record.RightPlay, "H");
        EXPECT_GE(kept.record.Milliseconds, 0);
    }
    EXPECT_EQ(fakes.history.drills[0].record.Answer, 'S');
    EXPECT_FALSE(fakes.history.drills[0].record.Right);
    EXPECT_EQ(fakes.history.drills[1].record.Answer, 'H');
    EXPECT_TRUE(fakes.history.drills[1].record.Right);
    ASSERT_EQ(fakes.agent.spoken.size(), 1u);
    EXPECT_EQ(fakes.agent.spoken[0], "You must Hit on a soft 13 with a Ace showing.\r\n");
    // The assistant stood left of the main window, centred on it.
    std::string moves;
    for (const auto& l : fakes.log.lines) if (l.rfind("agent move", 0) == 0) moves += l + "; ";
    // (offscreen frames move by a pixel or two while a dialog opens)
    EXPECT_NEAR(fakes.agent.Left(), expectedLeft, 4) << moves;
}

} // namespace
