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
#include "core/training/exact/RuleWorth.h"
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


bool WaitForWorths(frmHouseRules& d)
{
    QElapsedTimer clock;
    clock.start();
    while ((d.WorthsPending() || d.EdgePending()) && clock.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();  // the last figures handed over
    return !d.WorthsPending();
}

// "+0.22 %" and "\u22120.07 %" back to a number of percentage points.
double Points(const QLabel* l)
{
    QString t = l->text();
    t.replace(QChar(0x2212), QLatin1Char('-')).remove(QStringLiteral("\u2009%"));
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << l->objectName().toStdString() << ": " << l->text().toStdString();
    return v;
}

std::size_t WorthIndex(exact::RuleChoice choice)
{
    for (std::size_t i = 0; i < exact::kRuleChoiceTexts.size(); ++i)
        if (exact::kRuleChoiceTexts[i].Choice == choice) return i;
    return 0;
}

// One click sets a common shoe game; at six decks its edge is the published 0.4 % (0.37 %
// here, where the first hand may split Aces again).
TEST(HouseRulesWindow, CommonRulesSetsTheCommonShoeGame)
{
    DialogWindow t;
    t.g.Options.NumDecks = 6;
    t.dir.Write("TVL.DAT", "[House Rules]\nSplitBase=2\nNumSplits=1\nDoubleDown=3\nSurrender=2\nHitSoft17=1\n"
                           "SixCardPlayerWin=1\nDealHoleCardFaceUp=1\nDoubleDownAnyNumber=1\n");
    const bool ran = WhileOpen<frmHouseRules>([&] { t.Menu("mnuHouseRules")->trigger(); }, [&](frmHouseRules& d) {
        EXPECT_EQ(d.cmdCommonRules->text(), "Co&mmon Rules");
        d.cmdCommonRules->click();
        EXPECT_TRUE(d.optRule[0][0]->isChecked());  // Double Down "Any Value"
        EXPECT_TRUE(d.optRule[1][2]->isChecked());  // "Three" splits: four hands
        EXPECT_TRUE(d.optRule[2][1]->isChecked());  // the split base as it was
        EXPECT_TRUE(d.optRule[3][1]->isChecked());  // "Under Ace and 10"
        EXPECT_TRUE(d.optRule[4][0]->isChecked());  // Surrender "Never"
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(d.chkRule[c]->isChecked(), c == 0 || c == 1 || c == 8) << c;
        EXPECT_EQ(d.lblHouseEdge->text().toStdString(), "House edge with basic strategy: \u2026");
        ASSERT_TRUE(WaitForEdge(d));
        EXPECT_EQ(d.lblHouseEdge->text().toStdString(), "House edge with basic strategy: 0.37 %");
        d.cmdOK->click();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g.Rules.NumSplits, 3);
    EXPECT_EQ(t.g.Rules.PlayerBlackJackAutoWin, 1);
    EXPECT_EQ(t.g.Rules.HitSoft17, 0);
    EXPECT_EQ(t.g.Rules.SplitBase, 2);
}

// Beside each rule the change in house edge were it flipped, with a tooltip of what it does.
// Published six-deck figures (Wizard of Odds, "Blackjack House Edge Calculator"; P. Griffin,
// "The Theory of Blackjack", rule variations): dealer hits soft 17 +0.22, no double after
// splitting +0.14, late surrender -0.07 (all within a few hundredths).
TEST(HouseRulesWindow, EachRuleShowsWhatFlippingItIsWorth)
{
    DialogWindow t;
    t.g.Options.NumDecks = 6;
    t.dir.Write("TVL.DAT", "[House Rules]\nNumSplits=3\nDealerPeeks=2\nSurrender=1\nDoubleDownAfterSplit=1\n"
                           "DoubleDownSoft=1\nPlayerBlackJackAutoWin=1\n");
    const bool ran = WhileOpen<frmHouseRules>([&] { t.Menu("mnuHouseRules")->trigger(); }, [&](frmHouseRules& d) {
        using exact::RuleChoice;
        EXPECT_EQ(d.chkRule[3]->toolTip().toStdString(), exact::RuleExplanation(RuleChoice::HitSoft17));
        EXPECT_EQ(d.optRule[3][0]->toolTip().toStdString(), exact::RuleExplanation(RuleChoice::PeekUnderAce));
        ASSERT_TRUE(WaitForWorths(d));
        // A chosen option has no figure: choosing it changes nothing.
        for (RuleChoice c : {RuleChoice::DoubleAnyValue, RuleChoice::ThreeSplits, RuleChoice::SplitByValue,
                             RuleChoice::PeekUnderAceAndTen, RuleChoice::NoSurrender})
            EXPECT_TRUE(d.lblWorth[WorthIndex(c)]->text().isEmpty()) << static_cast<int>(c);
        EXPECT_NEAR(Points(d.lblWorth[WorthIndex(RuleChoice::HitSoft17)]), 0.22, 0.03);
        EXPECT_NEAR(Points(d.lblWorth[WorthIndex(RuleChoice::DoubleAfterSplit)]), 0.14, 0.03);
        EXPECT_NEAR(Points(d.lblWorth[WorthIndex(RuleChoice::LateSurrender)]), -0.07, 0.03);
        // Splitting by index never forbids a split worth making.
        EXPECT_EQ(d.lblWorth[WorthIndex(RuleChoice::SplitByIndex)]->text(), "0.00\u2009%");
        // Losing ties costs the player far more than anything else here.
        EXPECT_GT(Points(d.lblWorth[WorthIndex(RuleChoice::PlayerLosesTie)]), 5.0);
        // Every figure is on the window, inside its group, right of its control.
        for (std::size_t i = 0; i < d.lblWorth.size(); ++i) {
            const QWidget* l = d.lblWorth[i];
            EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry())) << i;
        }
        // The figure, right-aligned, starts after its check's caption ends.
        for (int c = 0; c < 11; ++c) {
            const QLabel* l = d.lblWorth[13 + c];
            EXPECT_LE(d.chkRule[c]->geometry().right(), l->geometry().right() - l->fontMetrics().horizontalAdvance(l->text())) << c;
        }
        EXPECT_FALSE(d.lblHoleCardEdge->isVisible());
        d.cmdCancel->click();
    });
    EXPECT_TRUE(ran);
}

// With the hole card dealt face up the window gives the edge of play that uses it (the tables
// cannot): far below zero, the player ahead by about ten per cent.
TEST(HouseRulesWindow, HoleCardFaceUpShowsTheEdgeOfPlayThatUsesIt)
{
    DialogWindow t;
    t.g.Options.NumDecks = 6;
    t.dir.Write("TVL.DAT", "[House Rules]\nNumSplits=3\nDealerPeeks=2\nSurrender=1\nDoubleDownAfterSplit=1\n"
                           "DoubleDownSoft=1\nPlayerBlackJackAutoWin=1\nDealHoleCardFaceUp=1\n");
    const bool ran = WhileOpen<frmHouseRules>([&] { t.Menu("mnuHouseRules")->trigger(); }, [&](frmHouseRules& d) {
        EXPECT_TRUE(d.lblHoleCardEdge->isVisible());
        ASSERT_TRUE(WaitForWorths(d));
        QString text = d.lblHoleCardEdge->text();
        ASSERT_TRUE(text.startsWith(QStringLiteral("House edge with the hole card seen and used: "))) << text.toStdString();
        text.remove(0, text.indexOf(QLatin1Char(':')) + 2).replace(QChar(0x2212), QLatin1Char('-')).remove(QStringLiteral("\u2009%"));
        EXPECT_NEAR(text.toDouble(), -10.7, 0.6);
        d.chkRule[9]->click();
        EXPECT_FALSE(d.lblHoleCardEdge->isVisible());
        d.cmdCancel->click();
    });
    EXPECT_TRUE(ran);
}

// Before any rule is stored the window opens on the rules the table plays by, and Cancel leaves
// them so: a new installation allows surrender.
TEST(HouseRulesWindow, FirstOpenShowsTheRulesInForceAtTheTable)
{
    DialogWindow t;
    ASSERT_EQ(t.g.Rules.Surrender, 3);
    t.g.Rules.NumSplits = 2;
    const bool ran = WhileOpen<frmHouseRules>([&] { t.Menu("mnuHouseRules")->trigger(); }, [&](frmHouseRules& d) {
        EXPECT_TRUE(d.optRule[4][1]->isChecked());  // "Late"
        EXPECT_TRUE(d.optRule[1][1]->isChecked());  // "Two"
        d.cmdCancel->click();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g.Rules.Surrender, 3);
    EXPECT_TRUE(RulesInForce(t.g).Surrender);
    EXPECT_EQ(t.g.Rules.NumSplits, 2);
}

} // namespace
