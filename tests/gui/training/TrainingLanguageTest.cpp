// SPDX-License-Identifier: GPL-3.0-or-later
// The training windows in the player's language: German captions under German,
// and numbers typed with the system's separator or the point.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

#include "core/history/MyProgress.h"
#include "core/settings/CIniManager.h"
#include "core/training/IndexCheck.h"
#include "core/training/IndexFile.h"
#include "core/training/sim/SimStrategy.h"
#include "core/training/CountingSystem.h"
#include "core/training/sim/SimChoices.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/Translations.h"
#include "gui/training/IndexPlaysKeeper.h"
#include "gui/training/TrainingNumbers.h"
#include "gui/training/frmBasicStrategy.h"
#include "gui/training/frmCountingSystems.h"
#include "gui/training/frmDrills.h"
#include "gui/training/frmFlashCards.h"
#include "gui/training/frmIndexPlays.h"
#include "gui/training/frmProgress.h"
#include "gui/training/frmSimulation.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"
#include "../common/GuiSupport.h"
#include "../shell/TableWindow.h"

namespace {

// Tests pick a case's locale by comparing this object's address, `c.locale == &German`, so
// translations are installed only when the case points at this very object.
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// One language for the length of a test: its number format, and with `translated`
// the program's translations; all gone again at the end.
struct Language {
    // A default member initializer runs before the constructor body, so this copies the default
    // locale from before this object's changes, and the destructor can put it back.
    QLocale before = QLocale();
    Language(const QLocale& locale, bool translated)
    {
        // Translated cases leave the number format to InstallTranslations; the German number tests
        // below expect comma decimals after this branch too.
        if (translated) InstallTranslations(*qApp, locale);
        else QLocale::setDefault(locale);
    }
    ~Language()
    {
        // Each translator parented to the application is taken out of the translation chain before
        // it is deleted, so the next test starts with no translations in place.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        // Restoring the default locale keeps one case's separators out of the next case's windows.
        QLocale::setDefault(before);
    }
};

// ---------------------------------------------------------------- the flash cards' answer boxes

// Six decks, a run of twelve cards counting -2 with Hi-Lo: the true count
// is -2 / 6 decks = -0.33, to one decimal -0.3.
struct FlashRun : TableWindow {
    // Right counts answers judged right; the true count test expects it to be 0 or 1 after a
    // single answer.
    FlashScore score;
    std::unique_ptr<frmFlashCards> f;
    FlashRun() : TableWindow(true)
    {
        g.Options.NumDecks = 6;
        CountingValues v;
        // These are the Hi-Lo values. The run below has two ten-valued cards and ten eights,
        // twelve cards in all, and the test checks that their running count is -2.
        v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        g.Counting.CountingSystem = dir.File("Hi-Lo.TVK");
        // An empty string means the file was written; the system is saved in the fixture's
        // temporary folder before the window reads it.
        EXPECT_EQ(WriteCountingFile(g.Counting.CountingSystem, v), "");
        UseCountingSystem(g, v);
        f = std::make_unique<frmFlashCards>(g, cards, score, w.get());
        f->show();
        std::vector<std::string> run = {"10", "King"};
        run.insert(run.end(), 10, "8");
        // Putting these cards at the front of the shoe makes the run the same every time, so the
        // counts asked for are known in advance.
        StackShoe(f->Session().Shoe(), run);
        // After this menu action, three presses of Flip reach the end of the twelve-card run,
        // where the tests expect the session to be asking for the counts.
        f->findChild<QAction*>("mnuFlip4")->trigger();
        f->cboRunLength->setCurrentIndex(2);  // twelve cards
        f->chkAskTrue->setChecked(true);
        f->cmdCheck->click();
        for (int i = 0; i < 3; ++i) f->cmdFlip->click();
    }
};

// German takes the comma, the point and surrounding spaces, and rejects two decimals or a second
// separator. English takes only the point. An accepted "-0,4" is wrong, so Right stays 0.
TEST(TrainingLanguage, TheTrueCountAnswerTakesTheSystemsSeparatorAndThePoint)
{
    struct Case {
        const QLocale* locale;
        const char* typed;
        bool accepted, right;
    } cases[] = {
        {&German, "-0,3", true, true},   {&German, "-0.3", true, true},  {&German, " -0,3 ", true, true},
        {&German, "-0,4", true, false},  {&German, "-0,33", false, false},  // one decimal at most, in either notation
        {&German, "-0.33", false, false}, {&German, "-0,3,1", false, false},
        {&English, "-0.3", true, true},  {&English, "-.3", true, true},  {&English, "-0,3", false, false},
    };
    for (const Case& c : cases) {
        // The language object is declared before the window, so the window is destroyed first and
        // the locale is restored only after it is gone.
        const Language language(*c.locale, c.locale == &German);
        FlashRun t;
        ASSERT_TRUE(t.f->Session().Asking()) << c.typed;
        ASSERT_EQ(t.f->Session().RunningCount(), -2);
        // The running count is always typed correctly, so whether the answer is accepted and right
        // depends on the true count box alone.
        t.f->txtRunning->setText(QStringLiteral("-2"));
        t.f->txtTrue->setText(QString::fromUtf8(c.typed));
        t.f->cmdAnswer->click();
        // An accepted answer ends the question, so Asking() turning false is what the test checks
        // as acceptance.
        EXPECT_EQ(!t.f->Session().Asking(), c.accepted) << c.locale->name().toStdString() << " " << c.typed << ": "
                                                          << t.f->lblResult->text().toStdString();
        EXPECT_EQ(t.score.Right, c.right ? 1 : 0) << c.locale->name().toStdString() << " " << c.typed;
    }
}

// LocalFromPoint turns the core's point-decimal strings into the player's format, and
// PointFromLocal turns typed text back into point form. Anything that is not a number passes
// through unchanged.
TEST(TrainingLanguage, NumbersReadAndWrittenAtTheWindowsEdge)
{
    {
        const Language german(German, true);
        EXPECT_EQ(LocalFromPoint("-0.33"), "-0,33");
        EXPECT_EQ(LocalFromPoint("0.5"), "0,5");
        EXPECT_EQ(LocalFromPoint("+2"), "+2");
        EXPECT_EQ(LocalFromPoint("12"), "12");
        EXPECT_EQ(LocalFromPoint("never"), "never");  // a word goes to the core's texts
        EXPECT_EQ(PointFromLocal("66,7"), "66.7");
        EXPECT_EQ(PointFromLocal("66.7"), "66.7");
        EXPECT_EQ(PointFromLocal("1,50"), "1.50");  // the decimals as typed, for the core to judge
        // A leading separator gains a zero, so "-,5" reaches the core as "-0.5".
        EXPECT_EQ(PointFromLocal("-,5"), "-0.5");
        EXPECT_EQ(PointFromLocal("10M"), "10M");    // not a number: the core's to refuse or read
        // German puts a no-break space before the percent sign, while English has none.
        EXPECT_EQ(LocalPercent(66.666, 2), QString::fromUtf8("66,67\u00a0%"));
        EXPECT_EQ(LocalGrouped(20000000), "20.000.000");
    }
    {
        const Language english(English, false);
        EXPECT_EQ(LocalFromPoint("-0.33"), "-0.33");
        EXPECT_EQ(PointFromLocal("66.7"), "66.7");
        EXPECT_EQ(PointFromLocal("66,7"), "66,7");  // a comma is no decimal separator here
        EXPECT_EQ(LocalPercent(66.666, 2), "66.67%");
        EXPECT_EQ(LocalGrouped(20000000), "20,000,000");
    }
}

// ---------------------------------------------------------------- no English left under German

// Every caption a window shows, in the order of its widgets: labels, buttons,
// group boxes, tabs, table headers, tool tips and placeholders.
QStringList Captions(QWidget& window)
{
    // Every widget adds its tool tip even when it is empty. Empty entries are kept so that the
    // same caption sits at the same index in the English and German builds.
    QStringList out{window.windowTitle()};
    QList<QWidget*> all = window.findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->placeholderText();
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
        if (auto* t = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i) out << (t->horizontalHeaderItem(i) ? t->horizontalHeaderItem(i)->text() : QString());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        out << w->toolTip();
    }
    return out;
}

// Builds the window in English, then under German, and returns the captions
// that stayed English and are neither a word German shares nor the core's.
template <class Make> QStringList StillEnglish(Make make, const QSet<QString>& same)
{
    // Each build runs in its own immediately invoked lambda. The window is destroyed before its
    // language object, and the English locale is gone before the German build starts.
    const QStringList english = [&] {
        const Language language(English, false);
        auto w = make();
        return Captions(*w);
    }();
    const QStringList german = [&] {
        const Language language(German, true);
        auto w = make();
        return Captions(*w);
    }();
    // Captions are compared by position, so a different count means the two builds have different
    // widgets. Only the shorter length is then compared.
    EXPECT_EQ(english.size(), german.size());
    QStringList left;
    for (qsizetype i = 0; i < std::min(english.size(), german.size()); ++i) {
        const QString& e = english[i];
        // Captions without two letters in a row, such as numbers, empty tips or single letters,
        // are skipped, as are the listed shared words. A caption counts as still English only if
        // German shows exactly the same text at the same place.
        if (!e.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))) || same.contains(e)) continue;
        if (german[i] == e) left << e;
    }
    return left;
}

TEST(TrainingLanguage, TheDrillsShowNoEnglishCaptionUnderGerman)
{
    QtCardLibrary cards;
    SequenceRandom rng;
    const QStringList left = StillEnglish(
        [&] {
            // The strategy file's name and path appear as captions, hence both are in the shared
            // set. Dealing shows the captions of a dealt hand as well.
            auto w = std::make_unique<frmDrills>(cards, "C:\\Strategies\\Six Decks.TVR", nullptr, rng, nullptr);
            w->DealButton()->click();
            return w;
        },
        {QStringLiteral("Six Decks.TVR"), QStringLiteral("C:\\Strategies\\Six Decks.TVR")});
    EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(" | ")).toStdString();
}

TEST(TrainingLanguage, TheSimulationProgressAndIndexPlaysShowNoEnglishCaptionUnderGerman)
{
    TempFolder dir;
    EventLog log;
    ScriptedDialogs dialogs{log};
    // The core's own texts reach these windows through CoreText; German words that are English too.
    const QSet<QString> same = {QString::fromLatin1(sim::SimulationText::Caption), QString::fromLatin1(sim::SimulationText::Heading),
                                QString::fromLatin1(sim::SimulationText::TableRules), QString::fromLatin1(sim::SimulationText::ExactTables),
                                QString::fromLatin1(sim::SimulationText::NoCount), QString::fromLatin1(MyProgress::Text::Caption),
                                QString::fromLatin1(MyProgress::Text::Heading), QStringLiteral("Decks:"), QStringLiteral("Threads:"),
                                QStringLiteral("Index"), QStringLiteral("Hand"), QStringLiteral("Ann (playing now)"),
                                QStringLiteral("House")};
    sim::SimTable table;
    table.Rules.NumDecks = 6;
    table.PlayerFolder = dir.Str();
    table.ReadyFolder = dir.Str();
    QStringList left = StillEnglish([&] { return std::make_unique<frmSimulation>(table, &dialogs); }, same);
    // The rules' description is the core's.
    left.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("6 decks")); });
    EXPECT_TRUE(left.isEmpty()) << "Simulation: " << left.join(QStringLiteral(" | ")).toStdString();

    left = StillEnglish(
        [&] {
            auto w = std::make_unique<frmProgress>(dir.Str(), HistoryPlayer::Gambler("Ann"), &dialogs);
            while (w->Busy()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return w;
        },
        same);
    EXPECT_TRUE(left.isEmpty()) << "My Progress: " << left.join(QStringLiteral(" | ")).toStdString();

    FakeTable fakes;
    IndexPlaysKeeper keeper(fakes.game);
    // The same keeper serves both the English and the German build of the window.
    left = StillEnglish([&] { return std::make_unique<frmIndexPlays>(fakes.game, keeper); }, same);
    EXPECT_TRUE(left.isEmpty()) << "Index Plays: " << left.join(QStringLiteral(" | ")).toStdString();
}

// German "20.000" loses its grouping point and "75 %" loses its space, while a typed point such as
// "2.5" is still read as a decimal. English "20,000" loses its grouping comma.
TEST(TrainingLanguage, TheSimulationsBoxesReadTheSystemsSeparators)
{
    TempFolder dir;
    EventLog log;
    ScriptedDialogs dialogs{log};
    sim::SimTable table;
    table.Rules.NumDecks = 6;
    table.Rules.ShuffleAt = 78;
    table.PlayerFolder = dir.Str();
    table.ReadyFolder = dir.Str();
    struct Case {
        const QLocale* locale;
        const char *rounds, *dealt, *bankroll, *units;
        const char *roundsRead, *dealtRead, *bankrollRead, *unitsRead;
    } cases[] = {
        {&German, "20.000", "66,7", "1000,5", "1,5", "20000", "66.7", "1000.5", "1.5"},
        {&German, "1.500k", "75 %", "2000", "2.5", "1500k", "75%", "2000", "2.5"},
        {&English, "20,000", "66.7", "1000.5", "1.5", "20000", "66.7", "1000.5", "1.5"},
    };
    for (const Case& c : cases) {
        const Language language(*c.locale, c.locale == &German);
        frmSimulation w(table, &dialogs);
        w.txtRounds->setText(QString::fromUtf8(c.rounds));
        w.txtPenetration->setText(QString::fromUtf8(c.dealt));
        w.txtBankroll->setText(QString::fromUtf8(c.bankroll));
        // One spread row: "2" in the first column, and in the second column the units whose
        // separator is being tested.
        w.grdSpread->setRowCount(1);
        w.grdSpread->setItem(0, 0, new QTableWidgetItem(QStringLiteral("2")));
        w.grdSpread->setItem(0, 1, new QTableWidgetItem(QString::fromUtf8(c.units)));
        const sim::SimChoices read = w.Choices();
        EXPECT_EQ(read.Rounds, c.roundsRead) << c.rounds;
        EXPECT_EQ(read.Penetration, c.dealtRead) << c.dealt;
        EXPECT_EQ(read.Bankroll, c.bankrollRead) << c.bankroll;
        ASSERT_EQ(read.Spread.size(), 1u);
        EXPECT_EQ(read.Spread[0].Units, c.unitsRead) << c.units;
        // An empty Problem means the core accepts every string the window read.
        EXPECT_TRUE(sim::PlanSimulation(read, table).Problem.empty()) << sim::PlanSimulation(read, table).Problem;
    }
    // What the window shows of the choices is in the player's format too.
    const Language german(German, true);
    frmSimulation w(table, &dialogs);
    // Starting from the window's own choices changes only the two values set here, which are given
    // in point form and should show with German commas.
    sim::SimChoices c = w.Choices();
    c.Penetration = "66.7";
    c.Bankroll = "1000.5";
    w.ShowChoices(c);
    EXPECT_EQ(w.txtPenetration->text(), "66,7");
    EXPECT_EQ(w.txtBankroll->text(), "1000,5");
}

// The letters Alt reaches in a window: each at most once, or Alt only moves the focus.
QStringList RepeatedMnemonics(QWidget& window)
{
    // Labels count only with a buddy, because only then does their letter move the focus.
    QStringList texts;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) texts << l->text();
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
    }
    QMap<QChar, QStringList> by;
    for (const QString& t : texts) {
        // The first "&" followed by anything but "&" marks the letter; a doubled "&&" is a literal
        // ampersand. Lowercasing makes "&A" and "&a" the same letter.
        const qsizetype at = t.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (at >= 0) by[t.at(at + 1).toLower()] << t;
    }
    QStringList repeated;
    // Each letter claimed by more than one caption is reported with its captions joined by " / ".
    for (auto it = by.begin(); it != by.end(); ++it)
        if (it->size() > 1) repeated << it->join(QStringLiteral(" / "));
    return repeated;
}

TEST(TrainingLanguage, EachGermanMnemonicIsUsedOnceInItsWindow)
{
    const Language language(German, true);
    TempFolder dir;
    EventLog log;
    ScriptedDialogs dialogs{log};
    QtCardLibrary cards;
    SequenceRandom rng;
    frmDrills drills(cards, "Six Decks.TVR", nullptr, rng, nullptr);
    EXPECT_TRUE(RepeatedMnemonics(drills).isEmpty()) << "drills: " << RepeatedMnemonics(drills).join(QStringLiteral(" | ")).toStdString();
    sim::SimTable table;
    table.Rules.NumDecks = 6;
    table.PlayerFolder = dir.Str();
    frmSimulation simulation(table, &dialogs);
    EXPECT_TRUE(RepeatedMnemonics(simulation).isEmpty()) << "simulation: " << RepeatedMnemonics(simulation).join(QStringLiteral(" | ")).toStdString();
    frmProgress progress(dir.Str(), HistoryPlayer::Gambler("Ann"), &dialogs);
    EXPECT_TRUE(RepeatedMnemonics(progress).isEmpty()) << "progress: " << RepeatedMnemonics(progress).join(QStringLiteral(" | ")).toStdString();
    FakeTable fakes;
    // The index plays and basic strategy windows get the temporary folder as their player folder.
    fakes.game.Files.AppFolder = dir.Str();
    IndexPlaysKeeper keeper(fakes.game);
    frmIndexPlays index(fakes.game, keeper);
    EXPECT_TRUE(RepeatedMnemonics(index).isEmpty()) << "index plays: " << RepeatedMnemonics(index).join(QStringLiteral(" | ")).toStdString();
    frmBasicStrategy strategy(fakes.game);
    EXPECT_TRUE(RepeatedMnemonics(strategy).isEmpty()) << "basic strategy: " << RepeatedMnemonics(strategy).join(QStringLiteral(" | ")).toStdString();
    // The flash card fixture is built under the German language already in place, so its window is
    // translated as well.
    FlashRun flash;
    EXPECT_TRUE(RepeatedMnemonics(*flash.f).isEmpty()) << "flash cards: " << RepeatedMnemonics(*flash.f).join(QStringLiteral(" | ")).toStdString();
    frmCountingSystems counting(fakes.game);
    EXPECT_TRUE(RepeatedMnemonics(counting).isEmpty()) << "counting systems: " << RepeatedMnemonics(counting).join(QStringLiteral(" | ")).toStdString();
}

// ---------------------------------------------------------------- index plays typed in German

TEST(TrainingLanguage, IndexPlaysShowAndTakeTheirWordsInGerman)
{
    const Language language(German, true);
    TempFolder dir;
    FakeTable fakes;
    GameState& g = fakes.game;
    g.Files.AppFolder = dir.Str();
    g.Options.NumDecks = 6;
    g.Counting.CountingMode = true;
    g.Counting.CountingSystem = dir.Str() + "/Hi-Lo.TVK";
    g.Counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    exact::IndexPlays plays;
    // The insurance entry gives the file a second row, which the test later edits by the word
    // "Nie".
    plays.Insurance = {{3, sim::IndexDirection::AtOrAbove}, exact::IndexReach::AtIndex, 0.3};
    exact::IndexPlayEntry stand;
    stand.Play = *sim::ParseIndexPlay("16v10 S >= 0");
    stand.GainPer100 = 0.5;
    plays.Plays = {stand};
    // The index file is written before the keeper is constructed, so the keeper and window find
    // this play when they load.
    const std::string path = IndexPlaysPath(g, *IndexPlaysWanted(g));
    ASSERT_EQ(WriteIndexFile(path, *IndexPlaysWanted(g), plays), "");
    IndexPlaysKeeper keeper(g);
    frmIndexPlays w(g, keeper);
    // The chart fills in later, so the test waits until it has rows. The lambda below returns -1
    // when the cell is not found.
    ASSERT_TRUE(RunUntil([&] { return !w.Rows().empty(); }));
    const auto row = [&](const std::string& cell) {
        for (std::size_t i = 0; i < w.Rows().size(); ++i)
            if (w.Rows()[i].Cell == cell) return static_cast<int>(i);
        return -1;
    };
    const auto text = [&](const std::string& cell, int column) { return w.Chart()->item(row(cell), column)->text(); };
    // Column 3 shows the index in words, column 4 the gain with three German decimals, and column
    // 5 stays empty until the play is overridden.
    EXPECT_EQ(text("16v10", 3), "0 oder mehr");
    EXPECT_EQ(text("16v10", 4), "0,500");
    EXPECT_EQ(text("16v10", 5), "");

    // The German words go into the file's Overrides section as "S <= 2", and no message is shown
    // to the player.
    w.EditIndex(row("16v10"), QStringLiteral("2 oder weniger"));
    EXPECT_TRUE(fakes.dialogs.informed.empty()) << fakes.dialogs.informed.front();
    EXPECT_EQ(CIniManager(path).GetSetting("Overrides", "16v10"), "S <= 2");
    EXPECT_EQ(text("16v10", 3), "2 oder weniger");
    EXPECT_EQ(text("16v10", 5), "eigener");
    // "Nie" is saved as the core's word "never".
    w.EditIndex(row("Insurance"), QStringLiteral("Nie"));
    EXPECT_EQ(CIniManager(path).GetSetting("Overrides", "Insurance"), "never");
    // Under German, the English word written in the file is accepted as well, again without any
    // message.
    w.EditIndex(row("Insurance"), QStringLiteral("never"));  // the file's own word is taken too
    EXPECT_TRUE(fakes.dialogs.informed.empty()) << fakes.dialogs.informed.front();
}

} // namespace
