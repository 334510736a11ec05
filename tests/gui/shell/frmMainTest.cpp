#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QThread>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "gui/table/ActionControls.h"
#include "gui/cards/CardSurface.h"
#include "gui/table/ChipAreaWidget.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmMain.h"
#include "support/TableFixture.h"
#include "core/table/TableRules.h"
#include "core/training/NextRound.h"
#include "TableWindow.h"
#include "../common/GuiSupport.h"
#include "gui/training/frmProgress.h"
#include "gui/training/frmSimulation.h"

namespace {

// The real window with the real card drawing; the assistant, the boxes, the
// sounds and the pauses are the recording fakes.
struct Window : TableWindow {
    QString label(TableLabel l) { return w->Label(l)->text(); }
    void clickFelt(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w->Felt(), b, {}, QPoint(x, y)); }
    QRgb feltPixel(int x, int y) { return w->Felt()->Surface().Pixmap().toImage().pixel(QPoint(x, y) * w->Felt()->Surface().DevicePixelRatio()); }
};

TEST(MainWindow, CaptionSizeAndDesignTimeLabels)
{
    Window t;
    EXPECT_EQ(t.w->windowTitle(), "Tavlora BlackJack");
    EXPECT_EQ(t.w->centralWidget()->size(), QSize(644, 443));
    EXPECT_EQ(t.w->Felt()->geometry(), QRect(5, 3, 634, 436));
    EXPECT_FALSE(t.w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(t.label(TableLabel::CurrentStatus), "Label1");
    EXPECT_EQ(t.label(TableLabel::TrainingMode), "OFF");
    EXPECT_EQ(t.label(TableLabel::Gambler), "None");
    EXPECT_EQ(t.label(TableLabel::Decks), "Deck(s)");
    EXPECT_EQ(t.label(TableLabel::CurrentBet), "0");
    EXPECT_EQ(t.w->ChipArea()->BetLabel()->toolTip(), "Left / Right click stack to adjust bet");
    const char* captions[] = {"Hit / Deal", "Stand", "Double Down", "Split", "Surrender"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(t.w->ActionLabel(i)->text(), captions[i - 1]);
}

TEST(MainWindow, MenuTree)
{
    Window t;
    QStringList got;
    for (QAction* top : t.w->menuBar()->actions()) {
        got << top->text();
        std::function<void(QMenu*, QString)> walk = [&](QMenu* m, QString indent) {
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) continue;
                got << indent + a->text();
                if (a->menu()) walk(a->menu(), indent + "  ");
            }
        };
        walk(top->menu(), "  ");
    }
    EXPECT_EQ(got, (QStringList{"&File", "  &New Game", "  &Bank && Players", "  E&xit", "&Bet", "  &Raise by the Chip in Hand\t+",
                                "  &Lower by the Chip in Hand\t-", "  &Same Bet Again\tB", "&Options", "  &House Rules", "  &Game Options",
                                "&Training", "  Select/Create &Basic Strategies", "  Strategy &Drills", "  &Card Counting",
                                "    Counting &Systems", "    &Flash Cards", "  &Index Plays...", "  &Hint", "  &Simulation...", "  My &Progress...", "&Help",
                                "  &Contents...", "  &About..."}));
    EXPECT_EQ(t.w->MenuItem("mnuContents")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(t.w->MenuItem("mnuHint")->shortcut(), QKeySequence(Qt::Key_F2));
    t.w->MenuItem("mnuDrills")->trigger();
    t.w->MenuItem("mnuFlashCards")->trigger();
    EXPECT_EQ(t.fakes.dialogs.informed, (std::vector<std::string>{"Please Select a Basic Strategy.", "Please Select a Counting System."}));
}

// The two training windows open over the table with the table's rules and
// player, and close again; the table's game is left as it was.
TEST(MainWindow, TheSimulationAndProgressWindowsOpenFromTheTrainingMenu)
{
    Window t;
    t.g.Options.NumDecks = 2;
    QString rules, player;
    auto closeWhenOpen = [&](const char* name, QString& seen) {
        QTimer::singleShot(0, [&, name] {
            RunUntil([&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == name && w->isVisible()) {
                        if (auto* s = qobject_cast<frmSimulation*>(w)) seen = s->lblRules->text();
                        if (auto* p = qobject_cast<frmProgress*>(w)) {
                            RunUntil([&] { return !p->Busy(); });
                            seen = p->cboPlayer->currentText();
                        }
                        qobject_cast<QDialog*>(w)->reject();
                        return true;
                    }
                return false;
            });
        });
    };
    closeWhenOpen("frmSimulation", rules);
    t.w->MenuItem("mnuSimulation")->trigger();
    EXPECT_TRUE(rules.startsWith("2 decks, shuffled at 0 cards left (100 % dealt)")) << rules.toStdString();
    closeWhenOpen("frmProgress", player);
    t.w->MenuItem("mnuProgress")->trigger();
    EXPECT_EQ(player, "House (playing now)");
    EXPECT_TRUE(t.fakes.dialogs.informed.empty());
}

TEST(MainWindow, PlaysAWholeRoundByClicks)
{
    Window t;
    const QRgb cloth = t.feltPixel(60, 230);
    t.w->MenuItem("mnuNewGame")->trigger();
    EXPECT_EQ(t.label(TableLabel::CurrentStatus), "Bets Please...");
    EXPECT_EQ(t.label(TableLabel::CurrentBalance), "500");
    EXPECT_GT(t.w->ChipArea()->PaintedChips(), 10);

    // A left click on the 5 pile adds a chip to the bet.
    const cTable::Stack& fives = t.table().StackAt(3);
    QTest::mouseClick(t.w->ChipArea(), Qt::LeftButton, {}, QPoint(fives.baseX + 10, fives.baseY + 10));
    EXPECT_EQ(t.label(TableLabel::CurrentBet), "10");

    t.clickFelt(230, 230);  // the betting box
    EXPECT_EQ(t.label(TableLabel::CurrentBalance), "490");
    EXPECT_EQ(t.w->ChipImages(ChipFamily::Bet).size(), 2u);

    StackShoe(*t.g.OnTable.Deck, {"10", "Queen", "9", "8"});
    t.clickFelt(400, 250);  // anywhere else deals
    EXPECT_EQ(t.label(TableLabel::CurrentStatus), "Playing...");
    EXPECT_NE(t.feltPixel(60, 230), cloth);  // the player's cards are on the felt

    QTest::mouseClick(t.w->ActionLabel(2), Qt::LeftButton);  // Stand
    EXPECT_EQ(t.label(TableLabel::CurrentStatus), "Player Wins");
    EXPECT_EQ(t.label(TableLabel::Wins), "W 1 \u00B7 L 0 \u00B7 P 0");
    // "Same bet again": the winnings go to the balance, the box holds the bet
    // placed; the finished round stays on the felt until the next one.
    EXPECT_EQ(t.label(TableLabel::CurrentBet), "10");
    EXPECT_EQ(t.label(TableLabel::CurrentBalance), "500");
    EXPECT_NE(t.feltPixel(60, 230), cloth);

    // A right click on the bet chips takes stake and winnings back.
    QLabel* chip = t.w->ChipImages(ChipFamily::Bet).front();
    QTest::mouseClick(chip, Qt::RightButton);
    EXPECT_EQ(t.label(TableLabel::CurrentBalance), "510");
    EXPECT_TRUE(t.w->ChipImages(ChipFamily::Bet).empty());
}

TEST(MainWindow, KeysPlayTheActions)
{
    Window t;
    t.w->MenuItem("mnuNewGame")->trigger();
    t.clickFelt(230, 230);
    StackShoe(*t.g.OnTable.Deck, {"8", "8", "9", "7", "2", "3"});
    t.g.Rules.NumSplits = 2;
    QTest::keyClick(t.w.get(), Qt::Key_Space);
    EXPECT_TRUE(t.g.Round.HandInPlay);
    QTest::keyClick(t.w.get(), Qt::Key_P);
    EXPECT_EQ(t.g.OnTable.PlayerHands->Count(), 2);
    QTest::keyClick(t.w.get(), Qt::Key_S);
    EXPECT_EQ(t.g.Round.CurrentHand, 2);
    QTest::keyClick(t.w.get(), Qt::Key_H);
    EXPECT_EQ(t.g.OnTable.PlayerHands->Item(2)->Count(), 2);
}

TEST(MainWindow, PressAndHoverFaces)
{
    Window t;
    ActionControl* label = t.w->ActionLabel(3);
    ActionControl* button = t.w->ActionButton(3);
    const QImage up = button->pixmap().toImage();
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_NE(button->pixmap().toImage(), up);
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_EQ(button->pixmap().toImage(), up);

    auto yellow = [&](int i) { return t.w->ActionLabel(i)->palette().color(QPalette::WindowText) == QColor(Qt::yellow); };
    QTest::mouseMove(t.w->ActionLabel(2));
    EXPECT_TRUE(yellow(2));
    EXPECT_FALSE(yellow(1));
    QTest::mouseMove(t.w->ActionButton(4));
    EXPECT_TRUE(yellow(4));
    EXPECT_FALSE(yellow(2));
}

TEST(MainWindow, LeavingALabelTurnsItWhiteAgain)
{
    Window t;
    auto yellow = [&](int i) { return t.w->ActionLabel(i)->palette().color(QPalette::WindowText) == QColor(Qt::yellow); };
    for (ActionControl* c : {t.w->ActionLabel(2), t.w->ActionButton(2)}) {
        QTest::mouseMove(c);
        EXPECT_TRUE(yellow(2));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c, &leave);
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(yellow(i)) << i;
    }
    QTest::mouseMove(t.w->ActionLabel(2));
    EXPECT_TRUE(yellow(2)) << "hovering the same label again lights it again";
}

TEST(MainWindow, TableKeysReachTheTableAfterTheMenusWereUsedFromTheKeyboard)
{
    Window t;
    t.w->activateWindow();
    // Alt+F, N as the help's keyboard page shows.
    QTest::keyClick(t.w.get(), Qt::Key_F, Qt::AltModifier);
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_N);
    else
        t.w->MenuItem("mnuNewGame")->trigger();
    ASSERT_EQ(t.label(TableLabel::CurrentStatus), "Bets Please...");
    t.clickFelt(230, 230);
    ASSERT_TRUE(t.g.Round.BetPlaced);

    // Alt alone leaves the menu bar holding the keyboard; the keys still play.
    StackShoe(*t.g.OnTable.Deck, {"2", "3", "4", "5", "6"});
    QTest::keyClick(t.w.get(), Qt::Key_Alt);
    QTest::keyClick(t.w->menuBar(), Qt::Key_Space);
    EXPECT_TRUE(t.g.Round.HandInPlay);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(t.w->menuBar(), Qt::Key_H);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "H hits, it does not open the Help menu";
    EXPECT_EQ(t.g.OnTable.PlayerHands->Item(1)->Count(), 3);
    EXPECT_FALSE(t.w->menuBar()->hasFocus());
    QTest::keyClick(t.w->menuBar(), Qt::Key_S);
    EXPECT_FALSE(t.g.Round.HandInPlay) << "S stood and the dealer played";

    // Menus still open with Alt and their letter.
    QTest::keyClick(t.w.get(), Qt::Key_H, Qt::AltModifier);
    if (QWidget* popup = QApplication::activePopupWidget()) {
        EXPECT_EQ(popup->objectName(), "mnuHelp");
        popup->close();
    }
}

TEST(MainWindow, HandTotalsShowOnTheLastCardsWhenChosen)
{
    QImage shown[2];
    for (int on : {0, 1}) {
        Window t;
        t.g.Options.ShowHandTotals = static_cast<std::int16_t>(on);
        t.w->MenuItem("mnuNewGame")->trigger();
        t.clickFelt(230, 230);
        StackShoe(*t.g.OnTable.Deck, {"Ace", "9", "6", "5"});
        QTest::keyClick(t.w.get(), Qt::Key_Space);
        ASSERT_TRUE(t.g.Round.HandInPlay);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(t.w.get()));
        t.w->Felt()->repaint();
        // The plate lies just under the player's second card (36, 186), 71 x 96.
        const qreal d = t.w->Felt()->Surface().DevicePixelRatio();
        shown[on] = t.w->Felt()->Surface().Pixmap().toImage().copy(QRectF(44 * d, 284 * d, 55 * d, 17 * d).toRect());
    }
    EXPECT_NE(shown[0], shown[1]);
}

TEST(MainWindow, FifthAndSixthCardsLieOverTheActionPanel)
{
    Window t;
    t.w->MenuItem("mnuNewGame")->trigger();
    t.clickFelt(230, 230);
    StackShoe(*t.g.OnTable.Deck, {"2", "5", "3", "9", "2", "2", "3", "2"});
    QTest::keyClick(t.w.get(), Qt::Key_Space);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(t.w.get(), Qt::Key_H);
    ASSERT_EQ(t.g.OnTable.PlayerHands->Item(1)->Count(), 6);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.w.get()));
    t.w->Felt()->repaint();
    QWidget* panel = t.w->Felt()->findChild<QWidget*>("picActions");
    ASSERT_NE(panel, nullptr);
    // The sixth card at (100, 250) reaches 37 rows into the panel at (0, 309).
    EXPECT_FALSE(panel->mask().contains(QPoint(130, 20)));
    EXPECT_TRUE(panel->mask().contains(QPoint(20, 100))) << "the rest of the panel stays";
}

// At every table size the window grows as a whole, and clicks land on the
// same places of the table: the chip piles, the betting box, the action
// labels and the chip images.
TEST(MainWindow, HitAreasHoldAtEveryTableSize)
{
    QPoint gestureAt100;
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        Window t;
        t.w->SetTableScale(scale);
        EXPECT_EQ(t.w->TableScale(), scale);
        auto at = [&](int x, int y) { return QPoint(qRound(x * scale), qRound(y * scale)); };
        EXPECT_EQ(t.w->centralWidget()->size(), QSize(qRound(644 * scale), qRound(443 * scale)));
        EXPECT_EQ(t.w->Felt()->geometry(), QRect(at(5, 3), QSize(qRound(634 * scale), qRound(436 * scale))));
        EXPECT_EQ(t.w->ChipArea()->geometry(), QRect(at(354, 314), QSize(qRound(283 * scale), qRound(244 * scale))));
        t.w->MenuItem("mnuNewGame")->trigger();

        // Pile of 5 at (89, 77) in the chip area: a click ten pixels in adds a chip.
        QTest::mouseClick(t.w->ChipArea(), Qt::LeftButton, {}, at(99, 87));
        EXPECT_EQ(t.label(TableLabel::CurrentBet), "10");

        // Just left of the box (216..248 x 214..246) is not the box: no bet yet,
        // and the assistant points at the box where it lies at this size.
        t.fakes.log.Clear();
        t.clickFelt(at(212, 230).x(), at(212, 230).y());
        EXPECT_FALSE(t.g.Round.BetPlaced);
        const auto gestures = t.fakes.log.With("agent gesture ");
        ASSERT_EQ(gestures.size(), 1u);
        int gx = 0, gy = 0;
        std::sscanf(gestures[0].c_str(), "agent gesture %d %d", &gx, &gy);
        const QPointF onFelt = QPointF(t.w->Felt()->mapFromGlobal(QPoint(gx, gy))) / scale;
        if (scale == 1.0)
            gestureAt100 = onFelt.toPoint();
        EXPECT_NEAR(onFelt.x(), gestureAt100.x(), 1.0);
        EXPECT_NEAR(onFelt.y(), gestureAt100.y(), 1.0);

        // Its top-left corner is.
        t.clickFelt(at(217, 215).x(), at(217, 215).y());
        EXPECT_TRUE(t.g.Round.BetPlaced);
        EXPECT_EQ(t.label(TableLabel::CurrentBalance), "490");
        for (QLabel* chip : t.w->ChipImages(ChipFamily::Bet))
            EXPECT_EQ(chip->size(), QSize(qRound(28 * scale), qRound(28 * scale)));

        // The stand label, hit at its scaled middle, plays the action.
        StackShoe(*t.g.OnTable.Deck, {"10", "Queen", "9", "8"});
        t.clickFelt(at(400, 250).x(), at(400, 250).y());
        ASSERT_TRUE(t.g.Round.HandInPlay);
        ActionControl* stand = t.w->ActionLabel(2);
        EXPECT_EQ(stand->geometry(), QRect(at(39, 34), at(39 + 149, 34 + 23) - QPoint(1, 1)));
        QTest::mouseClick(stand, Qt::LeftButton, {}, stand->rect().center());
        EXPECT_EQ(t.label(TableLabel::CurrentStatus), "Player Wins");

        // A right click on a bet chip image takes the bet back.
        QTest::mouseClick(t.w->ChipImages(ChipFamily::Bet).front(), Qt::RightButton);
        EXPECT_EQ(t.label(TableLabel::CurrentBalance), "510");
    }
}

TEST(MainWindow, ScaledFeltDrawsCardsAtTheFinerResolution)
{
    Window t;
    t.w->SetTableScale(2.0);
    const CardSurface& s = t.w->Felt()->Surface();
    EXPECT_EQ(s.Size(), QSize(634, 436));  // places stay in table pixels
    EXPECT_DOUBLE_EQ(s.DevicePixelRatio(), 2.0 * t.w->devicePixelRatioF());
    EXPECT_EQ(s.Pixmap().size(), QSize(634, 436) * s.DevicePixelRatio());
}

} // namespace

namespace {

// An error inside a handler of the window system is reported where it
// happened and never leaves the handler; closing still ends the program.
TEST(MainWindow, ErrorsNeverLeaveAnEventHandler)
{
    Window t;
    bool exited = false;
    QObject::connect(t.w.get(), &frmMain::exitRequested, [&] { exited = true; });
    // Chips on the felt that no balance can take back: a hand left 10 there.
    t.g.Money.SitDown(Currency::FromTicks(std::numeric_limits<std::int64_t>::max() - 5));
    t.g.OnTable.PlayerHands->Add()->Bet(Currency::FromUnits(10));
    t.g.Money.FeltFromHands(*t.g.OnTable.PlayerHands);
    EXPECT_NO_THROW(t.w->close());
    EXPECT_TRUE(exited);
    ASSERT_EQ(t.fakes.dialogs.informed.size(), 1u);
    EXPECT_NE(t.fakes.dialogs.informed[0].find("Error # 6"), std::string::npos) << t.fakes.dialogs.informed[0];
    EXPECT_NE(t.fakes.dialogs.informed[0].find("This error occurred in frmMain.Form_Unload."), std::string::npos);

    // A menu command whose work throws.
    QObject::connect(t.w.get(), &frmMain::aboutRequested, [] { throw std::invalid_argument("Type mismatch: broken."); });
    QAction* about = t.w->MenuItem("mnuAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_NO_THROW(about->trigger());
    ASSERT_EQ(t.fakes.dialogs.informed.size(), 2u);
    EXPECT_NE(t.fakes.dialogs.informed[1].find("Error # 13"), std::string::npos);
    EXPECT_NE(t.fakes.dialogs.informed[1].find("This error occurred in frmMain.mnuAbout_Click."), std::string::npos);
}

// The window goes before the table state: the state's own do-nothing view
// and drawer take over, so money paid afterwards is still paid.
TEST(MainWindow, TheTableStateOutlivesTheWindow)
{
    Window t;
    t.table().NewGame();
    t.w.reset();
    ASSERT_NE(t.g.ports.View, nullptr);
    cHand hand;
    hand.Bet(Currency::FromUnits(10));
    hand.Payout(t.g, Currency::FromUnits(25));
    EXPECT_EQ(hand.Bet(), Currency::FromUnits(25));
    EXPECT_FALSE(t.g.ViewDraws());
}

} // namespace

namespace {

bool WaitForNextRound(frmMain& w)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    } while (w.NextRoundPending() && clock.elapsed() < 120000);
    QCoreApplication::processEvents();
    return !w.NextRoundPending();
}

// While counting, the label beside the count gives the next round's edge for the cards left,
// worked out off the window thread after each round; without counting it is hidden.
TEST(MainWindow, NextRoundEdgeBesideTheCountAfterEachRound)
{
    Window t;
    t.w->MenuItem("mnuNewGame")->trigger();
    ASSERT_TRUE(WaitForNextRound(*t.w));
    EXPECT_FALSE(t.w->NextRoundLabel()->isVisible());

    t.g.Counting.CountingMode = true;
    t.w->MenuItem("mnuNewGame")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.w->NextRoundLabel()->isVisible());
    ASSERT_TRUE(WaitForNextRound(*t.w));
    NextRoundShoe shoe;
    shoe.Rules = RulesInForce(t.g);
    shoe.Rules.NumDecks = 1;
    shoe.Cards = exact::FullShoeOf(1);
    EXPECT_EQ(t.w->NextRoundLabel()->text().toStdString(), NextRoundText(NextRoundPlayerEdge(shoe)));
    // Beside the count, in the panel's row under it, not over another label.
    EXPECT_GT(t.w->NextRoundLabel()->y(), t.w->Label(TableLabel::CurrentCount)->y());

    const cTable::Stack& fives = t.table().StackAt(3);
    QTest::mouseClick(t.w->ChipArea(), Qt::LeftButton, {}, QPoint(fives.baseX + 10, fives.baseY + 10));
    t.clickFelt(230, 230);
    StackShoe(*t.g.OnTable.Deck, {"10", "Queen", "9", "8"});
    t.clickFelt(400, 250);
    ASSERT_TRUE(t.g.Round.HandInPlay);
    QTest::mouseClick(t.w->ActionLabel(2), Qt::LeftButton);  // Stand: 20 beats 17
    ASSERT_FALSE(t.g.Round.HandInPlay);
    ASSERT_TRUE(WaitForNextRound(*t.w));
    for (int v : {10, 10, 9, 8}) --shoe.Cards[static_cast<std::size_t>(v)];
    EXPECT_EQ(t.w->NextRoundLabel()->text().toStdString(), NextRoundText(NextRoundPlayerEdge(shoe)));
    // Three ten-valued cards gone lower the player's edge.
    EXPECT_LT(*NextRoundPlayerEdge(shoe), *NextRoundPlayerEdge(NextRoundShoe{shoe.Rules, exact::FullShoeOf(1)}));
}

}  // namespace
