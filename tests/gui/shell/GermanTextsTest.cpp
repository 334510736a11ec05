// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <functional>

#include "core/table/SettingsLoad.h"
#include "gui/chips/frmBank.h"
#include "gui/chips/frmGambler.h"
#include "gui/settings/frmGameOptions.h"
#include "gui/settings/frmHouseRules.h"
#include "gui/shell/Translations.h"
#include "TableWindow.h"

namespace {

// The texts a window shows of its own, in the order its widgets were made:
// captions, entries, titles and tool tips. Texts the core writes (figures,
// notes, the table's labels) have names in skipped and are left out.
QStringList OwnTexts(QWidget& window, const QRegularExpression& skipped)
{
    QStringList texts{window.windowTitle()};
    const auto own = [&](QObject* o) { return o->objectName().isEmpty() || !skipped.match(o->objectName()).hasMatch(); };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!own(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        if (auto* m = qobject_cast<QMenu*>(w)) texts << m->title();
        texts << w->toolTip();
    }
    for (QAction* a : window.findChildren<QAction*>())
        if (own(a)) texts << a->text() << a->toolTip();
    return texts;
}

// Each text that reads the same in both languages without being a word of
// both: a forgotten translation, or a text the translators never saw.
std::string Untranslated(const QStringList& english, const QStringList& german, const QStringList& same)
{
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
    QStringList left;
    for (qsizetype i = 0; i < std::min(english.size(), german.size()); ++i)
        if (english[i] == german[i] && !noWords.match(english[i]).hasMatch() && !same.contains(english[i]))
            left << english[i];
    left.removeDuplicates();
    return left.join(QStringLiteral(" | ")).toStdString();
}

class GermanTexts : public ::testing::Test {
protected:
    // The same window made under English, then under German.
    std::pair<QStringList, QStringList> InBoth(const std::function<QStringList()>& make)
    {
        const QStringList english = make();
        InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
        const QStringList german = make();
        RemoveTranslations();
        EXPECT_EQ(english.size(), german.size());
        return {english, german};
    }
    // English as the source reads, whatever the machine's language.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override
    {
        RemoveTranslations();
        QLocale::setDefault(before_);
    }

private:
    void RemoveTranslations()
    {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    const QLocale before_;
};

// Names of the labels that show the core's texts, figures and notes.
const QRegularExpression kCoreWritten(
    QStringLiteral("^(lblCurrentStatus|lblWins|lblCurrentCount|lblCurrentBalance|lblTrainingMode|lblGambler|lblDecks|"
                   "lblNextRound|lblCurrentBet|lblWorth\\d+|lblStats\\d+|lblBank\\d+|lbl\\w+Note)$"));

TEST_F(GermanTexts, TheTableWindowShowsNoEnglishCaptionMenuOrTip)
{
    const auto [english, german] = InBoth([] {
        TableWindow t;
        return OwnTexts(*t.w, kCoreWritten);
    });
    EXPECT_EQ(Untranslated(english, german, {"&Training", "Training", "Simulation", "Tavlora BlackJack"}), "");
    EXPECT_TRUE(german.contains("&Datei"));
    EXPECT_TRUE(german.contains("Karte / Geben"));
    // A table key keeps its place in the menu.
    EXPECT_TRUE(german.contains("&Gleicher Einsatz noch einmal\tB"));
}

TEST_F(GermanTexts, AGamblersNameIsShownAsItIsWrittenEvenWhenItReadsLikeAPhrase)
{
    InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    TableWindow t;
    auto* gambler = t.w->findChild<QLabel*>(QStringLiteral("lblGambler"));
    auto* status = t.w->findChild<QLabel*>(QStringLiteral("lblCurrentStatus"));
    ASSERT_TRUE(gambler && status);
    t.w->SetLabel(TableLabel::CurrentStatus, "Push");
    const QString translatedPush = status->text();
    ASSERT_NE(translatedPush, QStringLiteral("Push"));
    t.w->SetLabel(TableLabel::Gambler, "Push");
    EXPECT_EQ(gambler->text(), QStringLiteral("Push"));
    t.w->SetLabel(TableLabel::Gambler, "None");
    EXPECT_NE(gambler->text(), QStringLiteral("None"));
}

// The letter after the single "&" of a caption; none for a caption without one.
QChar Mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) { ++i; continue; }
        return caption[i + 1].toLower();
    }
    return {};
}

TEST_F(GermanTexts, EachGermanMenuKeepsItsAccessKeysApart)
{
    InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    TableWindow t;
    std::vector<QList<QAction*>> menus{t.w->menuBar()->actions()};
    for (QMenu* m : t.w->menuBar()->findChildren<QMenu*>()) menus.push_back(m->actions());
    for (const QList<QAction*>& actions : menus) {
        QString seen;
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            const QChar key = Mnemonic(a->text());
            EXPECT_FALSE(key.isNull()) << a->text().toStdString();
            EXPECT_FALSE(seen.contains(key)) << a->text().toStdString();
            seen += key;
        }
    }
}

TEST_F(GermanTexts, TheSettingsAndBankWindowsShowNoEnglishText)
{
    const QStringList same{"Normal", "&OK", "OK", "Name:", "Bank:", "Genie"};
    const auto window = [](auto make) {
        return [make] {
            TableWindow t(true);
            auto d = make(t);
            return OwnTexts(*d, kCoreWritten);
        };
    };
    const std::pair<const char*, std::function<QStringList()>> windows[] = {
        {"Game Options", window([](TableWindow& t) { return std::make_unique<frmGameOptions>(t.g, t.cards, t.w.get(), 150); })},
        {"House Rules", window([](TableWindow& t) { return std::make_unique<frmHouseRules>(t.g, t.w.get()); })},
        {"Bank", window([](TableWindow& t) { return std::make_unique<frmBank>(t.g, t.table(), t.w.get()); })},
        {"Gambler", window([](TableWindow& t) {
             return std::make_unique<frmGambler>(t.g, GamblerEditMode::New, std::string(), Currency(), Currency(), t.w.get());
         })},
    };
    for (const auto& [name, make] : windows) {
        const auto [english, german] = InBoth(make);
        EXPECT_EQ(Untranslated(english, german, same), "") << name;
    }
}

TEST_F(GermanTexts, HouseRuleFiguresUseTheSystemsDecimalSeparator)
{
    InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(frmHouseRules::WorthText(0.524), QString::fromUtf8("+0,52\u2009%"));
    EXPECT_EQ(frmHouseRules::WorthText(-0.08), QString::fromUtf8("\u22120,08\u2009%"));
    EXPECT_EQ(frmHouseRules::WorthText(0.001), QString::fromUtf8("0,00\u2009%"));
    EXPECT_EQ(frmHouseRules::HouseEdgeText(0.4849), QString::fromUtf8("Hausvorteil mit Grundstrategie: 0,48 %"));
    // No "-0,00" for an edge that rounds to nothing.
    EXPECT_EQ(frmHouseRules::HouseEdgeText(-0.001), QString::fromUtf8("Hausvorteil mit Grundstrategie: 0,00 %"));
}

TEST_F(GermanTexts, EnglishRunsReadAsBefore)
{
    EXPECT_EQ(frmHouseRules::WorthText(0.524), QString::fromUtf8("+0.52\u2009%"));
    EXPECT_EQ(frmHouseRules::HouseEdgeText(0.4849), QString::fromUtf8("House edge with basic strategy: 0.48 %"));
    EXPECT_EQ(frmHouseRules::HouseEdgeText(std::nullopt), QString::fromUtf8("House edge with basic strategy: \u2026"));
}

} // namespace
