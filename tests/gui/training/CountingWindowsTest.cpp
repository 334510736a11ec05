/*
 * Tests the counting systems dialog and the flash card window against a table window.
 * CountingWindow writes a Hi-Lo counting file into the test folder and can also put those values
 * into use. WhenShown polls the top-level widgets so a test can act on a modal dialog opened from
 * a menu item while the trigger is still blocked. The tests cover captions, the bars and their
 * labels, and loading, saving and using a system through injected file choosers. They also check
 * that cancel and the flash cards leave the game untouched, and cover the flash card timer and
 * check mode.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/training/CountingSystem.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmMain.h"
#include "gui/cards/DeckStatusWidget.h"
#include "gui/training/frmCountingSystems.h"
#include "gui/training/frmFlashCards.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"
#include "../common/GuiSupport.h"
#include "../shell/TableWindow.h"

namespace {

struct CountingWindow : TableWindow {
    // A reference to the base's temp folder under the name the tests use.
    TempFolder& folder = dir;
    CountingWindow() : TableWindow(true) {}
    std::string HiLo()
    {
        CountingValues v;
        // Eleven values in the order of the dialog's rows: the start count 0, then ace -1, two
        // through six +1, seven through nine 0, and ten -1.
        v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        const std::string path = folder.File("Hi-Lo.TVK");
        // An empty string from WriteCountingFile means it was written.
        EXPECT_EQ(WriteCountingFile(path, v), "");
        return path;
    }
    void UseHiLo()
    {
        // The path of the written file is set first, then the same values are put into use, so the
        // system's name and its counts agree.
        g.Counting.CountingSystem = HiLo();
        CountingValues v;
        v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        UseCountingSystem(g, v);
    }
};

// Runs `act` on the modal dialog of type T once it is shown.
template <typename T> void WhenShown(std::function<void(T&)> act)
{
    // The timer has no parent; it deletes itself through deleteLater once the dialog is found.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // A 5 ms poll from the event loop keeps running while the modal dialog blocks its caller, so
    // act runs inside that dialog's loop.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<T*>(top);
            if (d && d->isVisible()) {
                // Stopping before act keeps a later tick from running act a second time while act
                // is still pumping events.
                timer->stop();
                timer->deleteLater();
                act(*d);
                return;
            }
        }
    });
    timer->start();
}

} // namespace

TEST(CountingSystemsWindow, ElevenRowsOfBarsAndTheButtons)
{
    CountingWindow t;
    frmCountingSystems d(t.g, t.w.get());
    EXPECT_EQ(d.windowTitle(), "Card Counting Systems");
    EXPECT_EQ(d.findChild<QLabel*>("lblHeading")->text(), "Card Counting...");
    EXPECT_EQ(d.lblSystem->text(), "User Defined");
    const char* captions[] = {"Start Count:", "Ace:", "Two:", "Three:", "Four:", "Five:", "Six:", "Seven:", "Eight:", "Nine:", "Ten:"};
    // Row 0 is the start count and rows 1 to 10 are ace through ten, each a bar from -10 to 10
    // that starts at 0.
    for (int row = 0; row <= 10; ++row) {
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblCaption%1").arg(row))->text(), captions[row]);
        QScrollBar* bar = d.hsbValue[static_cast<std::size_t>(row)];
        EXPECT_EQ(bar->minimum(), -10);
        EXPECT_EQ(bar->maximum(), 10);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(d.lblValue[static_cast<std::size_t>(row)]->text(), "0");
    }
    EXPECT_EQ(d.cmdLoad->text(), "&Load");
    EXPECT_EQ(d.cmdSave->text(), "&Save");
    EXPECT_EQ(d.cmdUse->text(), "&Use");
    EXPECT_EQ(d.cmdStopUsing->text(), "S&top Using");
    EXPECT_EQ(d.cmdCancel->text(), "&Cancel");

    // A bar shows its value in its label at once.
    d.show();
    d.hsbValue[3]->setFocus();
    // Each Left key moves the focused bar down one single step, so two presses take 0 to -2 and
    // the label follows at once.
    QTest::keyClick(d.hsbValue[3], Qt::Key_Left);
    QTest::keyClick(d.hsbValue[3], Qt::Key_Left);
    EXPECT_EQ(d.lblValue[3]->text(), "-2");
    d.hsbValue[10]->setValue(7);
    EXPECT_EQ(d.lblValue[10]->text(), "7");
}

TEST(CountingSystemsWindow, LoadSaveAndUseThroughTheButtons)
{
    CountingWindow t;
    t.w->Table().NewGame();
    const std::string path = t.HiLo();
    frmCountingSystems d(t.g, t.w.get());
    QString openTitle, openFolder;
    // The injected chooser takes the place of the file dialog, records the title and the starting
    // folder, and returns the Hi-Lo file.
    d.ChooseOpenFile = [&](const QString& title, const QString& folder) {
        openTitle = title;
        openFolder = folder;
        return QString::fromStdString(path);
    };
    d.cmdLoad->click();
    EXPECT_EQ(openTitle, "Open Counting System");
    EXPECT_EQ(openFolder.toStdString(), t.folder.Str());  // no ready folder here
    EXPECT_EQ(d.lblSystem->text(), "Hi-Lo.TVK");
    // After loading, bar 1 (ace) holds -1 and label 2 (two) reads 1, as HiLo wrote them.
    EXPECT_EQ(d.hsbValue[1]->value(), -1);
    EXPECT_EQ(d.lblValue[2]->text(), "1");

    // Moving the start count to -3 before saving shows the file gets the bars' values, not the
    // ones loaded.
    d.hsbValue[0]->setValue(-3);
    QString saveTitle;
    d.ChooseSaveFile = [&](const QString& title, const QString&) {
        saveTitle = title;
        return QString::fromStdString(t.folder.File("Mine.TVK"));
    };
    d.cmdSave->click();
    EXPECT_EQ(saveTitle, "Save Counting System");
    EXPECT_EQ(d.lblSystem->text(), "Mine.TVK");
    EXPECT_EQ(ReadCountingFile(t.folder.File("Mine.TVK")).Values.StartCount, -3);

    d.show();
    // Use closes the dialog as accepted and puts the saved system into use: counting mode on, the
    // running count starting at -3, both table labels updated, and the system path pointing at
    // Mine.TVK.
    d.cmdUse->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(t.g.Counting.CountingMode);
    EXPECT_EQ(t.g.Counting.RunningCount, -3);
    EXPECT_EQ(t.w->Label(TableLabel::CurrentCount)->text(), "Running -3");
    EXPECT_EQ(t.w->Label(TableLabel::TrainingMode)->text(), "Counting");
    EXPECT_EQ(t.g.Counting.CountingSystem, t.folder.File("Mine.TVK"));
}

TEST(CountingSystemsWindow, TheMenuItemOpensItAndCancelChangesNothing)
{
    CountingWindow t;
    bool opened = false;
    // The handler is set up before the trigger, because the trigger does not return until the
    // dialog closes.
    WhenShown<frmCountingSystems>([&](frmCountingSystems& d) {
        opened = true;
        // The ace bar is moved to 5 and then cancelled, so the game's ace value must still be 0
        // and counting mode off.
        d.hsbValue[1]->setValue(5);
        d.cmdCancel->click();
    });
    t.w->MenuItem("mnuCountingSystems")->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(t.g.Counting.CountingMode);
    EXPECT_EQ(t.g.Counting.CountValues[1], 0);
}

TEST(FlashCardsWindow, OpensFromTheMenuWithItsTextsAndLeavesTheTableAlone)
{
    CountingWindow t;
    t.UseHiLo();
    t.w->Table().NewGame();
    // The table's running count and cards left are kept so they can be compared once the flash
    // cards close.
    const std::int16_t running = t.g.Counting.RunningCount;
    const int left = t.g.OnTable.Deck->CardsRemaining();
    bool opened = false;
    WhenShown<frmFlashCards>([&](frmFlashCards& f) {
        opened = true;
        EXPECT_EQ(f.windowTitle(), "Flash Cards");
        EXPECT_EQ(f.lblText->text(), "Flipping is based on Current Game Options.  If you wish to change Counting Strategy "
                                     "or Number of Decks  you can do so from the Main Screen.");
        EXPECT_EQ(f.lblSystem->text(), "Hi-Lo.TVK");
        EXPECT_EQ(f.lblDecks->text(), "1");
        EXPECT_EQ(f.cmdFlip->text(), "&Flip");
        EXPECT_EQ(f.cmdPause->text(), "&Pause");
        EXPECT_FALSE(f.cmdPause->isEnabled());
        EXPECT_EQ(f.cmdShowCount->text(), "&Show Count");
        EXPECT_EQ(f.cmdClose->text(), "&Close");
        EXPECT_EQ(f.FlashArea()->Surface().Size(), QSize(334, 114));
        for (const char* name : {"mnuFlip1", "mnuFlip2", "mnuFlip3", "mnuFlip4"})
            EXPECT_NE(f.findChild<QAction*>(name), nullptr) << name;
        EXPECT_EQ(f.findChild<QAction*>("mnuAutoFlip500")->text(), "0.5 Sec");
        EXPECT_EQ(f.findChild<QAction*>("mnuAutoFlip3000")->text(), "3.0 Sec");
        // mnuFlip4 flips four cards at a time; one Space press shows four of the 52, and the deck
        // status reads 92, as 48 of 52 rounds to.
        f.findChild<QAction*>("mnuFlip4")->trigger();
        QTest::keyClick(&f, Qt::Key_Space);
        EXPECT_EQ(f.Session().Shown().size(), 4u);
        EXPECT_EQ(f.picDeckStatus->Percent(), 92);
        f.cmdShowCount->click();
        EXPECT_EQ(f.cmdShowCount->text(), "&Hide Count");
        // The shown count must be the session's own running count, not the table's.
        EXPECT_EQ(f.lblRunningCount->text().toStdString(), std::to_string(f.Session().RunningCount()));
        f.cmdClose->click();
    });
    t.w->MenuItem("mnuFlashCards")->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(t.g.Counting.RunningCount, running);
    EXPECT_EQ(t.g.OnTable.Deck->CardsRemaining(), left);
}

TEST(FlashCardsWindow, TheTimerFollowsAutoFlipAndPause)
{
    CountingWindow t;
    t.UseHiLo();
    FlashScore score;
    // Made directly and shown without a modal loop, so the test drives it without WhenShown.
    frmFlashCards f(t.g, t.cards, score, t.w.get());
    f.show();
    // Choosing an auto flip interval starts the timer at that interval and enables Pause.
    f.findChild<QAction*>("mnuAutoFlip1500")->trigger();
    EXPECT_TRUE(f.Timer().isActive());
    EXPECT_EQ(f.Timer().interval(), 1500);
    EXPECT_TRUE(f.cmdPause->isEnabled());
    // Pause stops the timer and the button then reads "Auto Flip". Picking 500 ms while paused
    // restarts the timer but keeps that caption, and the next click brings back "&Pause" with the
    // timer still running.
    f.cmdPause->click();
    EXPECT_FALSE(f.Timer().isActive());
    EXPECT_EQ(f.cmdPause->text(), "Auto Flip");
    f.findChild<QAction*>("mnuAutoFlip500")->trigger();
    EXPECT_TRUE(f.Timer().isActive());
    EXPECT_EQ(f.Timer().interval(), 500);
    EXPECT_EQ(f.cmdPause->text(), "Auto Flip");
    f.cmdPause->click();
    EXPECT_EQ(f.cmdPause->text(), "&Pause");
    EXPECT_TRUE(f.Timer().isActive());
    // RunUntil pumps events until a timed flip has taken at least one card from the 52.
    EXPECT_TRUE(RunUntil([&] { return f.Session().CardsRemaining() < 52; }));
    f.cmdClose->click();
    EXPECT_FALSE(f.Timer().isActive());
}

TEST(FlashCardsWindow, CheckModeAsksAfterTheRunAndEnterAnswers)
{
    CountingWindow t;
    t.UseHiLo();
    FlashScore score;
    frmFlashCards f(t.g, t.cards, score, t.w.get());
    f.show();
    f.cboRunLength->setCurrentIndex(0);  // four cards
    // Check mode disables Show Count and the answer box until a run ends.
    f.cmdCheck->click();
    EXPECT_FALSE(f.cmdShowCount->isEnabled());
    EXPECT_FALSE(f.txtRunning->isEnabled());
    f.findChild<QAction*>("mnuFlip2")->trigger();
    // Two flips of two cards complete the four-card run: the session asks, only the running count
    // box is enabled, and Flip is disabled.
    QTest::keyClick(f.cmdFlip, Qt::Key_Space);
    QTest::keyClick(f.cmdFlip, Qt::Key_Space);
    EXPECT_TRUE(f.Session().Asking());
    EXPECT_TRUE(f.txtRunning->isEnabled());
    EXPECT_FALSE(f.txtTrue->isEnabled());
    EXPECT_FALSE(f.cmdFlip->isEnabled());
    QTest::keyClick(f.txtRunning, Qt::Key_Space);  // no flip while the answer is due
    // 52 less the four flipped is 48, so the Space went into the text box and flipped nothing.
    EXPECT_EQ(f.Session().CardsRemaining(), 48);

    f.txtRunning->setText("x");
    // An answer that is not a whole number keeps the question open and explains the expected form.
    QTest::keyClick(f.txtRunning, Qt::Key_Return);
    EXPECT_TRUE(f.Session().Asking());
    EXPECT_EQ(f.lblResult->text(), "Please enter the running count as a whole number, for example 3 or -2.");

    f.txtRunning->setText(QString::number(f.Session().RunningCount()));
    // Enter answers as Return does; a right answer ends the question and adds one run and one
    // right answer to the FlashScore passed in.
    QTest::keyClick(f.txtRunning, Qt::Key_Enter);
    EXPECT_FALSE(f.Session().Asking());
    EXPECT_TRUE(f.lblResult->text().startsWith("Right! The running count is "));
    EXPECT_EQ(score.Runs, 1);
    EXPECT_EQ(score.Right, 1);
    EXPECT_TRUE(f.lblScore->text().startsWith("Runs: 1   Right: 1"));
    // Leaving check mode enables Show Count again.
    f.cmdCheck->click();
    EXPECT_TRUE(f.cmdShowCount->isEnabled());
}
