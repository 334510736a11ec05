// The table as a player feels it: the finished round stays, the bet from the
// keyboard, the status that fits, the assistant out of the way and in time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "core/table/AssistantPlace.h"
#include "core/table/FeltLayout.h"
#include "gui/assistant/AssistantWindow.h"
#include "gui/assistant/QtAssistant.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/DealMotion.h"
#include "gui/common/QtPauses.h"
#include "gui/table/ActionControls.h"
#include "support/TableFixture.h"
#include "TableWindow.h"

namespace {

Currency U(int units) { return Currency::FromUnits(units); }

void Key(frmMain& w, Qt::Key key, const QString& text = {}) { QTest::keyClick(w.centralWidget(), key, Qt::NoModifier); (void)text; }

TEST(TableFeel, BetKeysRaiseLowerAndPlaceTheLastBet)
{
    TableWindow t;
    t.g.Options.TableMin = 5;
    t.table().NewGame();
    Key(*t.w, Qt::Key_Plus);
    EXPECT_EQ(t.g.Money.CurrentBet, U(10));
    Key(*t.w, Qt::Key_Equal);  // "+" without Shift
    EXPECT_EQ(t.g.Money.CurrentBet, U(15));
    Key(*t.w, Qt::Key_Minus);
    EXPECT_EQ(t.g.Money.CurrentBet, U(10));
    Key(*t.w, Qt::Key_B);
    EXPECT_TRUE(t.g.Round.BetPlaced);
    EXPECT_EQ(t.g.Money.FeltBet(), U(10));
    EXPECT_EQ(t.w->Label(TableLabel::CurrentBalance)->text(), "490");
}

TEST(TableFeel, TheFinishedRoundStaysOnTheFeltAfterItsPause)
{
    TableWindow t;
    t.table().NewGame();
    t.g.Money.CurrentBet = U(10);
    t.table().FeltMouseUp(cTable::LeftButton, 230, 230);
    StackShoe(*t.g.OnTable.Deck, {"10", "6", "7", "10", "King"});
    Key(*t.w, Qt::Key_Return);  // deal
    ASSERT_TRUE(t.g.Round.HandInPlay);
    Key(*t.w, Qt::Key_H);  // the King busts him
    ASSERT_FALSE(t.g.Round.HandInPlay);
    QApplication::processEvents();
    t.w->Felt()->repaint();
    // The busting King lies at (52, 202): its white face shows on the felt.
    const CardSurface& s = t.w->Felt()->Surface();
    const QColor at = s.Pixmap().toImage().pixelColor(QPoint(52 + 5, 202 + 50) * s.DevicePixelRatio());
    EXPECT_GT(at.red(), 200);
    EXPECT_GT(at.green(), 200);
    EXPECT_EQ(t.g.OnTable.PlayerHand->Count(), 3);
    // A bet change takes it away.
    Key(*t.w, Qt::Key_Plus);
    EXPECT_EQ(t.g.OnTable.PlayerHand->Count(), 0);
}

// The next round takes the finished one's cards off with the deal's motion:
// at "Normal" in one card's time, at "Fast" at once; the felt ends bare.
TEST(TableFeel, TheNextRoundTakesTheCardsOffWithTheDealsMotion)
{
    const struct { const char* speed; int ms; } cases[] = {{"Fast", 0}, {"Normal", 150}};
    for (const auto& c : cases) {
        TableWindow t;
        t.cards.SetMotionTime([&t] { return DealMotion::MillisecondsFor(t.g.Options.DealSpeed); });
        CardSurface& s = t.w->Felt()->Surface();
        s.SetDealOrigin(DealMotion::FeltShoe);
        t.table().NewGame();
        t.g.Money.CurrentBet = U(10);
        t.table().FeltMouseUp(cTable::LeftButton, 230, 230);
        QApplication::processEvents();
        const QImage bare = s.Pixmap().toImage();
        StackShoe(*t.g.OnTable.Deck, {"10", "6", "7", "10", "King"});
        Key(*t.w, Qt::Key_Return);
        Key(*t.w, Qt::Key_H);  // busts
        ASSERT_FALSE(t.g.Round.HandInPlay) << c.speed;
        QApplication::processEvents();
        const qreal k = s.DevicePixelRatio();
        const QRect player(QPoint(20, 170) * k, QSize(71 + 32, 96 + 32) * k);
        const QRect dealer(QPoint(95, 60) * k, QSize(71 + 20, 96) * k);
        ASSERT_NE(s.Pixmap().toImage().copy(player), bare.copy(player)) << "the round's cards lie on the felt";

        t.g.Options.DealSpeed = c.speed;
        const int before = t.cards.MotionsStarted();
        bool sawFlight = false;
        QObject context;
        QTimer::singleShot(0, &context, [&] { sawFlight = !s.OverlayArea().isEmpty(); });
        QElapsedTimer clock;
        clock.start();
        Key(*t.w, Qt::Key_Plus);
        const qint64 took = clock.elapsed();
        EXPECT_EQ(t.g.OnTable.PlayerHand->Count(), 0);
        EXPECT_EQ(t.cards.MotionsStarted() - before, c.ms ? 1 : 0) << c.speed;
        EXPECT_EQ(sawFlight, c.ms > 0) << c.speed;
        // The motion ends on its last frame, which may come up to a frame early.
        EXPECT_GE(took, c.ms - 20) << c.speed;
        EXPECT_TRUE(s.OverlayArea().isEmpty()) << c.speed;
        QApplication::processEvents();
        const QImage after = s.Pixmap().toImage();
        EXPECT_EQ(after.copy(player), bare.copy(player)) << c.speed;
        EXPECT_EQ(after.copy(dealer), bare.copy(dealer)) << c.speed;
    }
}

// After a wrong play the table waits for the advice; a key then ends the
// speech at once and does what it says.
TEST(TableFeel, AKeyDuringTheAdviceEndsItAndActs)
{
    TableWindow t;
    QtPauses pauses;
    t.g.ports.Pause = &pauses;
    t.table().NewGame();
    t.g.Training.TrainingMode = true;
    t.g.Options.TellPlayCost = 0;
    t.g.Training.HardStrategy[51] = StrategyCode::Hit;  // hard 12 v 2
    t.g.Money.CurrentBet = U(10);
    t.table().FeltMouseUp(cTable::LeftButton, 230, 230);
    StackShoe(*t.g.OnTable.Deck, {"10", "2", "5", "2", "3"});
    Key(*t.w, Qt::Key_Return);
    ASSERT_TRUE(t.g.Round.HandInPlay);
    ASSERT_EQ(t.g.OnTable.PlayerHands->Item(1)->Count(), 2);
    t.fakes.agent.spoken.clear();
    t.fakes.agent.hideDelayPolls = 100000;  // a speech longer than any wait

    QObject context;
    QTimer::singleShot(100, &context, [&] {
        QCoreApplication::postEvent(t.w->centralWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h")));
        QCoreApplication::postEvent(t.w->centralWidget(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_H, Qt::NoModifier, QStringLiteral("h")));
    });
    Key(*t.w, Qt::Key_S);  // wrong: the advice, and the table waits for it
    EXPECT_EQ(t.fakes.agent.spoken, std::vector<std::string>{"You must hit on a Hard 12 with a 2 showing. "});
    EXPECT_EQ(t.fakes.agent.interrupted, 1);
    EXPECT_FALSE(t.fakes.agent.Visible());
    QApplication::processEvents();
    EXPECT_EQ(t.g.OnTable.PlayerHands->Item(1)->Count(), 3) << "the key pressed during the speech hit";
    EXPECT_TRUE(t.g.Round.HandInPlay);
}

// A refusal the table does not wait for holds no key back; a key during it
// ends the speech and acts.
TEST(TableFeel, AKeyDuringARefusalActsAtOnce)
{
    TableWindow t;
    QtPauses pauses;
    t.g.ports.Pause = &pauses;
    t.table().NewGame();
    t.g.Money.CurrentBet = U(10);
    t.table().FeltMouseUp(cTable::LeftButton, 230, 230);
    StackShoe(*t.g.OnTable.Deck, {"10", "2", "5", "2", "3", "2", "2"});
    Key(*t.w, Qt::Key_Return);
    Key(*t.w, Qt::Key_H);
    ASSERT_EQ(t.g.OnTable.PlayerHands->Item(1)->Count(), 3);
    ASSERT_FALSE(t.fakes.agent.Visible());
    t.fakes.agent.hideDelayPolls = 100000;  // a speech longer than any wait
    // A split of no pair is said in passing; a surrender after a hit is shown.
    const struct { Qt::Key key; int interrupted; } cases[] = {{Qt::Key_P, 0}, {Qt::Key_R, 1}};
    int cards = 3;
    for (const auto& c : cases) {
        const std::size_t said = t.fakes.agent.spoken.size();
        Key(*t.w, c.key);
        ASSERT_EQ(t.fakes.agent.spoken.size(), said + 1) << "a refusal";
        EXPECT_EQ(t.g.OnTable.PlayerHands->Item(1)->Count(), cards);
        EXPECT_EQ(t.fakes.agent.interrupted, 0) << "the table did not wait";
        Key(*t.w, Qt::Key_H);
        EXPECT_EQ(t.g.OnTable.PlayerHands->Item(1)->Count(), ++cards) << "the key acted at once";
        EXPECT_EQ(t.fakes.agent.interrupted, c.interrupted) << "a shown speech ends at the key";
        EXPECT_FALSE(t.fakes.agent.Visible());
        t.fakes.agent.interrupted = 0;
    }
}

TEST(TableFeel, ALongStatusShrinksToItsLine)
{
    TableWindow t;
    QLabel* status = t.w->Label(TableLabel::CurrentStatus);
    t.w->SetLabel(TableLabel::CurrentStatus, "Blackjack! Press Stand to finish the round.");
    const QRect need = QFontMetrics(status->font()).boundingRect(QRect(QPoint(), status->size()), Qt::AlignCenter | Qt::TextWordWrap,
                                                                 status->text());
    EXPECT_LE(need.width(), status->width());
    EXPECT_LE(need.height(), status->height());
    t.w->SetLabel(TableLabel::CurrentStatus, "Playing...");
    EXPECT_EQ(status->font().pixelSize(), 19);  // a short one keeps the full size
}

TEST(TableFeel, TheLabelsCarryTheirWords)
{
    TableWindow t;
    t.table().NewGame();
    EXPECT_EQ(t.w->Label(TableLabel::Wins)->text(), QString::fromUtf8("W 0 \u00B7 L 0 \u00B7 P 0"));
    EXPECT_FALSE(t.w->Label(TableLabel::Wins)->toolTip().isEmpty());
    EXPECT_FALSE(t.w->Label(TableLabel::CurrentCount)->toolTip().isEmpty());
}

// Beside the window where the screen has room; after a move it follows.
TEST(TableFeel, TheAssistantStandsBesideTheTableAndFollowsIt)
{
    TableWindow t;
    const QRect avail = t.w->screen()->availableGeometry();
    const int roomLeft = t.fakes.agent.Width() + 10;
    t.w->move(avail.left() + roomLeft, avail.top() + 20);
    QApplication::processEvents();
    const QRect frame = t.w->frameGeometry();
    const QRect genie(t.fakes.agent.Left(), t.fakes.agent.Top(), t.fakes.agent.Width(), t.fakes.agent.Height());
    EXPECT_FALSE(genie.intersects(frame)) << genie.x() << "," << genie.y() << " frame " << frame.x();
    EXPECT_EQ(genie.right() + 1, frame.left());
}

// Where no side has room the assistant stands in the free corner of the
// felt, off every card place, control and label, at 150 % and 200 %.
TEST(TableFeel, WithNoRoomBesideTheAssistantTakesTheFeltsFreeCorner)
{
    for (double scale : {1.5, 2.0}) {
        TableWindow t;
        t.w->SetTableScale(scale);
        const ScreenRect corner = t.w->FreeCorner();
        const QRect frame = t.w->frameGeometry();
        const ScreenRect window{frame.left(), frame.top(), frame.width(), frame.height()};
        const ScreenRect screen{frame.left(), frame.top(), frame.width(), frame.height()};  // no room either side
        const ScreenPoint at = AssistantPlace(window, screen, corner, 152, 152);
        const QRect genie(at.x, at.y, 152, 152);
        // Every card place of the deal, the splits and a few hits, and the controls.
        const QPoint feltOrigin = t.w->Felt()->mapToGlobal(QPoint(0, 0));
        auto onScreen = [&](int x, int y, int w, int h) {
            return QRect(qRound(x * scale), qRound(y * scale), qRound(w * scale), qRound(h * scale)).translated(feltOrigin);
        };
        std::vector<QRect> taken;
        for (int hand : {20, 120, 285}) {
            for (int k = 0; k < 4; ++k) taken.push_back(onScreen(hand + 16 * k, 170 + 16 * k, 71, 96));
        }
        for (int k = 0; k < 6; ++k) taken.push_back(onScreen(95 + 20 * k, 60, 71, 96));
        taken.push_back(onScreen(FeltLayout::BoxLeft, FeltLayout::BoxTop, 33, 33));
        for (int i = 1; i <= 5; ++i) {
            taken.push_back(t.w->ActionButton(i)->rect().translated(t.w->ActionButton(i)->mapToGlobal(QPoint(0, 0))));
            taken.push_back(t.w->ActionLabel(i)->rect().translated(t.w->ActionLabel(i)->mapToGlobal(QPoint(0, 0))));
        }
        taken.push_back(t.w->Label(TableLabel::CurrentBet)->rect().translated(t.w->Label(TableLabel::CurrentBet)->mapToGlobal(QPoint(0, 0))));
        for (const QRect& r : taken) EXPECT_FALSE(genie.intersects(r)) << scale << " " << r.x() << "," << r.y();
    }
}

TEST(TableFeel, ABalloonKeepsANumberWithItsUnit)
{
    EXPECT_EQ(SpeechBalloonWindow::KeepUnitsTogether("It costs 5.5 % of the bet."), QString::fromUtf8("It costs 5.5\u00A0% of the bet."));
    EXPECT_EQ(SpeechBalloonWindow::KeepUnitsTogether("Hit on 12 with a 2 showing."), "Hit on 12 with a 2 showing.");
}

// The same words asked again while they are still on their way are said once;
// a new round drops what was waiting.
TEST(TableFeel, TheAssistantSaysAStaleThingNoMoreAndNeverTwice)
{
    QtAssistant genie;
    genie.SetTimeScale(0.002);
    ASSERT_TRUE(genie.Load());
    QStringList done;
    QObject::connect(&genie, &QtAssistant::performed, [&](const QString& r) { done << r; });
    const std::string broke = "Sorry, you're broke.";
    for (int i = 0; i < 3; ++i) {
        genie.Show();
        genie.Speak(broke);
        genie.Hide();
    }
    for (int i = 0; i < 200 && genie.Visible(); ++i) QTest::qWait(10);
    EXPECT_EQ(done.count(QStringLiteral("Speak ") + QString::fromStdString(broke)), 1);

    done.clear();
    genie.Show();
    genie.Speak("Dealer has BlackJack.");
    genie.Hide();
    genie.Show();
    genie.Speak("Look out.");
    genie.Hide();
    genie.DropStale();
    EXPECT_FALSE(genie.Visible());
    QTest::qWait(50);
    EXPECT_FALSE(done.contains(QStringLiteral("Speak Look out.")));
}

// A key while the assistant speaks ends the speech at once.
TEST(TableFeel, InterruptEndsTheSpeechAtOnce)
{
    QtAssistant genie;
    genie.SetTimeScale(1.0);  // a real, long speech
    ASSERT_TRUE(genie.Load());
    genie.Show();
    genie.Speak("You must hit on a Hard 12 with a 2 showing. It costs 4.1 % of the bet.");
    genie.Hide();
    QTest::qWait(400);
    ASSERT_TRUE(genie.Visible());
    genie.Interrupt();
    EXPECT_FALSE(genie.Visible());
    EXPECT_TRUE(genie.BalloonText().isEmpty());
}

} // namespace
