/*
 * Drives the basic-strategy editor through a shared Editor fixture that points the game's app
 * folder at a temporary folder, builds the window over that GameState and shows it, then clicks
 * cells and buttons and reads back both the GameState tables and the painted pixels. Cells run 1
 * to 100, ten to a row, so cell = (row - 1) * 10 + column; rows follow the captions shown and
 * column 1 is a dealer 2, which makes cell 19 hard 16 against a ten and cell 53 hard 12 against a
 * 4. Generation runs on the global thread pool, so tests wait on Generating() through the event
 * loop. Menu tests open the window modally from frmMain and act inside it from a zero-delay timer,
 * because trigger() returns only once the dialog closes. The last test plays a hand at the table
 * to see training refuse a wrong hit.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "../common/GuiSupport.h"
#include "core/settings/CIniManager.h"
#include "core/table/SettingsLoad.h"
#include "core/table/TableRules.h"
#include "core/training/StrategyFiles.h"
#include "core/training/exact/ExactEngine.h"
#include "gui/cards/CardSurface.h"
#include "gui/assistant/QtAssistant.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/common/QtPauses.h"
#include "gui/shell/frmMain.h"
#include "gui/table/ActionControls.h"
#include "gui/training/frmBasicStrategy.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

struct Editor {
    TempFolder dir;
    FakeTable fakes;
    GameState& g = fakes.game;
    std::unique_ptr<frmBasicStrategy> w;

    // The optional hook changes the GameState before the window is built, for settings the window
    // reads as it opens, such as rules or a strategy in use; AppFolder is set first so that files
    // land in the temporary folder.
    Editor(const std::function<void(GameState&)>& before = nullptr)
    {
        g.Files.AppFolder = dir.Str();
        if (before) before(g);
        w = std::make_unique<frmBasicStrategy>(g);
        w->show();
    }
    void click(int cell, Qt::MouseButton b = Qt::LeftButton)
    {
        // Clicks the centre of the cell's rectangle in grid coordinates; CellRect is static, so
        // the layout is the same for every window.
        QTest::mouseClick(w->Grid(), b, {}, StrategyGridWidget::CellRect(cell).center());
    }
    // Finds a button by object name and returns null when none has that name, which the first test
    // checks for each expected button.
    QPushButton* button(const char* name) { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Lets the window take the tables worked out in the background.
    bool generated() { return RunUntil([&] { return !w->Generating(); }, 120000); }
    QImage grid() { return w->Grid()->grab().toImage(); }
    // The cell's ground, just inside its border.
    QColor ground(int cell)
    {
        const QRect r = StrategyGridWidget::CellRect(cell);
        // grab() yields an image in device pixels, so the logical point is scaled by the device
        // pixel ratio; the offset of 2 keeps the sample off the border line.
        return grid().pixelColor(QPoint(r.left() + 2, r.top() + 2) * w->Grid()->devicePixelRatioF());
    }
    // Whether the code is drawn in this colour somewhere inside the cell.
    bool hasText(int cell, const QColor& c)
    {
        const QImage img = grid();
        const qreal dpr = w->Grid()->devicePixelRatioF();
        // Shrinking the rectangle by 3 on each side leaves the border out, so only the letters and
        // the ground are scanned; one matching pixel is enough.
        const QRect r = StrategyGridWidget::CellRect(cell).adjusted(3, 3, -3, -3);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(QPoint(x, y) * dpr) == c) return true;
        return false;
    }
    QStringList rowCaptions()
    {
        QStringList l;
        // Captions 1 to 10 run top to bottom, the order the expected lists are written in.
        for (int r = 1; r <= 10; ++r) l << w->RowCaption(r)->text();
        return l;
    }
};

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0);

TEST(BasicStrategyEditor, OpensOnTheHardView)
{
    Editor e;
    EXPECT_EQ(e.w->windowTitle(), "Basic Strategy");
    EXPECT_EQ(e.w->NameLabel()->text(), "Name: User Defined");
    EXPECT_EQ(e.w->TitleLabel()->text(), "Hard Totals");
    EXPECT_EQ(e.rowCaptions(), (QStringList{"17", "16", "15", "14", "13", "12", "11", "10", "9", "8"}));
    for (const char* b : {"cmdHard", "cmdSoft", "cmdPairs", "cmdLoad", "cmdSave", "cmdUse", "cmdStopUsing", "cmdCancel"})
        EXPECT_NE(e.button(b), nullptr) << b;
    EXPECT_EQ(e.button("cmdStopUsing")->text(), "S&top Using");
    // Cells 20 x 20 every 19 pixels; the "7" column after the double line.
    EXPECT_EQ(StrategyGridWidget::CellRect(2).left() - StrategyGridWidget::CellRect(1).left(), 19);
    EXPECT_EQ(StrategyGridWidget::CellRect(11).top() - StrategyGridWidget::CellRect(1).top(), 19);
    EXPECT_EQ(StrategyGridWidget::CellRect(1).size(), QSize(20, 20));
    EXPECT_GT(StrategyGridWidget::CellRect(6).left() - StrategyGridWidget::CellRect(5).left(), 19);
    // Every empty cell shows a red "S" in white.
    EXPECT_EQ(e.ground(37), QColor(255, 0, 0));
    EXPECT_TRUE(e.hasText(37, kWhite));
    EXPECT_TRUE(e.g.Training.HardStrategy[37].Empty());
}

TEST(BasicStrategyEditor, GenerateFillsTheTablesForTheTablesHouseRules)
{
    // Six decks, dealer stands on soft 17, double after splitting, late surrender.
    Editor e([](GameState& g) {
        g.Options.NumDecks = 6;
        g.Rules.NumSplits = 4;
        g.Rules.DealerPeeks = 2;
        g.Rules.Surrender = 2;
        g.Rules.DoubleDownAfterSplit = 1;
        g.Rules.DoubleDownSoft = 1;
    });
    // Set before Generate so the test can see the old value hold while the work runs, and be
    // replaced only when the result arrives.
    e.g.Training.HardStrategy[19] = StrategyCode::Stand;
    ASSERT_NE(e.button("cmdGenerate"), nullptr);
    EXPECT_EQ(e.button("cmdGenerate")->text(), "&Generate");
    QTest::mouseClick(e.button("cmdGenerate"), Qt::LeftButton);
    // Worked out off the window's thread: the tables come in through the event loop.
    EXPECT_TRUE(e.w->Generating());
    EXPECT_EQ(e.w->NameLabel()->text(), "Name: User Defined");
    EXPECT_EQ(e.g.Training.HardStrategy[19], StrategyCode::Stand);
    ASSERT_TRUE(e.generated());
    // The name changes only once the result is applied, not when the work starts.
    EXPECT_EQ(e.w->NameLabel()->text(), "Name: Generated for the house rules");
    // Hard 16 against a ten: surrender, else stand (a 16 that may not surrender has three or more
    // cards, or was split, and stands against a ten).
    EXPECT_EQ(e.g.Training.HardStrategy[19], StrategyCode::SurrenderStand);
    EXPECT_EQ(e.w->Editor().CellText(19), "Rs");
    // The expected tables come straight from the engine for the same rules and deck count; table
    // cells count from 1 and the engine's arrays from 0, hence cell - 1.
    const exact::ExactResult want = exact::ComputeExact(HouseRulesOf(e.g.Rules, e.g.Options.NumDecks));
    for (std::size_t cell = 1; cell <= 100; ++cell) {
        EXPECT_EQ(e.g.Training.HardStrategy[cell], want.Hard[cell - 1]) << "hard " << cell;
        EXPECT_EQ(e.g.Training.SoftStrategy[cell], want.Soft[cell - 1]) << "soft " << cell;
        EXPECT_EQ(e.g.Training.PairStrategy[cell], want.Pairs[cell - 1]) << "pairs " << cell;
    }
    // The generated tables edit like any other: a click changes the table in use at once.
    e.click(19);
    EXPECT_NE(e.g.Training.HardStrategy[19], StrategyCode::SurrenderStand);

    // Other rules, other tables: hitting soft 17 makes soft 18 against a 2 a double (else stand).
    e.g.Rules.HitSoft17 = 1;
    QTest::mouseClick(e.button("cmdGenerate"), Qt::LeftButton);
    ASSERT_TRUE(e.generated());
    // Cell 41 is row 5 of the soft view (A7, soft 18) in column 1, a dealer 2.
    EXPECT_EQ(e.g.Training.SoftStrategy[41], StrategyCode::DoubleStand);
}

TEST(BasicStrategyEditor, WhileGeneratingTheWindowAnswersAndOnlyCancelAndTheViewsAct)
{
    Editor e([](GameState& g) { g.Options.NumDecks = 6; });
    e.g.Training.HardStrategy[19] = StrategyCode::Stand;
    QTest::mouseClick(e.button("cmdGenerate"), Qt::LeftButton);
    ASSERT_TRUE(e.w->Generating());
    // The busy cursor and the disabled buttons below hold only while Generating() is true.
    EXPECT_EQ(e.w->cursor().shape(), Qt::BusyCursor);
    // Nothing that reads or changes the tables about to be replaced.
    for (const char* b : {"cmdLoad", "cmdSave", "cmdGenerate", "cmdUse", "cmdStopUsing"})
        EXPECT_FALSE(e.button(b)->isEnabled()) << b;
    // A click on the grid is ignored while generating: the Stand set above stays.
    e.click(19);
    EXPECT_EQ(e.g.Training.HardStrategy[19], StrategyCode::Stand);
    // The views switch and Cancel stays at hand.
    EXPECT_TRUE(e.button("cmdCancel")->isEnabled());
    QTest::mouseClick(e.button("cmdSoft"), Qt::LeftButton);
    EXPECT_EQ(e.w->TitleLabel()->text(), "Soft Totals");

    ASSERT_TRUE(e.generated());
    EXPECT_NE(e.w->cursor().shape(), Qt::BusyCursor);
    for (const char* b : {"cmdLoad", "cmdSave", "cmdGenerate", "cmdUse", "cmdStopUsing"})
        EXPECT_TRUE(e.button(b)->isEnabled()) << b;
    EXPECT_EQ(e.w->TitleLabel()->text(), "Soft Totals");
    // After generation the soft view is live again: whatever cell 19 now holds, a click changes
    // it.
    const StrategyCell before = e.g.Training.SoftStrategy[19];
    e.click(19);
    EXPECT_NE(e.g.Training.SoftStrategy[19], before);
}

TEST(BasicStrategyEditor, CancelWhileGeneratingLeavesTheTablesAsTheyWere)
{
    Editor e([](GameState& g) { g.Options.NumDecks = 6; });
    e.g.Training.HardStrategy[19] = StrategyCode::Stand;
    QTest::mouseClick(e.button("cmdGenerate"), Qt::LeftButton);
    ASSERT_TRUE(e.w->Generating());
    QTest::mouseClick(e.button("cmdCancel"), Qt::LeftButton);
    // The window is destroyed straight after Cancel, before the background work ends, so any
    // result it posts has no window to land in.
    e.w.reset();
    // The computation ends on its own; its tables go nowhere.
    QThreadPool::globalInstance()->waitForDone();
    // Drain runs the posted events, so a result that was still applied would show in the checks
    // below.
    Drain();
    EXPECT_EQ(e.g.Training.HardStrategy[19], StrategyCode::Stand);
    // Cell 41 was never set, so its staying empty shows that no generated soft table arrived.
    EXPECT_TRUE(e.g.Training.SoftStrategy[41].Empty());
}

TEST(BasicStrategyEditor, ClicksCycleWithTheirColours)
{
    Editor e;
    // A left click on an empty cell goes to Hit, the first step of the forward cycle.
    e.click(1);
    EXPECT_EQ(e.g.Training.HardStrategy[1], StrategyCode::Hit);
    EXPECT_EQ(e.ground(1), QColor(0, 192, 0));
    EXPECT_TRUE(e.hasText(1, kWhite));

    // A right click steps backward: from empty to Rs, then to Rh, then (with the middle button) to
    // Ps.
    e.click(2, Qt::RightButton);
    EXPECT_EQ(e.g.Training.HardStrategy[2], StrategyCode::SurrenderStand);
    EXPECT_EQ(e.ground(2), QColor(255, 128, 255));
    EXPECT_TRUE(e.hasText(2, kBlack));
    e.click(2, Qt::RightButton);
    EXPECT_EQ(e.g.Training.HardStrategy[2], StrategyCode::SurrenderHit);
    EXPECT_EQ(e.ground(2), QColor(255, 192, 255));
    e.click(2, Qt::MiddleButton);  // any other button steps back too
    EXPECT_EQ(e.g.Training.HardStrategy[2], StrategyCode::SplitStand);

    // The forward cycle from an empty cell: eight left clicks pass through every code and end on
    // S, the code an empty cell is drawn as, each with its ground and letter colour.
    struct Step { const char* code; QColor ground; QColor text; } cycle[] = {
        {"H", {0, 192, 0}, kWhite},      {"Ds", {0, 0, 128}, kWhite},     {"Dh", {0, 0, 255}, kWhite},
        {"Ph", {255, 255, 0}, kBlack},   {"Ps", {192, 192, 0}, kBlack},   {"Rh", {255, 192, 255}, kBlack},
        {"Rs", {255, 128, 255}, kBlack}, {"S", {255, 0, 0}, kWhite},
    };
    for (const auto& s : cycle) {
        e.click(100);
        EXPECT_EQ(e.g.Training.HardStrategy[100].Text(), s.code);
        EXPECT_EQ(e.ground(100), s.ground) << s.code;
        EXPECT_TRUE(e.hasText(100, s.text)) << s.code;
    }
}

TEST(BasicStrategyEditor, ViewsShowTheirOwnTables)
{
    // Pair cell 18 starts at Ps and soft cell 18 at Dh, so each view shows its own ground for the
    // same cell number.
    Editor e([](GameState& g) { g.Training.PairStrategy[18] = StrategyCode::SplitStand; g.Training.SoftStrategy[18] = StrategyCode::DoubleHit; });
    QTest::mouseClick(e.button("cmdPairs"), Qt::LeftButton);
    EXPECT_EQ(e.w->TitleLabel()->text(), "Pairs");
    EXPECT_EQ(e.rowCaptions(), (QStringList{"AA", "TT", "99", "88", "77", "66", "55", "44", "33", "22"}));
    EXPECT_EQ(e.ground(18), QColor(192, 192, 0));
    e.click(18);
    // Ps moves on to Rh, the next code in the forward cycle, and only the pairs table changes.
    EXPECT_EQ(e.g.Training.PairStrategy[18], StrategyCode::SurrenderHit);
    EXPECT_TRUE(e.g.Training.HardStrategy[18].Empty());

    QTest::mouseClick(e.button("cmdHard"), Qt::LeftButton);
    EXPECT_EQ(e.w->TitleLabel()->text(), "Hard Totals");
    EXPECT_EQ(e.ground(18), QColor(255, 0, 0));

    QTest::mouseClick(e.button("cmdSoft"), Qt::LeftButton);
    EXPECT_EQ(e.w->TitleLabel()->text(), "Soft Totals");
    EXPECT_EQ(e.rowCaptions(), (QStringList{"AA", "AT", "A9", "A8", "A7", "A6", "A5", "A4", "A3", "A2"}));
    EXPECT_EQ(e.ground(18), QColor(0, 0, 255));
}

TEST(BasicStrategyEditor, ButtonsLoadSaveUseAndStop)
{
    Editor e;
    // The file gives hard cell 1 Ds and soft cell 1 Ph and has no pairs section, so the load
    // reports missing cells.
    const std::string file = e.dir.Write("mine.TVR", "[Hard]\n1=Ds\n[Soft]\n1=Ph\n");
    // Switching to the soft view first shows that a load returns to the hard view.
    QTest::mouseClick(e.button("cmdSoft"), Qt::LeftButton);
    e.w->AskOpenPath = [&] { return QString::fromStdString(file); };
    QTest::mouseClick(e.button("cmdLoad"), Qt::LeftButton);
    EXPECT_EQ(e.w->NameLabel()->text(), "Name: mine.TVR");
    EXPECT_EQ(e.w->TitleLabel()->text(), "Hard Totals");
    EXPECT_EQ(e.ground(1), QColor(0, 0, 128));
    EXPECT_EQ(e.g.Training.SoftStrategy[1], StrategyCode::SplitHit);
    // The cells the file leaves out are named, and shown marked.
    ASSERT_EQ(e.fakes.dialogs.informed.size(), 1u);
    EXPECT_NE(e.fakes.dialogs.informed[0].find("[Pairs]: the whole section is missing"), std::string::npos);
    // Hard cell 2 is not in the file, so it is drawn with the grey ground used for a missing cell.
    EXPECT_EQ(e.ground(2), QColor(192, 192, 192));
    e.fakes.dialogs.informed.clear();

    // The click turns the missing cell into H, the value read back from the saved file below.
    e.click(2);
    // A path given without an extension is saved with .TVR added, as the name label and the file
    // read back show.
    e.w->AskSavePath = [&] { return QString::fromStdString(e.dir.File("copy")); };
    QTest::mouseClick(e.button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(e.w->NameLabel()->text(), "Name: copy.TVR");
    EXPECT_EQ(CIniManager(e.dir.File("copy.TVR")).GetSetting("Hard", "2"), "H");

    // A save that fails is told, and the name stays.
    e.w->AskSavePath = [&] { return QString::fromStdString(e.dir.File("no folder/x.TVR")); };
    QTest::mouseClick(e.button("cmdSave"), Qt::LeftButton);
    ASSERT_EQ(e.fakes.dialogs.informed.size(), 1u);
    EXPECT_EQ(e.fakes.dialogs.informed[0].rfind("The basic strategy could not be saved", 0), 0u);
    EXPECT_EQ(e.w->NameLabel()->text(), "Name: copy.TVR");

    // Use hides the window, turns training on, shows it on the table label and records the saved
    // file in TVL.DAT in the app folder.
    QTest::mouseClick(e.button("cmdUse"), Qt::LeftButton);
    EXPECT_FALSE(e.w->isVisible());
    EXPECT_TRUE(e.g.Training.TrainingMode);
    EXPECT_EQ(e.fakes.view.labels[TableLabel::TrainingMode], "Basic");
    EXPECT_EQ(CIniManager(e.dir.File("TVL.DAT")).GetSetting("Options", "BasicStrategy"), e.dir.File("copy.TVR"));

    // Opened again while in use: the file is read again, edits give way.
    e.g.Training.HardStrategy[2] = StrategyCode::SurrenderStand;
    Editor again([&](GameState& g) {
        g.Training.TrainingMode = true;
        g.Training.BasicStrategy = e.dir.File("copy.TVR");
    });
    EXPECT_EQ(again.g.Training.HardStrategy[2], StrategyCode::Hit);
    EXPECT_EQ(again.w->NameLabel()->text(), "Name: copy.TVR");
    QTest::mouseClick(again.button("cmdStopUsing"), Qt::LeftButton);
    EXPECT_FALSE(again.w->isVisible());
    EXPECT_FALSE(again.g.Training.TrainingMode);
    EXPECT_EQ(again.fakes.view.labels[TableLabel::TrainingMode], "OFF");

    // Cancel keeps the edits.
    Editor third;
    third.click(5);
    QTest::mouseClick(third.button("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(third.w->isVisible());
    EXPECT_EQ(third.g.Training.HardStrategy[5], StrategyCode::Hit);
}

TEST(BasicStrategyEditor, LoadAndSaveStartInTheFolderLastUsed)
{
    Editor e;
    // Two folders: a ready-strategies folder under ReadyFolder, and one of the player's own.
    QDir(QString::fromStdString(e.dir.Str())).mkpath("ready/strategies");
    QDir(QString::fromStdString(e.dir.Str())).mkpath("mine");
    e.g.Files.ReadyFolder = e.dir.File("ready");
    const QString ready = QString::fromStdString(e.dir.File("ready/strategies"));
    const QString app = QString::fromStdString(e.dir.Str());
    const QString mine = QString::fromStdString(e.dir.File("mine"));
    // Compares canonical paths, so a trailing slash or '..' does not make equal folders differ.
    auto same = [](const QString& a, const QString& b) { return QDir(a).canonicalPath() == QDir(b).canonicalPath(); };
    // Nothing used yet: Load in the ready strategies, Save in the player's folder.
    EXPECT_TRUE(same(e.w->StartFolder(false), ready)) << e.w->StartFolder(false).toStdString();
    EXPECT_TRUE(same(e.w->StartFolder(true), app)) << e.w->StartFolder(true).toStdString();

    // Saved into a folder of the player's: Load looks there next, in this window and the next one.
    e.w->AskSavePath = [&] { return mine + "/Mine.TVR"; };
    QTest::mouseClick(e.button("cmdSave"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(mine + "/Mine.TVR"));
    EXPECT_TRUE(same(e.w->StartFolder(false), mine));
    EXPECT_TRUE(same(e.w->StartFolder(true), mine));
    // A second window over the same game starts where the first left off, so the folder is kept in
    // the game state (LastStrategyFolder) and not in the window.
    frmBasicStrategy next(e.g);
    EXPECT_TRUE(same(next.StartFolder(false), mine));

    // A save that fails moves nothing.
    e.w->AskSavePath = [&] { return QString::fromStdString(e.dir.File("no folder/x.TVR")); };
    QTest::mouseClick(e.button("cmdSave"), Qt::LeftButton);
    EXPECT_TRUE(same(e.w->StartFolder(false), mine));

    // A ready strategy loaded: both start among the ready ones.
    const std::string readyFile = e.dir.Write("ready/strategies/Six.TVR", "[Hard]\n1=H\n");
    e.w->AskOpenPath = [&] { return QString::fromStdString(readyFile); };
    QTest::mouseClick(e.button("cmdLoad"), Qt::LeftButton);
    // Loading from the ready folder makes Save start there too.
    EXPECT_TRUE(same(e.w->StartFolder(true), ready));

    // A folder gone since falls back to the first choices.
    e.g.Files.LastStrategyFolder = e.dir.File("gone");
    EXPECT_TRUE(same(e.w->StartFolder(false), ready));
    EXPECT_TRUE(same(e.w->StartFolder(true), app));
}

TEST(BasicStrategyEditor, TheColumnCaptionIsSpelledRight)
{
    Editor e;
    QStringList texts;
    // Gathers every label's text in the window so the caption is found wherever it sits.
    for (auto* l : e.w->findChildren<QLabel*>()) texts << l->text();
    EXPECT_TRUE(texts.contains("Dealer's Up Card")) << texts.join('|').toStdString();
}

TEST(BasicStrategyEditor, OpensFromTheMenu)
{
    FakeTable fakes;
    QtCardLibrary cards;
    // The card library is attached to the game before frmMain is built.
    fakes.game.ports.Cards = &cards;
    frmMain w(fakes.game, cards);
    QAction* item = w.MenuItem("mnuBasicStrategies");
    ASSERT_TRUE(item->isEnabled());
    // trigger() runs the dialog modally and returns only when it closes, so the checks run from a
    // zero-delay timer inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* dlg = w.findChild<frmBasicStrategy*>();
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->isModal());
        dlg->findChild<QPushButton*>("cmdCancel")->click();
    });
    item->trigger();
    // After Cancel the dialog is no longer a child of the main window: it is gone once closed.
    EXPECT_EQ(w.findChild<frmBasicStrategy*>(), nullptr);
}

// A fresh start with training off: the window from the menu opens on the
// strategy generated for the house rules in force, and its name says so.
// Hard 12 against a 4 stands in every published chart; six decks, dealer
// standing on soft 17 and peeking under a ten, without surrender: hard 16
// against a 10 hits.
TEST(BasicStrategyEditor, FromTheMenuAFreshStartWithoutTrainingShowsTheGeneratedStrategy)
{
    // A null hard16v10 means that case does not check cell 19.
    struct Case { const char* name; std::string settings; const char* hard16v10; } cases[] = {
        {"no settings file", "", nullptr},
        {"six decks, no surrender", "[Options]\r\nNumDecks=6\r\n[House Rules]\r\nDealerPeeks=2\r\nSurrender=1\r\n", "H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        // The empty case writes no TVL.DAT, so LoadSettings starts with no settings file at all.
        if (!c.settings.empty()) dir.Write("TVL.DAT", c.settings);
        FakeTable fakes;
        QtCardLibrary cards;
        fakes.game.ports.Cards = &cards;
        fakes.game.Files.AppFolder = dir.Str();
        LoadSettings(fakes.game);
        ASSERT_FALSE(fakes.game.Training.TrainingMode);
        frmMain w(fakes.game, cards);
        std::string name, hard16v10, hard12v4;
        // Values are copied out inside the dialog's loop because the dialog is gone once trigger()
        // returns.
        QTimer::singleShot(0, [&] {
            auto* dlg = w.findChild<frmBasicStrategy*>();
            ASSERT_NE(dlg, nullptr);
            name = dlg->NameLabel()->text().toStdString();
            hard16v10 = dlg->Editor().CellText(19);
            hard12v4 = dlg->Editor().CellText(53);
            dlg->findChild<QPushButton*>("cmdCancel")->click();
        });
        w.MenuItem("mnuBasicStrategies")->trigger();
        EXPECT_EQ(name, "Name: Generated for the house rules");
        EXPECT_EQ(hard12v4, "S");
        if (c.hard16v10) EXPECT_EQ(hard16v10, c.hard16v10);
        // Exactly what start-up stands in when training is on and no file is named.
        GameState standIn;
        standIn.Options = fakes.game.Options;
        standIn.Rules = fakes.game.Rules;
        FillWithExactStrategy(standIn);
        for (std::size_t cell = 1; cell <= 100; ++cell) {
            EXPECT_EQ(fakes.game.Training.HardStrategy[cell], standIn.Training.HardStrategy[cell]) << "hard " << cell;
            EXPECT_EQ(fakes.game.Training.SoftStrategy[cell], standIn.Training.SoftStrategy[cell]) << "soft " << cell;
            EXPECT_EQ(fakes.game.Training.PairStrategy[cell], standIn.Training.PairStrategy[cell]) << "pairs " << cell;
        }
    }
}

TEST(BasicStrategyAtTheTable, AWrongHitIsRefusedWithSpokenAdvice)
{
    FakeTable fakes;
    GameState& g = fakes.game;
    QtCardLibrary cards;
    QtPauses pauses;
    QtAssistant genie;
    // Speeds up the assistant's timings so that its show, gesture, speech and hide finish quickly
    // in the test.
    genie.SetTimeScale(0.02);
    ASSERT_TRUE(genie.Load());
    g.ports.Cards = &cards;
    g.ports.Pause = &pauses;
    g.ports.Agent = &genie;
    g.Options.ShufflePointText = "0 Cards Remaining";
    g.Options.DealSpeed = "Fast";
    g.ApplyDealSpeed();
    g.AgentLoaded = true;
    frmMain w(g, cards);
    cards.InitializeDeck(w.Table().Felt());
    w.show();
    genie.MoveTo(10, 10);

    // Training is turned on directly, with only cell 5 set: row 1 of the hard view in column 5,
    // the cell the advice below ties to hard 18 against a 6.
    g.Training.TrainingMode = true;
    g.Training.HardStrategy[5] = StrategyCode::Stand;  // hard 17 to 21 against a 6
    w.MenuItem("mnuNewGame")->trigger();
    g.Money.CurrentBet = 10_cur;
    QTest::mouseClick(w.Felt(), Qt::LeftButton, {}, QPoint(230, 230));
    // The shoe is stacked after the bet is placed and before the deal click, so the deal draws
    // these cards and the player holds hard 18 against a 6, as the advice says.
    StackShoe(*g.OnTable.Deck, {"10", "8", "9", "6"});
    QTest::mouseClick(w.Felt(), Qt::LeftButton, {}, QPoint(400, 250));
    ASSERT_TRUE(g.Round.HandInPlay);
    // The greeting of the new game is over first.
    ASSERT_TRUE(RunUntil([&] { return genie.Pending() == 0 && !genie.Visible(); }));

    std::vector<QString> done;
    // Each assistant action is recorded in order, to check the exact sequence Show, GestureAt,
    // Speak, Hide.
    QObject::connect(&genie, &QtAssistant::performed, [&](const QString& what) { done.push_back(what); });
    QString balloon;
    // The balloon text is gone once the assistant hides, so a 1 ms timer samples it while the
    // advice is up and keeps the first non-empty text.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] { if (balloon.isEmpty()) balloon = genie.BalloonText(); });
    look.start(1);

    QTest::mouseClick(w.ActionLabel(1), Qt::LeftButton);  // Hit
    look.stop();
    const QString advice = "You must stand on a Hard 18 with a 6 showing. Always Stand on a Hard 17 to 21.";
    EXPECT_EQ(g.OnTable.PlayerHands->Item(1)->Count(), 2);  // refused
    EXPECT_TRUE(g.Round.HandInPlay);
    EXPECT_FALSE(genie.Visible());  // the table waited for the advice to end
    ASSERT_EQ(done.size(), 4u) << done.front().toStdString() << " / " << done.back().toStdString();
    EXPECT_EQ(done[0], "Show");
    EXPECT_TRUE(done[1].startsWith("GestureAt "));
    // Then what hitting 18 costs.
    EXPECT_TRUE(done[2].startsWith("Speak " + advice + "\r\nThat play costs you about ")) << done[2].toStdString();
    EXPECT_TRUE(done[2].endsWith(" % of your bet.")) << done[2].toStdString();
    EXPECT_EQ(done[3], "Hide");
    EXPECT_TRUE(balloon.startsWith(advice)) << balloon.toStdString();

    // A right answer needs no advice, so no new assistant actions are recorded and the hand ends.
    QTest::mouseClick(w.ActionLabel(2), Qt::LeftButton);  // Stand is right
    EXPECT_FALSE(g.Round.HandInPlay);
    EXPECT_EQ(done.size(), 4u);
}

} // namespace
