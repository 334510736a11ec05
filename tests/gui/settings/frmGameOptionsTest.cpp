#include <gtest/gtest.h>

#include <QScreen>
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui/settings/frmGameOptions.h"
#include "gui/cards/CardSurface.h"
#include "ModalWindow.h"

namespace {

QStringList Entries(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

TEST(GameOptionsWindow, OpensFromItsMenuWithItsTextsAndTheFilesValues)
{
    DialogWindow t;
    t.dir.Write("TVL.DAT", "[Options]\nNumDecks=2\nDealSpeed=Slow\nTableMin=10\nTableMax=500\nDeckBack=4\nSounds=0\n");
    ASSERT_TRUE(t.Menu("mnuGameOptions")->isEnabled());
    const bool ran = WhileOpen<frmGameOptions>([&] { t.Menu("mnuGameOptions")->trigger(); }, [&](frmGameOptions& d) {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), "Game Options");
        EXPECT_EQ(d.size(), QSize(574, 433));
        EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d.findChild<QLabel*>("lblHeading")->text(), "Please enter Game Options below...");
        QStringList labels;
        for (QLabel* l : d.findChildren<QLabel*>()) labels << l->text();
        for (const char* text : {"Number of Decks:", "Play Speed:", "Shuffle Point:", "Table Size:", "Table Min:", "Table Max:"})
            EXPECT_TRUE(labels.contains(text)) << text;
        EXPECT_EQ(Entries(d.cboDecks), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(Entries(d.cboSpeed), (QStringList{"Slow", "Normal", "Fast"}));
        // A size the screen can't give says what it gets instead.
        const int fits = std::max(100, int(qRound(t.w->LargestScaleThatFits() * 100)));
        const QString dash = QString::fromUtf8(" \u2014 ");
        auto sized = [&](int size) {
            return size <= fits ? QStringLiteral("%1 %").arg(size) : QStringLiteral("%1 %").arg(size) + dash + QStringLiteral("%1 % fits").arg(fits);
        };
        EXPECT_EQ(Entries(d.cboTableSize),
                  (QStringList{"100 %", sized(150), sized(200), QStringLiteral("Largest that fits (%1 %)").arg(fits)}));
        EXPECT_EQ(Entries(d.cboAfterRound), (QStringList{"Let winnings ride", "Same bet again"}));
        EXPECT_EQ(d.cboAfterRound->currentText(), "Same bet again");  // the file has no such key
        // The check boxes stand in one column, their boxes at one left edge.
        for (QCheckBox* c : {d.chkToughHands, d.chkHandTotals, d.chkPlayCost}) {
            EXPECT_EQ(c->x(), d.chkSound->x());
            EXPECT_EQ(c->layoutDirection(), d.chkSound->layoutDirection());
            EXPECT_FALSE(c->geometry().intersects(d.cmdOK->geometry()));
        }
        EXPECT_EQ(d.cboTableSize->currentIndex(), 0);
        EXPECT_EQ(Entries(d.cboShufflePoint),
                  (QStringList{"After Every Round", "1/2 Cards Remaining", "1/3 Cards Remaining", "1/4 Cards Remaining",
                               "1/6 Cards Remaining", "1/8 Cards Remaining", "0 Cards Remaining"}));
        const char* backs[] = {"Dots", "Blue", "Red", "Mountain", "Checks", "Piano"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(d.optBack[i]->text(), backs[i]);
            EXPECT_EQ(d.optBack[i]->x(), 16 + 87 * i);
        }
        EXPECT_TRUE(d.optBack[3]->isChecked());
        EXPECT_EQ(d.cboDecks->currentText(), "2");
        EXPECT_EQ(d.cboSpeed->currentText(), "Slow");
        EXPECT_EQ(d.cboShufflePoint->currentText(), "0 Cards Remaining");
        EXPECT_EQ(d.txtTableMin->text(), "10");
        EXPECT_EQ(d.txtTableMax->text(), "500");
        EXPECT_FALSE(d.chkSound->isChecked());
        EXPECT_EQ(d.chkSound->text(), "Sound ON:");
        EXPECT_EQ(d.chkToughHands->text(), "Practice Tough Hands:");
        EXPECT_EQ(d.chkHandTotals->text(), "Show hand totals:");
        EXPECT_EQ(d.chkPlayCost->text(), "Tell me what a wrong play costs");
        EXPECT_TRUE(d.chkPlayCost->isChecked());  // on unless the file says otherwise
        EXPECT_LE(d.chkPlayCost->geometry().bottom(), d.height());
        EXPECT_FALSE(d.chkPlayCost->geometry().intersects(d.cmdOK->geometry()));
        EXPECT_EQ(d.chkIndexPlays->text(), "Check index plays");
        EXPECT_FALSE(d.chkIndexPlays->isChecked());  // off unless the file says otherwise
        EXPECT_LE(d.chkIndexPlays->geometry().bottom(), d.height());
        EXPECT_FALSE(d.chkIndexPlays->geometry().intersects(d.cmdOK->geometry()));
        for (QWidget* other : std::initializer_list<QWidget*>{d.chkPlayCost, d.chkToughHands, d.chkHandTotals, d.txtTableMax, d.cboTableSize, d.cmdCancel})
            EXPECT_FALSE(d.chkIndexPlays->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        EXPECT_EQ(d.cmdOK->text(), "&OK");
        EXPECT_EQ(d.cmdCancel->text(), "&Cancel");
        // The six backs are drawn on the green area: not one colour at the places of the backs.
        QImage img = d.picBacks->grab().toImage();
        for (int i = 0; i < 6; ++i)
            EXPECT_NE(img.pixelColor(16 + 87 * i + 35, 16 + 48), QColor(0, 110, 45)) << i;
        // Tab order: the backs, the lists, the limits, the checks, the buttons.
        QWidget* expected[] = {d.cboDecks, d.cboSpeed, d.cboShufflePoint, d.cboTableSize, d.cboAfterRound, d.txtTableMin, d.txtTableMax,
                               d.chkSound, d.chkToughHands, d.chkHandTotals, d.chkPlayCost, d.chkIndexPlays, d.cmdOK, d.cmdCancel};
        // Tab leaves the back options by their checked one.
        auto tabStop = [](QWidget* w) {
            auto* radio = qobject_cast<QRadioButton*>(w);
            return (w->focusPolicy() & Qt::TabFocus) && !(radio && !radio->isChecked());
        };
        QWidget* w = d.optBack[3];
        for (QWidget* e : expected) {
            w = w->nextInFocusChain();
            while (!tabStop(w)) w = w->nextInFocusChain();
            EXPECT_EQ(w, e) << e->objectName().toStdString();
        }
        d.cmdCancel->click();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g.Options.NumDecks, 2);  // opening read the file
}

TEST(GameOptionsWindow, TypedLimitsAreCheckedThenWritten)
{
    DialogWindow t;
    const bool ran = WhileOpen<frmGameOptions>([&] { t.Menu("mnuGameOptions")->trigger(); }, [&](frmGameOptions& d) {
        d.txtTableMin->setFocus();
        d.txtTableMin->selectAll();
        QTest::keyClicks(d.txtTableMin, "25x.");  // letters and the point are dropped
        EXPECT_EQ(d.txtTableMin->text(), "25");
        d.txtTableMax->setFocus();
        d.txtTableMax->selectAll();
        QTest::keyClicks(d.txtTableMax, "10");
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_FALSE(t.fakes.dialogs.informed.empty());
        EXPECT_EQ(t.fakes.dialogs.informed.back(), "The Table Maximum can't be less than the Table Minimum.");
        EXPECT_EQ(t.dir.Read("TVL.DAT"), "");
        d.txtTableMax->selectAll();
        QTest::keyClicks(d.txtTableMax, "250");
        d.cboDecks->setCurrentIndex(5);
        d.cboSpeed->setCurrentIndex(2);
        QTest::mouseClick(d.optBack[2], Qt::LeftButton);
        d.chkPlayCost->click();
        d.chkIndexPlays->click();
        d.cmdOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(t.g.Options.TellPlayCost, 0);
    EXPECT_EQ(t.g.Options.CheckIndexPlays, 1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g.Options.TableMin, 25);
    EXPECT_EQ(t.g.Options.TableMax, 250);
    EXPECT_EQ(t.g.Options.NumDecks, 6);
    EXPECT_EQ(t.g.Options.DealSpeed, "Fast");
    EXPECT_EQ(t.g.Options.DeckBack, 3);
    EXPECT_EQ(t.cards.CurrentBack(), 3);
    const std::string file = t.dir.Read("TVL.DAT");
    EXPECT_NE(file.find("TableMin=25"), std::string::npos);
    EXPECT_NE(file.find("DeckBack=3"), std::string::npos);
    EXPECT_NE(file.find("TellPlayCost=0"), std::string::npos);
    EXPECT_NE(file.find("CheckIndexPlays=1"), std::string::npos);
}

// The size takes hold when the dialog closes, as large as asked where the
// screen has room; it is kept in the settings file.
TEST(GameOptionsWindow, TableSizeResizesTheTableAtOnce)
{
    DialogWindow t;
    const QSize at100 = t.w->centralWidget()->size();
    const qreal fit = t.w->LargestScaleThatFits();
    const bool ran = WhileOpen<frmGameOptions>([&] { t.Menu("mnuGameOptions")->trigger(); }, [&](frmGameOptions& d) {
        d.cboTableSize->setCurrentIndex(1);
        d.cmdOK->click();
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(t.g.Options.TableSize, 150);
    EXPECT_NE(t.dir.Read("TVL.DAT").find("TableSize=150"), std::string::npos);
    const qreal expected = std::max(1.0, std::min(1.5, fit));
    EXPECT_DOUBLE_EQ(t.w->TableScale(), expected);
    EXPECT_EQ(t.w->centralWidget()->size(), QSize(qRound(644 * expected), qRound(443 * expected)));

    // The largest that fits: the window stays within the screen's free area.
    WhileOpen<frmGameOptions>([&] { t.Menu("mnuGameOptions")->trigger(); }, [&](frmGameOptions& d) {
        EXPECT_EQ(d.cboTableSize->currentIndex(), 1);
        d.cboTableSize->setCurrentIndex(3);
        d.cmdOK->click();
    });
    EXPECT_EQ(t.g.Options.TableSize, 0);
    EXPECT_DOUBLE_EQ(t.w->TableScale(), std::max(1.0, fit));
    if (fit >= 1.0)
        EXPECT_TRUE(t.w->screen()->availableGeometry().contains(t.w->frameGeometry()));

    WhileOpen<frmGameOptions>([&] { t.Menu("mnuGameOptions")->trigger(); }, [&](frmGameOptions& d) {
        d.cboTableSize->setCurrentIndex(0);
        d.cmdOK->click();
    });
    EXPECT_EQ(t.w->centralWidget()->size(), at100);
}

TEST(GameOptionsWindow, CancelKeepsTheClickedBackButWritesNothing)
{
    DialogWindow t;
    WhileOpen<frmGameOptions>([&] { t.Menu("mnuGameOptions")->trigger(); }, [&](frmGameOptions& d) {
        QTest::mouseClick(d.optBack[2], Qt::LeftButton);
        d.cmdCancel->click();
    });
    EXPECT_EQ(t.cards.CurrentBack(), 3);
    EXPECT_EQ(t.dir.Read("TVL.DAT"), "");
}

} // namespace

TEST(GameOptionsWindow, ALimitTypedWithDecimalsIsRefusedVisibly)
{
    DialogWindow t;
    const bool ran = WhileOpen<frmGameOptions>([&] { t.Menu("mnuGameOptions")->trigger(); }, [&](frmGameOptions& d) {
        struct Case { QLineEdit* box; const char* note; const char* keys; const char* text; } cases[] = {
            {d.txtTableMin, "lblTableMinNote", "12,5", "12"},
            {d.txtTableMax, "lblTableMaxNote", "5000.5", "5000"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.keys);
            auto* note = d.findChild<QLabel*>(QString::fromLatin1(c.note));
            ASSERT_NE(note, nullptr);
            c.box->setFocus();
            c.box->selectAll();
            QTest::keyClicks(c.box, QString::fromLatin1(c.keys));
            EXPECT_EQ(c.box->text(), c.text);
            EXPECT_EQ(note->text(), "whole units only");
            QTest::keyClick(c.box, Qt::Key_Backspace);  // takes the refused separator away
            EXPECT_EQ(c.box->text(), c.text);
            EXPECT_EQ(note->text(), "");
        }
        d.cmdOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g.Options.TableMin, 12);
    EXPECT_EQ(t.g.Options.TableMax, 5000);
}
