#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "core/history/HistoryStore.h"
#include "core/history/MyProgress.h"
#include "core/settings/CIniManager.h"
#include "gui/chips/frmBank.h"
#include "gui/chips/frmGambler.h"
#include "gui/cards/CardSurface.h"
#include "gui/table/ActionControls.h"
#include "gui/table/ChipAreaWidget.h"
#include "support/TableFixture.h"
#include "../settings/ModalWindow.h"

namespace {

void ClickName(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void Type(QLineEdit* box, const char* text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(text));
}

TEST(BankWindow, OpensFromItsMenuWithItsTexts)
{
    DialogWindow t;
    t.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\nBob=Bob\n");
    t.dir.Write("Ann.GAM", "[Gambler]\nName=Ann\nHands=4\nWins=3\nLosses=1\nCurrentBalance=1250\n");
    ASSERT_TRUE(t.Menu("mnuBank")->isEnabled());
    const bool ran = WhileOpen<frmBank>([&] { t.Menu("mnuBank")->trigger(); }, [&](frmBank& d) {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), "Bank/Gambler Statistics");
        QStringList texts;
        for (QLabel* l : d.findChildren<QLabel*>()) texts << l->text();
        for (const char* s : {"Add, Remove Players...Change Stakes and View Statistics Below...", "Gamblers:",
                              "Gambler's Statistics:", "Name:", "Hands Played:", "Wins:", "Losses:", "Pushes:",
                              "Surrenders:", "Black Jacks:", "Current Balance:", "Current Stake:", "Balance High:",
                              "Balance Low:"})
            EXPECT_TRUE(texts.contains(s)) << s;
        EXPECT_EQ(d.cmdNew->text(), "&New");
        EXPECT_EQ(d.cmdDelete->text(), "&Delete");
        EXPECT_EQ(d.cmdStakes->text(), "&Stakes...");
        EXPECT_EQ(d.cmdOK->text(), "&OK");
        EXPECT_EQ(d.cmdClose->text(), "&Close");
        ASSERT_EQ(d.lstNames->count(), 2);
        EXPECT_TRUE(d.lstNames->selectedItems().isEmpty());
        EXPECT_EQ(d.lblStats[0]->text(), "Ann");
        EXPECT_EQ(d.lblStats[2]->text(), "3 (75 %)");
        EXPECT_EQ(d.lblStats[4]->text(), "0 (0 %)");
        EXPECT_EQ(d.lblBank[0]->text(), QString::fromStdString(t.g.FormatCurrency(Currency::FromUnits(1250))));

        // Delete with nobody selected says why and deletes nothing.
        d.cmdDelete->click();
        ASSERT_FALSE(t.fakes.dialogs.informed.empty());
        EXPECT_EQ(t.fakes.dialogs.informed.back(), "Please select a Gambler to delete.");
        EXPECT_EQ(d.lstNames->count(), 2);
        d.cmdClose->click();
    });
    EXPECT_TRUE(ran);
}

TEST(BankWindow, AGamblerTypedIntoTheBoxesPlaysTheNextGame)
{
    DialogWindow t;
    const bool ran = WhileOpen<frmBank>([&] { t.Menu("mnuBank")->trigger(); }, [&](frmBank& bank) {
        EXPECT_EQ(bank.lstNames->count(), 0);
        // First a stake above the balance, refused; then a good one.
        const bool typed = WhileOpen<frmGambler>([&] { bank.cmdNew->click(); }, [&](frmGambler& d) {
            EXPECT_EQ(d.windowTitle(), "Gambler");
            QStringList texts;
            for (auto* l : d.findChildren<QLabel*>()) texts << l->text();
            EXPECT_TRUE(texts.contains("Enter Gambler's Details Below...")) << texts.join('|').toStdString();
            EXPECT_EQ(d.txtName->text(), "");
            EXPECT_EQ(d.txtBalance->text(), "1000");
            EXPECT_EQ(d.txtStake->text(), "100");
            Type(d.txtName, "ann lee");
            EXPECT_EQ(d.txtName->text(), "Ann Lee");
            Type(d.txtStake, "1500");
            d.cmdOK->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(t.fakes.dialogs.informed.back(), "Your stake can't be greater than your Balance.");
            Type(d.txtStake, "200");
            Type(d.txtBalance, "800x");
            EXPECT_EQ(d.txtBalance->text(), "800");
            d.cmdOK->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(typed);
        ASSERT_EQ(bank.lstNames->count(), 1);
        EXPECT_EQ(bank.lstNames->item(0)->text(), "Ann Lee");
        // Shown whole at once, formatted like any other gambler.
        EXPECT_EQ(bank.lblStats[0]->text(), "Ann Lee");
        EXPECT_EQ(bank.lblStats[1]->text(), "0");
        EXPECT_EQ(bank.lblStats[2]->text(), "0 (0 %)");
        EXPECT_EQ(bank.lblBank[0]->text(), "$800.00");
        EXPECT_EQ(bank.lblBank[1]->text(), "$200.00");
        EXPECT_EQ(bank.lblBank[2]->text(), "$800.00");
        EXPECT_EQ(bank.lblBank[3]->text(), "$800.00");
        ClickName(bank.lstNames, 0);
        EXPECT_EQ(bank.lblStats[0]->text(), "Ann Lee");
        bank.cmdOK->click();
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(std::filesystem::exists(t.dir.File("Ann Lee.GAM")));
    EXPECT_EQ(CIniManager(t.dir.File("TVL.DAT")).GetSetting("CurrentGambler", "CurrentGambler"), "Ann Lee");

    // A round played afterwards writes that gambler's file.
    t.Menu("mnuNewGame")->trigger();
    EXPECT_EQ(t.w->Label(TableLabel::Gambler)->text(), "Ann Lee");
    EXPECT_EQ(t.g.Money.TableBalance(), Currency::FromUnits(200));
    const cTable::Stack& fives = t.w->Table().StackAt(3);
    QTest::mouseClick(t.w->ChipArea(), Qt::LeftButton, {}, QPoint(fives.baseX + 10, fives.baseY + 10));
    QTest::mouseClick(t.w->Felt(), Qt::LeftButton, {}, QPoint(230, 230));
    StackShoe(*t.g.OnTable.Deck, {"10", "Queen", "10", "8"});
    QTest::mouseClick(t.w->Felt(), Qt::LeftButton, {}, QPoint(400, 250));
    QTest::mouseClick(t.w->ActionLabel(2), Qt::LeftButton);  // Stand: 20 beats 18
    CIniManager file(t.dir.File("Ann Lee.GAM"));
    EXPECT_EQ(file.GetSetting("Gambler", "Hands"), "1");
    EXPECT_EQ(file.GetSetting("Gambler", "Wins"), "1");
    // 800 less the 10 of "Same bet again" in the box, plus the 10 won.
    EXPECT_EQ(file.GetSetting("Gambler", "CurrentBalance"), "800");
}

TEST(BankWindow, StakesAndDeleteThroughTheButtons)
{
    DialogWindow t;
    t.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n[CurrentGambler]\nCurrentGambler=Ann\n");
    t.dir.Write("Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=0\nCurrentStake=0\n");
    WhileOpen<frmBank>([&] { t.Menu("mnuBank")->trigger(); }, [&](frmBank& bank) {
        WhileOpen<frmGambler>([&] { bank.cmdStakes->click(); }, [&](frmGambler& d) {
            EXPECT_FALSE(d.txtName->isEnabled());
            EXPECT_TRUE(d.txtBalance->isEnabled());
            EXPECT_EQ(d.txtName->text(), "Ann");
            Type(d.txtBalance, "300");
            Type(d.txtStake, "30");
            d.cmdOK->click();
        });
        EXPECT_EQ(CIniManager(t.dir.File("Ann.GAM")).GetSetting("Gambler", "CurrentBalance"), "300");
        // The panel follows the file at once.
        EXPECT_EQ(bank.lblBank[0]->text(), "$300.00");
        EXPECT_EQ(bank.lblBank[1]->text(), "$30.00");
        ClickName(bank.lstNames, 0);
        t.fakes.dialogs.answers.push_back(true);
        bank.cmdDelete->click();
        EXPECT_EQ(bank.lstNames->count(), 0);
        EXPECT_EQ(bank.lblStats[1]->text(), "0");
        bank.cmdClose->click();
    });
    EXPECT_TRUE(t.fakes.log.Contains("ask Attention: Are you sure you want to delete this Gambler?\nAll statistics will be lost."));
    EXPECT_FALSE(std::filesystem::exists(t.dir.File("Ann.GAM")));
    EXPECT_EQ(CIniManager(t.dir.File("TVL.DAT")).GetSetting("CurrentGambler", "CurrentGambler", "None"), "None");
}

// Deleting a gambler asks next whether his history goes too; yes clears it,
// no keeps it, and nobody else's history is touched either way.
TEST(BankWindow, DeletingAGamblerAsksWhetherHisHistoryGoesToo)
{
    for (const bool alsoHistory : {true, false}) {
        DialogWindow t;
        t.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n");
        t.dir.Write("Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=100\nCurrentStake=10\n");
        {
            HistoryStore store(t.dir.Str());
            RoundRecord r;
            r.Bet = r.Balance = Currency::FromUnits(10);
            r.Hands = {{{10, 7}, "S", HandResult::Win, Currency::FromUnits(10)}};
            for (const HistoryPlayer& p : {HistoryPlayer::Gambler("Ann"), HistoryPlayer::House()}) {
                store.SetPlayer(p);
                store.RoundSettled(r);
            }
        }
        WhileOpen<frmBank>([&] { t.Menu("mnuBank")->trigger(); }, [&](frmBank& bank) {
            ClickName(bank.lstNames, 0);
            t.fakes.dialogs.answers = {true, alsoHistory};
            bank.cmdDelete->click();
            EXPECT_EQ(bank.lstNames->count(), 0);
            bank.cmdClose->click();
        });
        EXPECT_TRUE(t.fakes.log.Contains("ask Attention: " + MyProgress::DeleteHistoryQuestionFor("Ann"))) << alsoHistory;
        EXPECT_FALSE(std::filesystem::exists(t.dir.File("Ann.GAM")));
        HistoryStore store(t.dir.Str());
        const std::vector<HistoryPlayer> kept = alsoHistory ? std::vector<HistoryPlayer>{HistoryPlayer::House()}
                                                            : std::vector<HistoryPlayer>{HistoryPlayer::House(), HistoryPlayer::Gambler("Ann")};
        EXPECT_EQ(store.Players(), kept) << alsoHistory;
    }
}

TEST(BankWindow, StakesOfAnUnreadableFileAreRefusedWithoutTheGamblerDialog)
{
    DialogWindow t;
    t.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n");
    t.dir.Write("Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=abc\nCurrentStake=10\n");
    const std::string before = t.dir.Read("Ann.GAM");
    std::string shownBalance = "?";
    WhileOpen<frmBank>([&] { t.Menu("mnuBank")->trigger(); }, [&](frmBank& bank) {
        shownBalance = bank.lblBank[0]->text().toStdString();
        EXPECT_FALSE(WhileOpen<frmGambler>([&] { bank.cmdStakes->click(); }, [](frmGambler&) {}));
        bank.cmdClose->click();
    });
    // Told when the bank shows Ann, then again when her stakes are asked for.
    ASSERT_EQ(t.fakes.dialogs.informed.size(), 2u);
    EXPECT_NE(t.fakes.dialogs.informed[0].find("This error occurred in frmBank.ShowGamblerStats."), std::string::npos);
    EXPECT_NE(t.fakes.dialogs.informed[0].find("shown blank"), std::string::npos);
    EXPECT_EQ(shownBalance, "");
    EXPECT_NE(t.fakes.dialogs.informed[1].find("the value \"abc\" of CurrentBalance in [Gambler]"), std::string::npos);
    EXPECT_EQ(t.fakes.dialogs.informed[1].rfind("Error # 13\n\n", 0), 0u);
    EXPECT_TRUE(t.fakes.log.Contains("inform Attention: " + t.fakes.dialogs.informed[1]));
    EXPECT_EQ(t.dir.Read("Ann.GAM"), before);
}

TEST(BankWindow, PastedTextThatIsNoAmountIsRefusedAndNothingWritten)
{
    DialogWindow t;
    WhileOpen<frmBank>([&] { t.Menu("mnuBank")->trigger(); }, [&](frmBank& bank) {
        WhileOpen<frmGambler>([&] { bank.cmdNew->click(); }, [&](frmGambler& d) {
            Type(d.txtName, "cy");
            QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
            d.txtBalance->setFocus();
            d.txtBalance->selectAll();
            QTest::keyClick(d.txtBalance, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(d.txtBalance->text(), "12abc");
            d.cmdOK->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(t.fakes.dialogs.informed.back(), "The Bank Balance must be an amount of money, such as 1000.");
            Type(d.txtBalance, "-");
            d.cmdOK->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(t.fakes.dialogs.informed.back(), "The Bank Balance must be an amount of money, such as 1000.");
            d.cmdCancel->click();
            EXPECT_FALSE(d.OKClicked);
        });
        EXPECT_EQ(bank.lstNames->count(), 0);
        bank.cmdClose->click();
    });
    EXPECT_FALSE(std::filesystem::exists(t.dir.File("Cy.GAM")));
    EXPECT_EQ(t.dir.Read("TVL.DAT"), "");
}

} // namespace

namespace {

TEST(BankWindow, TypedAmountsKeepTheirDecimals)
{
    struct Case { const char* locale; const char* balance; const char* stake; const char* shownBalance; const char* shownStake;
                  const char* bankBalance; const char* bankStake; } cases[] = {
        {"en_US", "150.50", "20.5", "150.5", "20.5", "$150.50", "$20.50"},
        {"de_DE", "150,50", "20,5", "150.5", "20.5", "$150.50", "$20.50"},
        {"de_DE", "150.50", "20.5", "150.5", "20.5", "$150.50", "$20.50"},
        {"en_US", "150,50", "20,5", "150", "20", "$150.00", "$20.00"},  // the comma refused, visibly, and the digits after it too
    };
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.balance + " / " + c.stake);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        DialogWindow t;
        WhileOpen<frmBank>([&] { t.Menu("mnuBank")->trigger(); }, [&](frmBank& bank) {
            WhileOpen<frmGambler>([&] { bank.cmdNew->click(); }, [&](frmGambler& d) {
                Type(d.txtName, "ann");
                Type(d.txtBalance, c.balance);
                Type(d.txtStake, c.stake);
                const bool refused = std::string(c.shownBalance) == "150";
                EXPECT_EQ(d.findChild<QLabel*>("lblStakeNote")->text().isEmpty(), !refused);
                d.cmdOK->click();
            });
            EXPECT_EQ(bank.lblBank[0]->text(), c.bankBalance);
            EXPECT_EQ(bank.lblBank[1]->text(), c.bankStake);
            bank.cmdClose->click();
        });
        const CIniManager ann(t.dir.File("Ann.GAM"));
        EXPECT_EQ(ann.GetSetting("Gambler", "CurrentBalance"), c.shownBalance);
        EXPECT_EQ(ann.GetSetting("Gambler", "CurrentStake"), c.shownStake);
    }
    QLocale::setDefault(before);
}

TEST(BankWindow, StakesShowTheAmountsInTheSystemsFormatAndKeepThemUnchanged)
{
    struct Case { const char* locale; const char* shownBalance; const char* shownStake; } cases[] = {
        {"en_US", "150.5", "20.5"},
        {"de_DE", "150,5", "20,5"},
    };
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        DialogWindow t;
        t.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n[CurrentGambler]\nCurrentGambler=Ann\n");
        t.dir.Write("Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=150.5\nCurrentStake=20.5\n");
        WhileOpen<frmBank>([&] { t.Menu("mnuBank")->trigger(); }, [&](frmBank& bank) {
            const bool opened = WhileOpen<frmGambler>([&] { bank.cmdStakes->click(); }, [&](frmGambler& d) {
                EXPECT_EQ(d.txtStake->text(), c.shownStake);
                EXPECT_EQ(d.txtBalance->text(), c.shownBalance);
                d.cmdOK->click();
            });
            EXPECT_TRUE(opened);
            bank.cmdClose->click();
        });
        // Taken back unchanged: the file keeps the point.
        const CIniManager ann(t.dir.File("Ann.GAM"));
        EXPECT_EQ(ann.GetSetting("Gambler", "CurrentBalance"), "150.5");
        EXPECT_EQ(ann.GetSetting("Gambler", "CurrentStake"), "20.5");
    }
    QLocale::setDefault(before);
}

} // namespace
