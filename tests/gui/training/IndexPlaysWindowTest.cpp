/*
 * Tests the index plays keeper, the Index Plays window, the index drill in the drills window, and
 * the Training menu items. Counting sets up a fake table with a counting system in use and writes
 * a plays file as if it were worked out before. IndexWindow adds a keeper and a window, and SetUp
 * waits until the window has rows. Because the keeper works off the window's thread, tests call
 * RunUntil until Busy is false before looking at results, and read messages to the player from the
 * fake dialogs' informed list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <filesystem>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "../common/GuiSupport.h"
#include "core/settings/CIniManager.h"
#include "core/training/IndexCheck.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmMain.h"
#include "gui/training/IndexPlaysKeeper.h"
#include "gui/training/frmDrills.h"
#include "gui/common/Modules.h"
#include "gui/training/frmIndexPlays.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

// The Index Plays window, the keeper that reads or works out the plays off the window's thread,
// and the index drill in the drills window.

namespace {

exact::IndexPlayEntry Entry(const char* text, double gain)
{
    exact::IndexPlayEntry e;
    // The parse result is dereferenced, so the text must be a valid index play.
    e.Play = *sim::ParseIndexPlay(text);
    e.GainPer100 = gain;
    return e;
}

// Hi-Lo's best-known indices with made-up gains.
exact::IndexPlays Published()
{
    exact::IndexPlays p;
    p.Insurance = {{3, sim::IndexDirection::AtOrAbove}, exact::IndexReach::AtIndex, 0.3};
    // The gains set the window's order: 16v10 at 0.5, insurance at 0.3, 10v10 at 0.2, then 12v4 at
    // 0.1.
    p.Plays = {Entry("16v10 S >= 0", 0.5), Entry("12v4 H <= -1", 0.1), Entry("10v10 Dh >= 4", 0.2)};
    return p;
}

struct Counting {
    TempFolder dir;
    FakeTable fakes;
    GameState& g = fakes.game;

    // A system of all zeros has no plays of its own: working them out takes no time.
    explicit Counting(bool blank = false, int decks = 6)
    {
        g.Files.AppFolder = dir.Str();
        g.Options.NumDecks = static_cast<std::int16_t>(decks);
        g.Counting.CountingMode = true;
        // The blank system keeps default count values; for Hi-Lo with 6 decks the window's status
        // later reads "Hi-Lo, 6 decks".
        g.Counting.CountingSystem = dir.Str() + (blank ? "/Blank.TVK" : "/Hi-Lo.TVK");
        if (!blank) g.Counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    }
    // IndexPlaysWanted is dereferenced, so it must yield a value for this setup; the file path
    // follows from it.
    std::string Path() const { return IndexPlaysPath(g, *IndexPlaysWanted(g)); }
    // The file as if worked out before.
    void Written(const exact::IndexPlays& plays) { ASSERT_EQ(WriteIndexFile(Path(), *IndexPlaysWanted(g), plays), ""); }
};

// True when a single line contains every part, in any order.
bool AnyHas(const std::vector<std::string>& lines, std::initializer_list<std::string> parts)
{
    for (const std::string& l : lines) {
        bool all = true;
        for (const std::string& p : parts) all = all && l.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

TEST(IndexPlaysKeeper, AnUnreadableIndexIsReportedAndWorkedOutAgainKeepingThePlayersOwn)
{
    Counting t(true);
    t.Written(Published());
    // "minus one" makes the file's 12v4 entry unreadable, while the player's 16v10 override sits
    // under its own section.
    CIniManager(t.Path()).SaveSetting("Index Plays", "12v4", "H <= minus one");
    ASSERT_EQ(SaveIndexOverride(t.Path(), "16v10", "S >= 2"), "");

    IndexPlaysKeeper keeper(t.g);
    keeper.Refresh();
    EXPECT_TRUE(keeper.Busy());  // never on the window's thread
    ASSERT_TRUE(RunUntil([&] { return !keeper.Busy(); }));
    // The message names the file, quotes the bad key and value, and says the plays are worked out
    // again.
    EXPECT_TRUE(AnyHas(t.fakes.dialogs.informed, {t.Path(), "\"12v4\"", "\"H <= minus one\"", "worked out again"}));
    const exact::IndexPlays* plays = IndexPlaysInUse(t.g);
    ASSERT_NE(plays, nullptr);
    // The blank system has no plays of its own, so after the plays are worked out again only the
    // player's 16v10 at 2 is left, marked Overridden, and its override is still in the file.
    ASSERT_EQ(plays->Plays.size(), 1u);
    EXPECT_EQ(exact::IndexLine(plays->Plays[0]), "16v10 stand 2");
    EXPECT_TRUE(plays->Plays[0].Overridden);
    EXPECT_EQ(CIniManager(t.Path()).GetSetting("Overrides", "16v10"), "S >= 2");

    // Read from the file next time, without a word.
    t.fakes.dialogs.informed.clear();
    // Clearing the plays in use makes the next Refresh load again, this time from the rewritten
    // file, with no message.
    t.g.Training.IndexPlays.reset();
    keeper.Refresh();
    ASSERT_TRUE(RunUntil([&] { return !keeper.Busy(); }));
    EXPECT_TRUE(t.fakes.dialogs.informed.empty());
    ASSERT_NE(IndexPlaysInUse(t.g), nullptr);
}

struct IndexWindow : ::testing::Test {
    Counting t;
    IndexPlaysKeeper keeper{t.g};
    std::unique_ptr<frmIndexPlays> w;
    void SetUp() override
    {
        t.Written(Published());
        w = std::make_unique<frmIndexPlays>(t.g, keeper);
        // The rows come from the keeper off the window's thread, so SetUp waits for them.
        ASSERT_TRUE(RunUntil([&] { return !w->Rows().empty(); }));
    }
    int RowOf(const std::string& cell)
    {
        for (std::size_t i = 0; i < w->Rows().size(); ++i)
            if (w->Rows()[i].Cell == cell) return static_cast<int>(i);
        return -1;
    }
    // Chart item access assumes the row and column exist.
    QString Text(int row, int column) { return w->Chart()->item(row, column)->text(); }
};

TEST_F(IndexWindow, ListsThePlaysWorthMostFirst)
{
    EXPECT_EQ(w->windowTitle(), "Index Plays");
    QStringList headers;
    for (int c = 0; c < w->Chart()->columnCount(); ++c) headers << w->Chart()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, (QStringList{"Hand", "Up Card", "Play", "Index", "Gain per 100 Rounds", "Yours"}));
    // Three plays plus insurance, the greatest gain first.
    ASSERT_EQ(w->Chart()->rowCount(), 4);
    EXPECT_EQ(Text(0, 0), "16");
    EXPECT_EQ(Text(0, 1), "10");
    EXPECT_EQ(Text(0, 2), "Stand");
    EXPECT_EQ(Text(0, 3), "0 or more");
    EXPECT_EQ(Text(1, 0), "Insurance");
    EXPECT_EQ(Text(1, 3), "3 or more");
    EXPECT_EQ(Text(2, 0), "10");
    EXPECT_EQ(Text(2, 2), "Double");
    EXPECT_EQ(Text(3, 3), "-1 or less");
    EXPECT_NE(w->Status()->text().indexOf("Hi-Lo, 6 decks"), -1) << w->Status()->text().toStdString();
    // Cancel is only enabled while plays are being worked out.
    EXPECT_FALSE(w->CancelButton()->isEnabled());
}

TEST_F(IndexWindow, ThePlayersIndexIsSavedMarkedAndPlayed)
{
    // An index of 2 is stored as the override "S >= 2", keeping the play and direction of the
    // computed "S >= 0", and the row is marked "yours".
    w->EditIndex(RowOf("16v10"), "2");
    EXPECT_TRUE(t.fakes.dialogs.informed.empty()) << t.fakes.dialogs.informed.front();
    EXPECT_EQ(CIniManager(t.Path()).GetSetting("Overrides", "16v10"), "S >= 2");
    const int row = RowOf("16v10");
    EXPECT_EQ(Text(row, 3), "2 or more");
    EXPECT_EQ(Text(row, 5), "yours");
    // The table plays it at once: at +1 the basic play stands now.
    const exact::IndexPlays* plays = IndexPlaysInUse(t.g);
    ASSERT_NE(plays, nullptr);
    EXPECT_FALSE(exact::IndexPlayAt(*plays, StrategyTable::Hard, 2, 10, 1));
    EXPECT_EQ(exact::IndexPlayAt(*plays, StrategyTable::Hard, 2, 10, 2), sim::Play::Stand);

    // "never" is stored as it stands for insurance and turns insurance off even at 5.
    w->EditIndex(RowOf("Insurance"), "never");
    EXPECT_EQ(CIniManager(t.Path()).GetSetting("Overrides", "Insurance"), "never");
    EXPECT_FALSE(exact::TakesInsurance(*IndexPlaysInUse(t.g), 5));

    // Bad input: told, nothing written, the index as it was.
    w->EditIndex(RowOf("12v4"), "minus one");
    ASSERT_EQ(t.fakes.dialogs.informed.size(), 1u);
    // The message quotes the rejected text.
    EXPECT_NE(t.fakes.dialogs.informed[0].find("\"minus one\" is not an index"), std::string::npos);
    EXPECT_EQ(CIniManager(t.Path()).GetSetting("Overrides", "12v4"), "");
    EXPECT_EQ(Text(RowOf("12v4"), 3), "-1 or less");

    // Empty: back to the computed index.
    w->EditIndex(RowOf("16v10"), "");
    EXPECT_EQ(CIniManager(t.Path()).GetSetting("Overrides", "16v10"), "");
    EXPECT_EQ(Text(RowOf("16v10"), 3), "0 or more");
    EXPECT_EQ(Text(RowOf("16v10"), 5), "");
}

TEST_F(IndexWindow, TheChartIsSavedAsCsv)
{
    const std::string path = t.dir.Str() + "/chart.csv";
    // The injected chooser takes the place of the save dialog and returns the path to write.
    w->ChooseCsvFile = [&] { return QString::fromStdString(path); };
    w->findChild<QPushButton*>("cmdSaveCsv")->click();
    const std::string csv = t.dir.Read("chart.csv");
    // Lines end in CRLF, and the first line repeats the chart's column titles. Gains are written
    // with four decimals, e.g. 0.5 as 0.5000, and the Yours cell stays empty when a row is not
    // overridden; insurance shows up card A and "Take insurance".
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Hand,Up Card,Play,Index,Gain per 100 Rounds,Yours");
    EXPECT_NE(csv.find("\r\n16,10,Stand,0 or more,0.5000,\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nInsurance,A,Take insurance,3 or more,0.3000,\r\n"), std::string::npos) << csv;
    // A folder that isn't there: told.
    w->ChooseCsvFile = [&] { return QString::fromStdString(t.dir.Str() + "/no/such/folder/chart.csv"); };
    w->findChild<QPushButton*>("cmdSaveCsv")->click();
    ASSERT_EQ(t.fakes.dialogs.informed.size(), 1u);
    EXPECT_NE(t.fakes.dialogs.informed[0].find("could not be saved"), std::string::npos);
}

TEST_F(IndexWindow, TheChartIsPrinted)
{
    // The printable HTML carries the column headers, the rows and the status text.
    const QString html = w->ChartHtml();
    EXPECT_NE(html.indexOf("<th>Gain per 100 Rounds</th>"), -1);
    EXPECT_NE(html.indexOf("<td>Insurance</td>"), -1);
    EXPECT_NE(html.indexOf("Hi-Lo, 6 decks"), -1);
    // A PDF file gives output to check without a printer; over 1000 bytes shows content was
    // written.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = t.dir.Str() + "/chart.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf));
    w->PrintTo(printer);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(IndexWindow, WithoutThePrintModulePrintSaysSoAndTheWindowStays)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // An empty module folder leaves no print module to load; the folder is reset before any check
    // so later tests see the default.
    Modules::SetFolder(empty.path());
    t.fakes.dialogs.informed.clear();
    w->findChild<QPushButton*>("cmdPrint")->click();
    Modules::SetFolder(QString());
    ASSERT_EQ(t.fakes.dialogs.informed.size(), 1u);
    EXPECT_NE(t.fakes.dialogs.informed[0].find("Printing is not possible"), std::string::npos) << t.fakes.dialogs.informed[0];
    // The message names the missing module file, and the window keeps its rows.
    EXPECT_NE(t.fakes.dialogs.informed[0].find("print.so"), std::string::npos) << t.fakes.dialogs.informed[0];
    EXPECT_FALSE(w->Rows().empty());
}

TEST_F(IndexWindow, RecomputeRunsOffTheWindowsThreadAndCancelKeepsThePlays)
{
    // Recompute starts the keeper's work and swaps which of Recompute and Cancel is enabled.
    w->RecomputeButton()->click();
    EXPECT_TRUE(keeper.Busy());
    EXPECT_TRUE(w->CancelButton()->isEnabled());
    EXPECT_FALSE(w->RecomputeButton()->isEnabled());
    w->CancelButton()->click();
    // Up to 60 seconds for the cancelled work to stop; the plays in use and the chart are then
    // still the ones from the file.
    ASSERT_TRUE(RunUntil([&] { return !keeper.Busy(); }, 60000));
    EXPECT_EQ(w->Chart()->rowCount(), 4);  // the plays as they were
    EXPECT_EQ(IndexPlaysInUse(t.g)->Plays, Published().Plays);
    EXPECT_TRUE(w->RecomputeButton()->isEnabled());
    EXPECT_FALSE(w->CancelButton()->isEnabled());
}

TEST(IndexDrillWindow, DrillsHandsAtATrueCountAndAHintCostsTheFirstAnswer)
{
    QtCardLibrary cards;
    SequenceRandom rng({0.0f});
    std::vector<std::optional<int>> hinted;
    frmDrills w(cards, "basic.TVR",
                [](const std::array<cCard, 3>&, PlayerAction action) { return frmDrills::Verdict{action == PlayerAction::Stand, PlayerAction::Stand}; },
                rng, nullptr);
    w.HintFor = [&](const std::array<cCard, 3>&, std::optional<int> tc) { hinted.push_back(tc); };
    // The index drill style starts disabled; an empty list keeps it disabled and puts the given
    // reason in its tooltip.
    EXPECT_FALSE(w.StyleButton(DrillStyle::IndexPlays)->isEnabled());
    w.SetIndexHands({}, "Put a counting system into use to drill its index plays.");
    EXPECT_EQ(w.StyleButton(DrillStyle::IndexPlays)->toolTip(), "Put a counting system into use to drill its index plays.");
    // A list made by IndexDrillList enables the style.
    w.SetIndexHands(IndexDrillList(Published(), rng));
    ASSERT_TRUE(w.StyleButton(DrillStyle::IndexPlays)->isEnabled());
    w.StyleButton(DrillStyle::IndexPlays)->click();
    EXPECT_EQ(w.Session().Style(), DrillStyle::IndexPlays);
    w.DealButton()->click();
    ASSERT_TRUE(w.Session().Hand().Counted);
    const int tc = w.Session().Hand().TrueCount;
    // An index hand carries a true count, shown with a plus sign only when positive, e.g. 3 as
    // "+3" and -2 as "-2".
    EXPECT_EQ(w.TrueCountLabel()->text(), QStringLiteral("True count: ") + (tc > 0 ? QStringLiteral("+%1").arg(tc) : QString::number(tc)));
    // The hint passes the hand's true count to HintFor and costs the first answer, so one error is
    // counted and accuracy reads 0%.
    w.HintButton()->click();
    EXPECT_EQ(hinted, std::vector<std::optional<int>>{tc});
    EXPECT_EQ(w.Session().DrillErrors(), 1);
    EXPECT_EQ(w.AccuracyLabel()->text(), "0%");
}

TEST(IndexPlaysFromTheMenu, TheWindowAndTheHintAreInTheTrainingMenu)
{
    FakeTable fakes;
    GameState& g = fakes.game;
    QtCardLibrary cards;
    // The card library is wired into the game's ports before frmMain is built.
    g.ports.Cards = &cards;
    frmMain w(g, cards);
    ASSERT_NE(w.MenuItem("mnuIndexPlays"), nullptr);
    EXPECT_EQ(w.MenuItem("mnuIndexPlays")->text(), "&Index Plays...");
    QAction* hint = w.MenuItem("mnuHint");
    ASSERT_NE(hint, nullptr);
    // Hint is on F2. Without a basic strategy it speaks the selection prompt, and in training mode
    // with no hand it says no hand is waiting.
    EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::Key_F2));
    hint->trigger();
    EXPECT_EQ(fakes.agent.spoken, std::vector<std::string>{"Please Select a Basic Strategy."});
    g.Training.TrainingMode = true;
    hint->trigger();
    EXPECT_EQ(fakes.agent.spoken.back(), "There is no hand waiting for a play.");

    bool opened = false;
    // The single shot fires only from an event loop, so opened can be true after the trigger only
    // if the trigger runs one while the window is open; the window is found as a child of the main
    // window.
    QTimer::singleShot(0, [&] {
        auto* d = w.findChild<frmIndexPlays*>();
        ASSERT_NE(d, nullptr);
        opened = true;
        // With no counting system in use the status says so, the chart is empty, and reject closes
        // the window.
        EXPECT_NE(d->Status()->text().indexOf("No counting system is in use"), -1);
        EXPECT_EQ(d->Chart()->rowCount(), 0);
        d->reject();
    });
    w.MenuItem("mnuIndexPlays")->trigger();
    EXPECT_TRUE(opened);
}

}  // namespace
