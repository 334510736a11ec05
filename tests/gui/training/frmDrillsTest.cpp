#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QAction>
#include <QSet>
#include <QTimer>

#include "gui/cards/CardSurface.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmMain.h"
#include "gui/training/frmDrills.h"
#include "support/Fakes.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"
#include "core/training/StrategyFiles.h"
#include <functional>

namespace {

// A strategy that stands on everything: any other answer is wrong.
frmDrills::Verdict StandAlways(const std::array<cCard, 3>&, PlayerAction action)
{
    return {action == PlayerAction::Stand, PlayerAction::Stand};
}

const QString Dash = QString::fromUtf8("\u2014");

struct DrillWindow : ::testing::Test {
    QtCardLibrary cards;
    SequenceRandom rng;
    frmDrills w{cards, "C:\\Strategies\\Six Decks.TVR", StandAlways, rng, nullptr};
};

TEST_F(DrillWindow, OpensWithTheStrategyNameAndNothingDealt)
{
    EXPECT_EQ(w.windowTitle(), "Strategy Drills");
    EXPECT_EQ(w.findChild<QLabel*>("lblStrategy")->text(), "Six Decks.TVR");
    EXPECT_EQ(w.AccuracyLabel()->text(), Dash);
    EXPECT_TRUE(w.StyleButton(DrillStyle::Ordered)->isChecked());
    // Before the first Deal the action buttons do nothing.
    w.Button('H')->click();
    EXPECT_EQ(w.MatrixCell(0, 1)->text(), "0");
    EXPECT_EQ(w.AccuracyLabel()->text(), Dash);
    EXPECT_EQ(w.HandsPlayedLabel()->text(), "0");
}

TEST_F(DrillWindow, DealIsUsedOnceThenRightAnswersDeal)
{
    w.DealButton()->click();
    EXPECT_FALSE(w.DealButton()->isEnabled());
    EXPECT_EQ(w.Session().Hand(), (DrillHand{2, 1, 1}));
    EXPECT_EQ(w.AccuracyLabel()->text(), Dash);   // dealt, not yet answered
    w.Button('H')->click();                 // wrong: the hand stays
    EXPECT_EQ(w.Session().Hand(), (DrillHand{2, 1, 1}));
    EXPECT_EQ(w.MatrixCell(0, 1)->text(), "1");
    EXPECT_EQ(w.AccuracyLabel()->text(), "0%");
    w.Button('S')->click();                 // right: the next hand
    EXPECT_EQ(w.Session().Hand(), (DrillHand{2, 1, 2}));
    EXPECT_EQ(w.MatrixCell(1, 1)->text(), "1");
    EXPECT_EQ(w.HandsPlayedLabel()->text(), "2");
    EXPECT_EQ(w.AccuracyLabel()->text(), "0%");   // hand 1 was missed at its first answer
    w.Button('S')->click();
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
    EXPECT_EQ(w.AccuracyLabel()->text(), Dash);
    w.DealButton()->click();
    EXPECT_EQ(w.Session().Hand(), missed);
}

TEST_F(DrillWindow, AllHandsStartsAListOfItsOwnOnceTheDrillSoFarMayGo)
{
    QStringList asked;
    bool answer = false;
    w.ConfirmNewDrill = [&](const QString& q) { asked << q; return answer; };
    w.DealButton()->click();
    w.Button('H')->click();                                  // a miss in the matrix
    w.StyleButton(DrillStyle::AllHands)->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("\"All hands\"")) << asked[0].toStdString();
    // No: the drill goes on as it was, in its own style.
    EXPECT_TRUE(w.StyleButton(DrillStyle::Ordered)->isChecked());
    EXPECT_EQ(w.Session().Style(), DrillStyle::Ordered);
    EXPECT_EQ(w.MatrixCell(0, 1)->text(), "1");
    EXPECT_FALSE(w.DealButton()->isEnabled());

    // Ordered to Random keeps the list and the counts: nothing to ask.
    w.StyleButton(DrillStyle::Random)->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(w.MatrixCell(0, 1)->text(), "1");

    answer = true;
    w.StyleButton(DrillStyle::AllHands)->click();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(w.DealButton()->isEnabled());
    EXPECT_EQ(w.Session().HandsLeft(), 330u);
    EXPECT_EQ(w.HandsPlayedLabel()->text(), "0");
    EXPECT_EQ(w.MatrixCell(0, 1)->text(), "0");
    EXPECT_EQ(w.AccuracyLabel()->text(), Dash);

    // Before the first Deal there is nothing to lose: no question.
    w.StyleButton(DrillStyle::WeakSpots)->click();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(w.Session().Style(), DrillStyle::WeakSpots);
}

TEST_F(DrillWindow, TheWeakSpotsNoteGivesItsNumbers)
{
    EXPECT_FALSE(w.StyleNote()->isVisibleTo(&w));
    w.StyleButton(DrillStyle::WeakSpots)->click();
    ASSERT_TRUE(w.StyleNote()->isVisibleTo(&w));
    const QString note = w.StyleNote()->text();
    EXPECT_TRUE(note.contains("5th hand after")) << note.toStdString();
    EXPECT_TRUE(note.contains("1 + 4 a miss")) << note.toStdString();
    EXPECT_TRUE(note.contains("330")) << note.toStdString();
    w.StyleButton(DrillStyle::Random)->click();
    EXPECT_FALSE(w.StyleNote()->isVisibleTo(&w));
}

// The letter after '&' in a caption, lower case.
QChar Mnemonic(const QString& caption)
{
    const int i = caption.indexOf('&');
    return i >= 0 && i + 1 < caption.size() ? caption.at(i + 1).toLower() : QChar();
}

TEST_F(DrillWindow, EveryButtonHasAMnemonicOfItsOwnAndAltActs)
{
    QStringList captions;
    for (auto* b : w.findChildren<QAbstractButton*>()) captions << b->text();
    QSet<QChar> seen;
    for (const QString& c : captions) {
        const QChar m = Mnemonic(c);
        ASSERT_FALSE(m.isNull()) << c.toStdString();
        EXPECT_FALSE(seen.contains(m)) << "shared mnemonic in " << c.toStdString();
        seen.insert(m);
    }

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    // A mnemonic clicks the button the way a mouse does, after its short press.
    auto alt = [&](Qt::Key key, auto done) {
        QTest::keyClick(&w, key, Qt::AltModifier);
        for (int i = 0; i < 100 && !done(); ++i) QTest::qWait(10);
        return done();
    };
    EXPECT_TRUE(alt(Qt::Key_E, [&] { return w.Session().DrillReady(); }));                  // D&eal
    EXPECT_TRUE(alt(Qt::Key_D, [&] { return w.MatrixCell(2, 1)->text() == "1"; }));         // &Double: wrong
    EXPECT_TRUE(alt(Qt::Key_P, [&] { return w.MatrixCell(3, 1)->text() == "1"; }));         // S&plit: wrong
    EXPECT_TRUE(alt(Qt::Key_R, [&] { return w.MatrixCell(4, 1)->text() == "1"; }));         // Su&rrender: wrong
    EXPECT_TRUE(alt(Qt::Key_H, [&] { return w.MatrixCell(0, 1)->text() == "1"; }));         // &Hit: wrong
    EXPECT_TRUE(alt(Qt::Key_T, [&] { return w.Session().HandsPlayed() == 2; }));            // S&tand: right
    EXPECT_EQ(w.MatrixCell(1, 1)->text(), "1");
    EXPECT_EQ(w.MatrixCell(2, 1)->text(), "1"); // each key acted once
    // The plain keys go on working beside them.
    QTest::keyClick(&w, Qt::Key_P);
    QTest::keyClick(&w, Qt::Key_R);
    QTest::keyClick(&w, Qt::Key_S);
    EXPECT_EQ(w.MatrixCell(3, 1)->text(), "2");
    EXPECT_EQ(w.MatrixCell(4, 1)->text(), "2");
    EXPECT_EQ(w.Session().HandsPlayed(), 3);
    int asked = 0;
    w.ConfirmNewDrill = [&](const QString&) { ++asked; return true; };
    EXPECT_TRUE(alt(Qt::Key_N, [&] { return w.Session().Style() == DrillStyle::AllHands; })); // All ha&nds
    EXPECT_EQ(asked, 1);
}

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(DrillWindow, AnAnswerIsPaintedBeforeControlReturnsToTheEventLoop)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    PaintCounter felt, accuracy, cell;
    w.Felt()->installEventFilter(&felt);
    w.AccuracyLabel()->installEventFilter(&accuracy);
    w.MatrixCell(0, 1)->installEventFilter(&cell);
    // No event processing between the answer and the checks: only a painting
    // done at once counts.
    w.Deal();
    EXPECT_GE(felt.paints, 1);
    w.Answer('H');
    EXPECT_GE(felt.paints, 2);
    EXPECT_GE(accuracy.paints, 1);
    EXPECT_GE(cell.paints, 1);
    const QImage shown = w.grab().toImage();
    EXPECT_FALSE(shown.isNull());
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
    EXPECT_EQ(fakes.agent.spoken[0], "You must Hit on a soft 13 with an Ace showing.\r\n");
    // The assistant stood left of the main window, centred on it.
    std::string moves;
    for (const auto& l : fakes.log.lines) if (l.rfind("agent move", 0) == 0) moves += l + "; ";
    // (offscreen frames move by a pixel or two while a dialog opens)
    EXPECT_NEAR(fakes.agent.Left(), expectedLeft, 4) << moves;
}

// Straight after Use of tables in no file, and with the exact strategy
// standing in for a file that could not be read, the drills name the
// strategy they check against.
TEST(DrillsFromTheMenu, CurrentStrategyNamesTheStrategyInUse)
{
    TempFolder dir;
    FakeTable fakes;
    GameState& g = fakes.game;
    g.Files.AppFolder = dir.Str();
    QtCardLibrary cards;
    g.ports.Cards = &cards;
    frmMain w(g, cards);
    for (std::size_t i = 1; i <= 100; ++i)
        g.Training.HardStrategy[i] = g.Training.SoftStrategy[i] = g.Training.PairStrategy[i] = StrategyCode::Hit;
    ASSERT_EQ(UseStrategy(g), std::nullopt);

    struct Case { std::function<void()> before; const char* shown; } cases[] = {
        {[] {}, "In use.TVR"},
        {[&] { g.Training.StandIn = "The file could not be read."; }, "Generated for the house rules"},
    };
    for (const Case& c : cases) {
        c.before();
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* d = w.findChild<frmDrills*>();
            ASSERT_NE(d, nullptr);
            shown = d->findChild<QLabel*>("lblStrategy")->text();
            d->reject();
        });
        w.MenuItem("mnuDrills")->trigger();
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace
