/*
 * Drives the simulation window on the six-deck table built by SixDecks. Each test edits the
 * window's choices through Choose, clicks Run, waits for the background run to end, and checks the
 * figures grid, the progress texts, the chart pages and any files written. SimWindow owns the
 * temporary folder, the log and the scripted dialogs, and it answers every file question with an
 * empty path unless a test sets its own answer. A run goes on after the click returns, so every
 * check of results comes after Finished or RunUntil.
 */
#include <gtest/gtest.h>

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <filesystem>
#include <functional>

#include "../common/GuiSupport.h"
#include "ChartOf.h"
#include "core/training/CountingSystem.h"
#include "gui/training/frmSimulation.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

// Six decks dealt to three quarters, the dealer standing on soft 17.
sim::SimTable SixDecks(const TempFolder& dir)
{
    sim::SimTable t;
    t.Rules.NumDecks = 6;
    // Shuffling at 78 of the 312 cards leaves 234 dealt, which is the 75 % penetration the window
    // shows.
    t.Rules.ShuffleAt = 78;
    t.Rules.DoubleAfterSplit = true;
    t.Rules.NumSplits = 3;
    // Both folders are the test's temporary folder, where HiLo and the spread tests write their
    // files.
    t.PlayerFolder = dir.Str();
    t.ReadyFolder = dir.Str();
    return t;
}

struct SimWindow {
    TempFolder dir;
    EventLog log;
    ScriptedDialogs dialogs{log};
    std::unique_ptr<frmSimulation> w;

    SimWindow()
    {
        w = std::make_unique<frmSimulation>(SixDecks(dir), &dialogs);
        w->AskOpenFile = [](frmSimulation::FileKind) { return QString(); };
        w->AskSaveFile = [](frmSimulation::FileKind) { return QString(); };
        w->show();
    }
    // Writes a counting file with eleven card values into the folder and returns its path;
    // WriteCountingFile returns an empty problem text when it succeeds.
    std::string HiLo()
    {
        CountingValues v;
        v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        const std::string path = dir.File("Hi-Lo.TVK");
        EXPECT_EQ(WriteCountingFile(path, v), "");
        return path;
    }
    // Reads the window's current choices, lets the test change some of them, and shows them again,
    // so the fields the test leaves alone keep their values.
    void Choose(const std::function<void(sim::SimChoices&)>& change)
    {
        sim::SimChoices c = w->Choices();
        change(c);
        w->ShowChoices(c);
    }
    // Waits up to 120 seconds for the run to end.
    bool Finished() { return RunUntil([&] { return !w->Running(); }, 120000); }
    QString Figure(int row, int column)
    {
        const QTableWidgetItem* item = w->grdFigures->item(row, column);
        // A cell that has no item reads as an empty text.
        return item ? item->text() : QString();
    }
    // Each chart sits in a QStackedWidget next to an empty-state label; this returns whichever
    // page is currently shown.
    QWidget* Page(QWidget* chart) { return qobject_cast<QStackedWidget*>(chart->parentWidget())->currentWidget(); }
};

TEST(SimulationWindow, OpensWithTheTablesRulesAndNothingRun)
{
    SimWindow s;
    EXPECT_EQ(s.w->windowTitle(), "Simulation");
    EXPECT_EQ(s.w->txtRules->text(), "The table's rules");
    EXPECT_TRUE(s.w->lblRules->text().startsWith("6 decks, shuffled at 78 cards left (75 % dealt); dealer stands on soft 17"));
    EXPECT_EQ(s.w->txtStrategy->text(), "The exact tables for the rules");
    EXPECT_EQ(s.w->txtCounting->text(), "None (flat bets of one unit)");
    EXPECT_EQ(s.w->txtDecks->text(), "6");
    EXPECT_EQ(s.w->txtPenetration->text(), "75");
    // Without a counting file, the spread table is disabled.
    EXPECT_FALSE(s.w->grdSpread->isEnabled()) << "a spread needs a count";
    EXPECT_FALSE(s.w->cmdCancel->isEnabled());
    EXPECT_FALSE(s.w->cmdSaveCsv->isEnabled());
    EXPECT_EQ(s.w->grdFigures->rowCount(), 0);
    EXPECT_EQ(s.Page(s.w->chtBankroll), s.w->lblBankrollEmpty);
    // The rules text follows the decks box.
    s.w->txtDecks->setText("2");
    EXPECT_TRUE(s.w->lblRules->text().startsWith("2 decks, shuffled at 26 cards left (75 % dealt)"));
}

TEST(SimulationWindow, ASmallRunPlaysOffTheWindowThreadAndShowsItsFiguresAndCharts)
{
    SimWindow s;
    s.Choose([&](sim::SimChoices& c) {
        c.CountingFile = s.HiLo();
        // Rows are count then bet: 1 unit from count 1, and 4 units from count 3.
        c.Spread = {{"1", "1"}, {"3", "4"}};
        c.Rounds = "60000";
        c.Threads = "2";
    });
    int shown = 0;
    QObject::connect(s.w.get(), &frmSimulation::runShown, [&] { ++shown; });
    s.w->cmdRun->click();
    // Checked straight after the click: the run happens on worker threads, not inside the click.
    EXPECT_TRUE(s.w->Running()) << "the run goes on after the click returns";
    EXPECT_FALSE(s.w->cmdRun->isEnabled());
    EXPECT_TRUE(s.w->cmdCancel->isEnabled());
    EXPECT_FALSE(s.w->txtRounds->isEnabled());
    ASSERT_TRUE(s.Finished());
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(s.w->Current());
    EXPECT_FALSE(s.w->Current()->Cancelled);
    EXPECT_EQ(s.Figure(0, 0), "Rounds");
    EXPECT_EQ(s.Figure(0, 1), "60,000");
    // The third column holds the previous run, and there is none yet.
    EXPECT_EQ(s.Figure(0, 2), "");
    EXPECT_TRUE(s.w->lblProgress->text().startsWith("Done: 60,000 rounds in ")) << s.w->lblProgress->text().toStdString();
    // The progress bar ends at 1000 when the run is done.
    EXPECT_EQ(s.w->barProgress->value(), 1000);
    EXPECT_TRUE(s.w->cmdSaveCsv->isEnabled());
    EXPECT_TRUE(s.w->cmdRun->isEnabled());
    EXPECT_EQ(s.Page(s.w->chtTrueCounts), s.w->chtTrueCounts);
    EXPECT_EQ(s.Page(s.w->chtBankroll), s.w->chtBankroll);
    EXPECT_EQ(ChartOf(s.w->chtTrueCounts)->title(), "What is each true count worth?");
    EXPECT_FALSE(ChartOf(s.w->chtTrueCounts)->series().isEmpty());
    // 20 sample players, the band, the 5 % and 95 % lines and the mean.
    EXPECT_EQ(ChartOf(s.w->chtBankroll)->series().size(), 24);
    EXPECT_TRUE(s.w->lblBankrollNote->text().startsWith("20 of ")) << s.w->lblBankrollNote->text().toStdString();
    EXPECT_TRUE(s.log.With("inform").empty());
}

TEST(SimulationWindow, CancelStopsAtOnceAndKeepsWhatWasPlayed)
{
    SimWindow s;
    // 1G is read as 1,000,000,000 rounds, far more than the test waits for.
    s.Choose([](sim::SimChoices& c) { c.Rounds = "1G"; });
    s.w->cmdRun->click();
    // The progress shows the rounds played and the rate while the window stays responsive.
    ASSERT_TRUE(RunUntil([&] { return s.w->lblProgress->text().contains("M rounds/s"); }, 60000))
        << s.w->lblProgress->text().toStdString();
    EXPECT_TRUE(s.w->lblProgress->text().contains(" of 1,000,000,000 rounds ("));
    s.w->cmdCancel->click();
    // Five seconds is the limit for stopping.
    ASSERT_TRUE(RunUntil([&] { return !s.w->Running(); }, 5000)) << "cancel stops the run at once";
    ASSERT_TRUE(s.w->Current());
    const sim::SimOutcome& o = *s.w->Current();
    EXPECT_TRUE(o.Cancelled);
    // The figures cover only the rounds played before the cancel.
    EXPECT_GT(o.Figures.Rounds, 0);
    EXPECT_LT(o.Figures.Rounds, 1'000'000'000);
    EXPECT_TRUE(s.Figure(0, 1).endsWith(" of 1,000,000,000 (cancelled)")) << s.Figure(0, 1).toStdString();
    EXPECT_TRUE(s.w->lblProgress->text().startsWith("Cancelled: the figures are those of the rounds played."));
    EXPECT_TRUE(s.w->cmdSaveCsv->isEnabled());
}

TEST(SimulationWindow, ThePreviousRunStaysBesideTheNewOne)
{
    SimWindow s;
    s.Choose([](sim::SimChoices& c) { c.Rounds = "20000"; });
    s.w->cmdRun->click();
    ASSERT_TRUE(s.Finished());
    s.Choose([](sim::SimChoices& c) {
        c.Rounds = "30000";
        // A second seed lets the Run row tell the two runs apart; the first run shows seed 1, the
        // default.
        c.Seed = "2";
    });
    s.w->cmdRun->click();
    ASSERT_TRUE(s.Finished());
    // Column 1 holds the newest run and column 2 the one before it.
    EXPECT_EQ(s.Figure(0, 1), "30,000");
    EXPECT_EQ(s.Figure(0, 2), "20,000");
    ASSERT_TRUE(s.w->Previous());
    EXPECT_EQ(s.w->Previous()->Figures.Rounds, 20000);
    bool runRow = false;
    for (int r = 0; r < s.w->grdFigures->rowCount(); ++r)
        if (s.Figure(r, 0) == "Run") {
            runRow = true;
            EXPECT_TRUE(s.Figure(r, 1).contains("seed 2"));
            EXPECT_TRUE(s.Figure(r, 2).contains("seed 1"));
        }
    EXPECT_TRUE(runRow);
}

TEST(SimulationWindow, BadInputIsToldWithItsNameAndValueAndNothingRuns)
{
    SimWindow s;
    s.Choose([&](sim::SimChoices& c) {
        c.CountingFile = s.HiLo();
        // The second row's bet is not a number.
        c.Spread = {{"1", "1"}, {"2", "two"}};
    });
    s.w->cmdRun->click();
    // Bad input is caught before any run starts, with one message that names the field and quotes
    // its value.
    EXPECT_FALSE(s.w->Running());
    ASSERT_EQ(s.dialogs.informed.size(), 1u);
    EXPECT_NE(s.dialogs.informed[0].find("\"two\""), std::string::npos) << s.dialogs.informed[0];
    EXPECT_NE(s.dialogs.informed[0].find("Bet spread"), std::string::npos);

    s.Choose([](sim::SimChoices& c) {
        c.Spread = {{"1", "1"}};
        c.Rounds = "lots";
    });
    s.w->cmdRun->click();
    EXPECT_FALSE(s.w->Running());
    ASSERT_EQ(s.dialogs.informed.size(), 2u);
    EXPECT_NE(s.dialogs.informed[1].find("Rounds \"lots\""), std::string::npos) << s.dialogs.informed[1];
    // No run has happened, so no result is current.
    EXPECT_FALSE(s.w->Current());

    // A spread file that can't be read is told and the table keeps its rows.
    const std::string bad = s.dir.Write("bad.TVB", "[Spread]\r\n1=1\r\n2=two\r\n");
    s.w->AskOpenFile = [&](frmSimulation::FileKind) { return QString::fromStdString(bad); };
    // LoadSpread asks for its file through AskOpenFile.
    s.w->LoadSpread();
    ASSERT_EQ(s.dialogs.informed.size(), 3u);
    EXPECT_NE(s.dialogs.informed[2].find(bad), std::string::npos);
    EXPECT_NE(s.dialogs.informed[2].find("\"two\""), std::string::npos);
    EXPECT_EQ(s.w->Choices().Spread, (std::vector<sim::SpreadRow>{{"1", "1"}}));
}

TEST(SimulationWindow, ASpreadIsSavedAndLoadedAsABetSpreadFile)
{
    SimWindow s;
    s.Choose([&](sim::SimChoices& c) {
        c.CountingFile = s.HiLo();
        // The rows are given out of order. A count of 3 falls between rows 2 and 4, so it takes
        // the 2.5 of row 2.
        c.Spread = {{"4", "8"}, {"1", "1"}, {"2", "2.5"}};
    });
    const std::string path = s.dir.File("mine");
    s.w->AskSaveFile = [&](frmSimulation::FileKind) { return QString::fromStdString(path); };
    s.w->SaveSpread();
    EXPECT_TRUE(s.log.With("inform").empty());
    // Saving under a name without an ending adds .TVB.
    const sim::BetSpreadRead read = sim::ReadBetSpreadFile(path + ".TVB");
    ASSERT_EQ(read.Problem, "");
    EXPECT_EQ(read.Spread.BetAt(3).ToString(), "2.5");
    s.Choose([](sim::SimChoices& c) { c.Spread.clear(); });
    s.w->AskOpenFile = [&](frmSimulation::FileKind) { return QString::fromStdString(path + ".TVB"); };
    s.w->LoadSpread();
    // Loaded rows come back sorted by count.
    EXPECT_EQ(s.w->Choices().Spread, (std::vector<sim::SpreadRow>{{"1", "1"}, {"2", "2.5"}, {"4", "8"}}));
}

TEST(SimulationWindow, ResultsAreSavedAsCsvWholeOrNotAtAll)
{
    SimWindow s;
    s.Choose([](sim::SimChoices& c) { c.Rounds = "20000"; });
    s.w->cmdRun->click();
    ASSERT_TRUE(s.Finished());
    const std::string path = s.dir.File("results.csv");
    s.w->AskSaveFile = [&](frmSimulation::FileKind kind) {
        EXPECT_EQ(kind, frmSimulation::FileKind::Csv);
        return QString::fromStdString(path);
    };
    s.w->cmdSaveCsv->click();
    const std::string csv = s.dir.Read("results.csv");
    // Lines end in CRLF, and the settings block opens the file.
    EXPECT_EQ(csv.rfind("Setting,Value\r\nRules,", 0), 0u) << csv.substr(0, 200);
    EXPECT_NE(csv.find("\r\nRounds,20000\r\n"), std::string::npos);
    // After the settings comes a per-round table of mean, percentile and sample bankroll paths.
    EXPECT_NE(csv.find("\r\nRound,Mean (units),5 % (units),95 % (units),Path 1 (units),"), std::string::npos);
    // A folder that does not exist: told, and no file, whole or half.
    const std::string nowhere = s.dir.File("missing/results.csv");
    s.w->AskSaveFile = [&](frmSimulation::FileKind) { return QString::fromStdString(nowhere); };
    s.w->cmdSaveCsv->click();
    ASSERT_EQ(s.dialogs.informed.size(), 1u);
    // Neither the folder nor the file is created.
    EXPECT_FALSE(std::filesystem::exists(s.dir.Path() / "missing"));
}

TEST(SimulationWindow, WithoutACountTheTrueCountChartSaysWhy)
{
    SimWindow s;
    s.Choose([](sim::SimChoices& c) { c.Rounds = "20000"; });
    s.w->cmdRun->click();
    ASSERT_TRUE(s.Finished());
    // Without a counting file there are no true counts, so the empty label is shown instead of the
    // chart.
    EXPECT_EQ(s.Page(s.w->chtTrueCounts), s.w->lblTrueCountsEmpty);
    EXPECT_TRUE(s.w->lblTrueCountsEmpty->text().contains("counting system"));
}

TEST(SimulationWindow, ClosingWhileARunPlaysStopsIt)
{
    SimWindow s;
    s.Choose([](sim::SimChoices& c) { c.Rounds = "1G"; });
    s.w->cmdRun->click();
    ASSERT_TRUE(RunUntil([&] { return s.w->lblProgress->text().contains("rounds/s"); }, 60000));
    // Close hides the window while the run is still going; the run then stops within five seconds.
    s.w->cmdClose->click();
    EXPECT_FALSE(s.w->isVisible());
    EXPECT_TRUE(RunUntil([&] { return !s.w->Running(); }, 5000));
}

} // namespace
