#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QThread>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/table/TableRules.h"
#include "core/training/exact/HouseEdge.h"
#include "gui/settings/frmHouseRules.h"
#include "support/TableFixture.h"
#include "ModalWindow.h"

namespace {

TEST(HouseRulesWindow, OpensFromItsMenuWithItsTextsAndTheFilesRules)
{
    DialogWindow t;
    t.dir.Write("TVL.DAT", "[House Rules]\nSplitBase=2\nNumSplits=3\nSurrender=9\nHitSoft17=1\n");
    ASSERT_TRUE(t.Menu("mnuHouseRules")->isEnabled());
    const bool ran = WhileOpen<frmHouseRules>([&] { t.Menu("mnuHouseRules")->trigger(); }, [&](frmHouseRules& d) {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), "House Rules");
        EXPECT_EQ(d.size(), QSize(580, 425));
        EXPECT_EQ(d.findChild<QLabel*>("lblHeading")->text(),
                  "Variations in House Rules greatly affect your play strategy.  Please set the House Rules  below...");
        const QStringList groups{"Double Down", "N&umber of Splits", "Split Base", "Dealer Peeks", "Surrender"};
        const QList<QStringList> options{{"Any Value", "On 9, 10 or 11", "On 10 or 11"},
                                         {"One", "Two", "Three", "Four"},
                                         {"Based on Value", "Based on Index"},
                                         {"Under Ace", "Under Ace and 10"},
                                         {"Never", "Late"}};
        int lastY = -1;
        for (int g = 0; g < 5; ++g) {
            EXPECT_EQ(d.fraGroup[g]->title(), groups[g]);
            EXPECT_GT(d.fraGroup[g]->y(), lastY);  // stacked top to bottom
            EXPECT_LT(d.fraGroup[g]->x(), d.fraGeneral->x());
            lastY = d.fraGroup[g]->y();
            QStringList got;
            for (QRadioButton* o : d.optRule[g]) got << o->text();
            EXPECT_EQ(got, options[g]);
        }
        EXPECT_EQ(d.fraGeneral->title(), "&General Rules");
        const QStringList checks{"Allow Double Down after splitting", "Allow Double Down on Soft Hands",
                                 "Allow Double Down on any number of cards", "Dealer Hits Soft 17",
                                 "Allow Resplitting of Aces", "Allow Drawing to Split Aces", "Six Cards Automatic Win",
                                 "Player Loses Ties", "Player Automatically Wins on BlackJack", "Deal Hole Card Face Up",
                                 "Dealer Takes No Hole Card"};
        for (int c = 0; c < 11; ++c) {
            EXPECT_EQ(d.chkRule[c]->text(), checks[c]);
            EXPECT_EQ(d.chkRule[c]->isChecked(), c == 3);
        }
        EXPECT_TRUE(d.optRule[0][0]->isChecked());
        EXPECT_TRUE(d.optRule[1][2]->isChecked());
        EXPECT_TRUE(d.optRule[2][1]->isChecked());
        EXPECT_TRUE(d.optRule[4][0]->isChecked());  // 9 is no option: the default shows
        EXPECT_FALSE(d.lblNextDeal->isVisible());
        EXPECT_EQ(d.cmdOK->text(), "&OK");
        EXPECT_EQ(d.cmdCancel->text(), "&Cancel");
        // The mnemonic of the general rules takes the focus into them.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), d.chkRule[0]);
        QTest::keyClick(&d, Qt::Key_U, Qt::AltModifier);
        EXPECT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->parent() == d.fraGroup[1]);
        d.cmdCancel->click();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g.Rules.NumSplits, 3);
    EXPECT_EQ(t.g.Rules.HitSoft17, 1);
}

TEST(HouseRulesWindow, OkWritesTheRulesAndSaysWhatWaitsDuringAHand)
{
    DialogWindow t;
    t.Menu("mnuNewGame")->trigger();
    t.g.Money.CurrentBet = Currency::FromUnits(10);
    t.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    StackShoe(*t.g.OnTable.Deck, {"8", "8", "10", "9"});
    t.w->Table().NewHand();
    ASSERT_TRUE(t.g.Round.HandInPlay);
    const bool ran = WhileOpen<frmHouseRules>([&] { t.Menu("mnuHouseRules")->trigger(); }, [&](frmHouseRules& d) {
        EXPECT_TRUE(d.lblNextDeal->isVisible());
        EXPECT_EQ(d.lblNextDeal->text(), "A hand is in play: the hole card and the dealer's peek change from the next deal.");
        EXPECT_LT(d.cmdOK->geometry().bottom(), d.lblNextDeal->y());
        QTest::mouseClick(d.optRule[1][1], Qt::LeftButton);
        QTest::mouseClick(d.chkRule[10], Qt::LeftButton);
        d.cmdOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g.Rules.NumSplits, 2);
    EXPECT_EQ(RulesInForce(t.g).NumSplits, 2);      // at once
    EXPECT_EQ(t.g.Rules.DealerNoHoleCard, 1);
    EXPECT_FALSE(RulesInForce(t.g).DealerNoHoleCard);  // at the next deal
    const std::string file = t.dir.Read("TVL.DAT");
    EXPECT_NE(file.find("NumSplits=2"), std::string::npos);
    EXPECT_NE(file.find("DealerNoHoleCard=1"), std::string::npos);
}

// Lets the window take the result of its computation in the background.
bool WaitForEdge(frmHouseRules& d)
{
    QElapsedTimer clock;
    clock.start();
    while (d.EdgePending() && clock.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return !d.EdgePending();
}

TEST(HouseRulesWindow, ShowsTheHouseEdgeOfTheRulesAsTickedBeforeOk)
{
    DialogWindow t;
    t.g.Options.NumDecks = 6;
    // The rules of the published six-deck figures: four hands, peek under Ace and ten, double any two cards and
    // after splitting, no surrender, blackjack paid at once.
    t.dir.Write("TVL.DAT", "[House Rules]\nNumSplits=4\nDealerPeeks=2\nSurrender=1\nDoubleDownAfterSplit=1\n"
                           "DoubleDownSoft=1\nPlayerBlackJackAutoWin=1\nHitSoft17=0\n");
    // The engine's edge of the generated tables for these rules, worked out here apart from the
    // window (0.37 % standing on soft 17, 0.58 % hitting it).
    HouseRules rules;
    rules.NumDecks = 6;
    rules.NumSplits = 4;
    rules.DealerPeeks = HouseRules::Peek::UnderAceAndTen;
    rules.Surrender = false;
    rules.DoubleAfterSplit = true;
    rules.DoubleSoft = true;
    rules.PlayerBlackJackAutoWin = true;
    const std::string stands = exact::HouseEdgeText(exact::TablesEdge(rules));
    rules.HitSoft17 = true;
    const std::string hits = exact::HouseEdgeText(exact::TablesEdge(rules));
    ASSERT_NE(stands, hits);
    const bool ran = WhileOpen<frmHouseRules>([&] { t.Menu("mnuHouseRules")->trigger(); }, [&](frmHouseRules& d) {
        ASSERT_TRUE(WaitForEdge(d));
        EXPECT_EQ(d.lblHouseEdge->text().toStdString(), stands);
        EXPECT_TRUE(d.lblHouseEdge->isVisible());
        EXPECT_LT(d.cmdOK->geometry().bottom(), d.lblHouseEdge->y());

        d.chkRule[3]->click();  // Dealer Hits Soft 17
        EXPECT_EQ(d.lblHouseEdge->text().toStdString(), "House edge with basic strategy: \u2026");
        ASSERT_TRUE(WaitForEdge(d));
        EXPECT_EQ(d.lblHouseEdge->text().toStdString(), hits);

        // Quick changes: only the last one's figure is shown.
        d.chkRule[3]->click();
        d.chkRule[3]->click();
        d.chkRule[3]->click();
        ASSERT_TRUE(WaitForEdge(d));
        EXPECT_EQ(d.lblHouseEdge->text().toStdString(), stands);
        d.cmdCancel->click();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g.Rules.HitSoft17, 0);  // nothing taken before OK
}

} // namespace
