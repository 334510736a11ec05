/*
 * Drives the progress window over a history written by a scripted store. Each test fills a
 * temporary folder through HistoryStore and opens frmProgress on it for one player. It waits until
 * the window is no longer busy, then checks the charts, notes, summary, player list and buttons.
 * ProgressWindow owns the folder, the event log and the scripted dialogs the window reports to,
 * and it records the order of the window's firstChartShown and allShown signals. Script runs
 * before Open, so the window reads a history that is already complete; the store goes out of scope
 * when Script returns.
 */
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>

#include "../common/GuiSupport.h"
#include "ChartOf.h"
#include "core/history/HistoryCsv.h"
#include "core/history/HistoryStore.h"
#include "gui/training/frmProgress.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const HistoryPlayer kAnn = HistoryPlayer::Gambler("Ann");
const HistoryPlayer kBob = HistoryPlayer::Gambler("Bob");

// Converts units to ticks at 10,000 ticks per unit, so Units(0.8) is 8,000 ticks and Units(-10) is
// -100,000; the cast cuts any fraction of a tick toward zero.
Currency Units(double u) { return Currency::FromTicks(static_cast<std::int64_t>(u * 10000)); }

// Builds a six-deck round with one hand whose result follows the sign of net. Round(10, -10, 990)
// is a loss of 10 that leaves a balance of 990, and a net of 0 is a push.
RoundRecord Round(double bet, double net, double balance)
{
    RoundRecord r;
    r.Rules.NumDecks = 6;
    r.Bet = Units(bet);
    r.DealerCards = {10, 7};
    r.Hands = {{{10, 6, 3}, "HS", net > 0 ? HandResult::Win : net < 0 ? HandResult::Loss : HandResult::Push, Units(net)}};
    r.Net = Units(net);
    r.Balance = Units(balance);
    return r;
}

// Ann: three rounds on March 5 (one with a mistake), two on March 6, two drill
// answers and a count check; Bob: one drill answer.
void Script(const std::string& folder)
{
    // The clock lambda captures seconds and day by reference and adds 60 seconds per call, so each
    // record gets a later time than the one before; day is moved on by hand below to start a
    // second day.
    std::int64_t seconds = 1709596800 + 36000;
    std::int32_t day = 19787;
    HistoryStore store(folder, {.Clock = [&] {
        seconds += 60;
        return HistoryTime{seconds, day};
    }});
    store.SetPlayer(kAnn);
    RoundRecord wrong = Round(10, -10, 990);
    // The only mistake in the history; its cost of 0.8 units is what the costliest-mistakes chart
    // draws.
    wrong.Mistakes = {{0, "H16v10", 'S', "H", Units(0.8)}};
    store.RoundSettled(wrong);
    store.RoundSettled(Round(10, 10, 1000));
    store.RoundSettled(Round(20, 30, 1030));
    // The last two rounds fall on the next day, which gives two days: +30 on the first (-10 + 10 +
    // 30) and -10 on the second (-10 + 0).
    ++day;
    store.RoundSettled(Round(10, -10, 1020));
    store.RoundSettled(Round(10, 0, 1020));
    store.DrillAnswered({"Random", "H12v3", 10, 2, 3, 'S', "H", false, 4000});
    store.DrillAnswered({"Random", "H12v4", 10, 2, 4, 'S', "S", true, 2000});
    store.CountChecked({20, 3, 3, std::nullopt, std::nullopt, true, 10000});
    // Bob gets only a drill answer, so his round and count-check charts have nothing to draw.
    store.SetPlayer(kBob);
    store.DrillAnswered({"Ordered", "S18v9", 1, 7, 9, 'S', "H", false, 3000});
}

// Fixture for one window. The folder, log and dialogs are declared before w, so under reverse
// destruction order they outlive the window that uses them.
struct ProgressWindow {
    TempFolder dir;
    EventLog log;
    ScriptedDialogs dialogs{log};
    std::unique_ptr<frmProgress> w;
    std::vector<std::string> seen;

    void Open(const HistoryPlayer& player)
    {
        w = std::make_unique<frmProgress>(dir.Str(), player, &dialogs);
        // The signals are connected before show so that neither is missed; seen records the order
        // they arrive in.
        QObject::connect(w.get(), &frmProgress::firstChartShown, [this] { seen.push_back("first"); });
        QObject::connect(w.get(), &frmProgress::allShown, [this] { seen.push_back("all"); });
        // By default the save question gets an empty answer, so nothing is saved unless a test
        // sets its own answer.
        w->AskSaveFile = [](const QString&) { return QString(); };
        w->show();
    }
    // Runs the event loop until the window's background loading is done; returns false if RunUntil
    // gives up first.
    bool Idle() { return RunUntil([&] { return !w->Busy(); }); }
    QStringList Choices()
    {
        QStringList out;
        for (int i = 0; i < w->cboPlayer->count(); ++i) out << w->cboPlayer->itemText(i);
        return out;
    }
    QString Note(QWidget* chart) { return w->NoteOf(chart)->text(); }
};

TEST(ProgressWindow, DrawsThePlayersSeriesTheBankrollFirst)
{
    ProgressWindow p;
    Script(p.dir.Str());
    p.Open(kAnn);
    ASSERT_TRUE(p.Idle());
    EXPECT_EQ(p.w->windowTitle(), "My Progress");
    EXPECT_EQ(p.seen, (std::vector<std::string>{"first", "all"}));
    // The player the window was opened for comes first, marked as playing now, then House, then
    // the other players with history.
    EXPECT_EQ(p.Choices(), (QStringList{"Ann (playing now)", "House", "Bob"}));
    EXPECT_EQ(p.w->stkPages->currentWidget(), p.w->tabCharts);
    EXPECT_EQ(p.w->lblSummary->text(), "5 rounds on 2 days, 2 drill answers and 1 count check kept.");

    // The bankroll: a line through the five balances over a band from low to high.
    ASSERT_TRUE(p.w->ChartShown(p.w->chtBankroll));
    QChart* bankroll = ChartOf(p.w->chtBankroll);
    EXPECT_EQ(bankroll->title(), "Is my bankroll growing?");
    QLineSeries* line = nullptr;
    for (QAbstractSeries* s : bankroll->series())
        if (s->name() == "Bankroll") line = qobject_cast<QLineSeries*>(s);
    ASSERT_TRUE(line);
    // x is the round's position in the history and y is its balance after settling.
    EXPECT_EQ(line->points(), (QList<QPointF>{{1, 990}, {2, 1000}, {3, 1030}, {4, 1020}, {5, 1020}}));

    // Each day's result: won 30 on the first, lost 10 on the second.
    ASSERT_TRUE(p.w->ChartShown(p.w->chtDays));
    auto* days = qobject_cast<QAbstractBarSeries*>(ChartOf(p.w->chtDays)->series().value(0));
    ASSERT_TRUE(days);
    // Two bar sets over the two days: the first day's +30 is in the first set, and the second
    // day's -10 is in the second set, with 0 in the first set for that day.
    ASSERT_EQ(days->barSets().size(), 2);
    EXPECT_EQ(days->barSets()[0]->at(0), 30);
    EXPECT_EQ(days->barSets()[0]->at(1), 0);
    EXPECT_EQ(days->barSets()[1]->at(1), -10);
    EXPECT_EQ(ChartOf(p.w->chtDays)->title(), "How did each day go?");

    ASSERT_TRUE(p.w->ChartShown(p.w->chtMistakes));
    EXPECT_EQ(ChartOf(p.w->chtMistakes)->title(), "Am I making fewer mistakes?");
    ASSERT_TRUE(p.w->ChartShown(p.w->chtCostliest));
    auto* costliest = qobject_cast<QAbstractBarSeries*>(ChartOf(p.w->chtCostliest)->series().value(0));
    ASSERT_TRUE(costliest);
    EXPECT_DOUBLE_EQ(costliest->barSets()[0]->at(0), 0.8);
    auto* classes = qobject_cast<QBarCategoryAxis*>(ChartOf(p.w->chtCostliest)->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(classes);
    // The class H16v10 is written out in words, followed by the number of times it was played
    // wrongly.
    EXPECT_EQ(classes->categories(), QStringList{"Hard 16 v 10 (1\u00d7)"});
    for (QWidget* c : {p.w->chtDrillAccuracy, p.w->chtDrillSpeed, p.w->chtCountAccuracy, p.w->chtCountSpeed})
        EXPECT_TRUE(p.w->ChartShown(c)) << c->objectName().toStdString();
    EXPECT_EQ(ChartOf(p.w->chtDrillAccuracy)->title(), "Am I getting the drills right?");
    EXPECT_EQ(ChartOf(p.w->chtCountSpeed)->title(), "Am I counting faster?");
    EXPECT_TRUE(p.w->cmdExport->isEnabled());
    EXPECT_TRUE(p.w->cmdClear->isEnabled());
    EXPECT_TRUE(p.dialogs.informed.empty());
}

TEST(ProgressWindow, AnotherPlayerIsChosenAndEachChartSaysWhatItLacks)
{
    ProgressWindow p;
    Script(p.dir.Str());
    p.Open(kAnn);
    ASSERT_TRUE(p.Idle());
    // Index 2 is Bob, going by the list order checked in the first test.
    p.w->cboPlayer->setCurrentIndex(2);
    ASSERT_TRUE(p.Idle());
    EXPECT_EQ(p.w->Shown().Player, kBob);
    EXPECT_EQ(p.w->lblSummary->text(), "1 drill answer kept.");
    EXPECT_FALSE(p.w->ChartShown(p.w->chtBankroll));
    EXPECT_EQ(p.Note(p.w->chtBankroll), "No rounds at the table are kept for Bob yet.");
    EXPECT_FALSE(p.w->ChartShown(p.w->chtCountAccuracy));
    EXPECT_TRUE(p.Note(p.w->chtCountAccuracy).startsWith("No count checks are kept for Bob yet"));
    EXPECT_TRUE(p.w->ChartShown(p.w->chtDrillAccuracy));
    EXPECT_EQ(p.w->cboPlayer->currentText(), "Bob");
}

TEST(ProgressWindow, AnEmptyHistoryShowsAFriendlyPageNotEmptyAxes)
{
    ProgressWindow p;
    Script(p.dir.Str());
    // Carl has nothing kept, but the list still offers every player that has history.
    p.Open(HistoryPlayer::Gambler("Carl"));
    ASSERT_TRUE(p.Idle());
    EXPECT_EQ(p.w->stkPages->currentWidget(), p.w->lblEmpty);
    EXPECT_TRUE(p.w->lblEmpty->text().contains("Nothing is kept for Carl yet.")) << p.w->lblEmpty->text().toStdString();
    EXPECT_EQ(p.w->lblSummary->text(), "");
    EXPECT_FALSE(p.w->cmdExport->isEnabled());
    EXPECT_FALSE(p.w->cmdClear->isEnabled());
    EXPECT_EQ(p.Choices(), (QStringList{"Carl (playing now)", "House", "Ann", "Bob"}));
    // With no chart to draw, only allShown is emitted.
    EXPECT_EQ(p.seen, (std::vector<std::string>{"all"}));
}

TEST(ProgressWindow, AStoreThatCantBeOpenedIsToldOnceAndTheWindowSaysHistoryIsOff)
{
    ProgressWindow p;
    // A folder sitting where the history database file belongs makes the store fail to open.
    fs::create_directory(p.dir.Path() / "History.db");
    p.Open(kAnn);
    ASSERT_TRUE(p.Idle());
    ASSERT_EQ(p.dialogs.informed.size(), 1u);
    EXPECT_EQ(p.dialogs.informed[0], HistoryStore::CantOpenMessage(HistoryStore::PathIn(p.dir.Str()), "it is not a regular file"));
    EXPECT_EQ(p.w->stkPages->currentWidget(), p.w->lblEmpty);
    EXPECT_TRUE(p.w->lblEmpty->text().contains("History is off"));
    EXPECT_FALSE(p.w->cboPlayer->isEnabled());
    // Asking for another player must not repeat the message.
    p.w->ShowPlayer(kBob);
    ASSERT_TRUE(p.Idle());
    EXPECT_EQ(p.dialogs.informed.size(), 1u) << "told once";
}

TEST(ProgressWindow, TheHistoryIsExportedAsCsv)
{
    ProgressWindow p;
    Script(p.dir.Str());
    p.Open(kAnn);
    ASSERT_TRUE(p.Idle());
    QString suggested;
    // The chosen path has no ending; the window adds .csv, so the file is read back as ann.csv.
    const std::string path = p.dir.File("ann");
    p.w->AskSaveFile = [&](const QString& s) {
        suggested = s;
        return QString::fromStdString(path);
    };
    p.w->cmdExport->click();
    ASSERT_TRUE(p.Idle());
    EXPECT_TRUE(suggested.endsWith("/Ann history.csv")) << suggested.toStdString();
    const std::string csv = p.dir.Read("ann.csv");
    EXPECT_EQ(csv.rfind(HistoryCsv::Line(HistoryCsv::Columns()), 0), 0u);
    // Ten newline-ended lines in all, the first being the column header checked above.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 5 + 1 + 2 + 1);
    EXPECT_TRUE(p.dialogs.informed.empty());
}

TEST(ProgressWindow, ClearingAsksFirstAndNoKeepsEverything)
{
    ProgressWindow p;
    Script(p.dir.Str());
    p.Open(kAnn);
    ASSERT_TRUE(p.Idle());
    // The scripted dialogs answer the next yes/no question with no.
    p.dialogs.answers = {false};
    p.w->cmdClear->click();
    ASSERT_TRUE(p.Idle());
    ASSERT_EQ(p.log.With("ask").size(), 1u);
    EXPECT_EQ(p.log.With("ask")[0].rfind("ask Attention: Clear the whole history of Ann?", 0), 0u) << p.log.With("ask")[0];
    // Read straight from the folder rather than through the window, so the test sees what the
    // store actually kept.
    EXPECT_TRUE(MyProgress::LoadFirst(p.dir.Str(), kAnn).Kept);
    EXPECT_EQ(p.w->stkPages->currentWidget(), p.w->tabCharts);

    p.dialogs.answers = {true};
    p.w->cmdClear->click();
    ASSERT_TRUE(p.Idle());
    EXPECT_FALSE(MyProgress::LoadFirst(p.dir.Str(), kAnn).Kept);
    // Clearing affects one player only: Bob's drill answer stays.
    EXPECT_TRUE(MyProgress::LoadFirst(p.dir.Str(), kBob).Kept);
    EXPECT_EQ(p.w->stkPages->currentWidget(), p.w->lblEmpty);
    EXPECT_EQ(p.w->lblStatus->text(), "The history of Ann was cleared.");
}

} // namespace
