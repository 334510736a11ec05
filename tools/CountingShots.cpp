#include "CountingShots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "ShotSupport.h"
#include "core/table/NullPorts.h"
#include "core/training/CountingSystem.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmMain.h"
#include "gui/training/frmCountingSystems.h"
#include "gui/training/IndexPlaysKeeper.h"
#include "gui/training/frmDrills.h"
#include "gui/training/frmFlashCards.h"
#include "gui/training/frmIndexPlays.h"
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTableWidget>
#include "core/shared/RandomSource.h"
#include "core/training/IndexCheck.h"

namespace {

std::string ReadySystem(const char* file)
{
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/counting/") + QString::fromLatin1(file)).toStdString();
}

// A table counting with Hi-Lo, quiet outside effects.
struct CountingScene : TableScene {
    CountingScene() : TableScene(false)
    {
        g.Counting.CountingSystem = ReadySystem("Hi-Lo.TVK");
        UseCountingSystem(g, ReadCountingFile(g.Counting.CountingSystem).Values);
    }
};

bool ShotCountingSystems(const QDir& dir)
{
    GameState g;
    g.Counting.CountingMode = true;
    g.Counting.CountingSystem = ReadySystem("Hi-Lo.TVK");
    frmCountingSystems dialog(g);
    dialog.show();
    return SaveWidget(dialog, dir, "counting-systems.png");
}

bool ShotTableCount(const QDir& dir)
{
    CountingScene s;
    s.g.Options.NumDecks = 2;
    s.w->show();
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 25);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    // Low cards out: the count climbs. Player 5, 4; dealer hole 10, up 6.
    s.Stack({"5", "4", "King", "6"});
    s.w->Table().NewHand();
    return SaveWidget(*s.w, dir, "table-count.png");
}

bool ShotTableNextRound(const QDir& dir)
{
    CountingScene s;
    s.g.Options.NumDecks = 2;
    s.w->show();
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 25);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    // Small cards leave the shoe: player 5, 4 and a 10; dealer 2 under a 6, then 3, 4, 5.
    s.Stack({"5", "4", "2", "6", "10", "3", "4", "5"});
    s.w->Table().NewHand();
    s.w->Table().Action(PlayerAction::Hit);
    s.w->Table().Stand();
    // The next round's edge is shown once worked out.
    QCoreApplication::processEvents();
    while (s.w->NextRoundPending()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return SaveWidget(*s.w, dir, "table-next-round.png");
}

bool ShotFlashCards(const QDir& dir)
{
    CountingScene s;
    s.g.Options.NumDecks = 2;
    FlashScore score;
    frmFlashCards flash(s.g, s.cards, score);
    flash.show();
    flash.Session().SetFlipCount(4);
    for (int i = 0; i < 9; ++i) flash.Flip();
    flash.cmdShowCount->click();
    return SaveWidget(flash, dir, "flash-cards.png");
}

bool ShotFlashCheck(const QDir& dir)
{
    CountingScene s;
    FlashScore score;
    frmFlashCards flash(s.g, s.cards, score);
    flash.show();
    flash.Session().SetFlipCount(3);
    flash.cboRunLength->setCurrentIndex(1);
    flash.chkAskTrue->setChecked(true);
    flash.ToggleCheck();
    for (int i = 0; i < 3; ++i) flash.Flip();
    flash.txtRunning->setText(QString::number(flash.Session().RunningCount()));
    flash.txtTrue->setText(QString::fromStdString(FlashCardSession::TenthsText(
        FlashCardSession::TrueCountTenths(flash.Session().RunningCount(), flash.Session().DecksLeft()))));
    flash.Answer();
    for (int i = 0; i < 3; ++i) flash.Flip();
    flash.txtRunning->setText(QStringLiteral("2"));
    return SaveWidget(flash, dir, "flash-check.png");
}

// The index plays of Hi-Lo for six decks, worked out as the window does (some seconds), with one
// index of the player's own.
bool ShotIndexPlays(const QDir& dir)
{
    CountingScene s;
    s.g.Options.NumDecks = 6;
    const QString folder = QDir::temp().filePath(QStringLiteral("tavshots-indices"));
    QDir(folder).removeRecursively();
    s.g.Files.AppFolder = folder.toStdString();
    IndexPlaysKeeper keeper(s.g);
    frmIndexPlays window(s.g, keeper);
    window.show();
    QElapsedTimer t;
    t.start();
    bool ok = SaveWidget(window, dir, "index-plays-working.png");
    while (keeper.Busy() && t.elapsed() < 120000) RunFor(50);
    RunFor(50);
    for (int r = 0; r < window.Chart()->rowCount(); ++r)
        if (window.Rows()[static_cast<std::size_t>(r)].Cell == "16v10") window.EditIndex(r, QStringLiteral("1"));
    RunFor(50);
    ok &= window.Chart()->rowCount() > 0;
    ok &= SaveWidget(window, dir, "index-plays.png");
    QDir(folder).removeRecursively();
    return ok;
}

// The index drill: a hand at a true count.
bool ShotIndexDrill(const QDir& dir)
{
    CountingScene s;
    exact::IndexPlays plays;
    plays.Plays = {[] {
        exact::IndexPlayEntry e;
        e.Play = *sim::ParseIndexPlay("16v10 S >= 0");
        return e;
    }()};
    ClockRandom rng;
    frmDrills drills(s.cards, "Six decks.TVR", [](const std::array<cCard, 3>&, PlayerAction) { return frmDrills::Verdict{true, {}}; }, rng, nullptr);
    drills.SetIndexHands(IndexDrillList(plays, rng));
    drills.StyleButton(DrillStyle::IndexPlays)->click();
    drills.show();
    drills.Deal();
    return SaveWidget(drills, dir, "index-drill.png");
}

} // namespace

std::vector<TableShot> CountingShots()
{
    return {
        {"counting-systems", "the counting systems dialog with Hi-Lo loaded", ShotCountingSystems},
        {"table-count", "the table counting with Hi-Lo after a deal", ShotTableCount},
        {"table-next-round", "the table counting, the next round's edge after small cards left", ShotTableNextRound},
        {"flash-cards", "the flash-card window mid-shoe with the counts shown", ShotFlashCards},
        {"flash-check", "the flash-card window asking for the count, with a score", ShotFlashCheck},
        {"index-plays", "the Index Plays window for Hi-Lo and six decks, working and done", ShotIndexPlays},
        {"index-drill", "the strategy drills with a hand at a true count", ShotIndexDrill},
    };
}
