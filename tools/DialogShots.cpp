#include "DialogShots.h"
#include "ShotSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/table/NullPorts.h"
#include "gui/chips/frmBank.h"
#include "gui/chips/frmGambler.h"
#include "gui/settings/frmGameOptions.h"
#include "gui/settings/frmHouseRules.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmMain.h"

namespace {

bool Save(QWidget& w, const QDir& dir, const char* file)
{
    w.show();
    RunFor(30);
    return SaveShot(w.grab().toImage(), dir, QString::fromLatin1(file));
}

void Write(const QTemporaryDir& folder, const char* name, const char* text)
{
    std::ofstream(folder.filePath(QString::fromLatin1(name)).toStdString(), std::ios::binary) << text;
}

// A table on a folder of its own with a few gamblers and settings.
struct Scene {
    QTemporaryDir folder;
    GameState g;
    QtCardLibrary cards;
    NullAssistant agent;
    std::unique_ptr<frmMain> w;
    Scene()
    {
        g.Files.AppFolder = folder.path().toStdString();
        g.ports.Cards = &cards;
        g.ports.Agent = &agent;
        Write(folder, "TVL.DAT",
              "[Options]\nNumDecks=6\nDealSpeed=Normal\nTableMin=10\nTableMax=1000\nDeckBack=3\n"
              "[House Rules]\nSplitBase=2\nNumSplits=3\nDoubleDown=1\nDealerPeeks=1\nSurrender=2\n"
              "DoubleDownAfterSplit=1\nHitSoft17=1\nDrawToSplitAce=0\n"
              "[Gamblers]\nAnn Lee=Ann Lee\nBob=Bob\nSammy Jr=Sammy Jr\n");
        Write(folder, "Ann Lee.GAM",
              "[Gambler]\nName=Ann Lee\nCurrentBalance=1262.5\nCurrentStake=200\nBalanceHigh=1480\nBalanceLow=790\n"
              "Hands=214\nWins=98\nLosses=101\nPushes=15\nBlackJacks=11\nSurrenders=4\n");
        BindSettings(g);
        w = std::make_unique<frmMain>(g, cards);
    }
};

} // namespace

bool ShotGameOptions(const QDir& dir)
{
    Scene s;
    frmGameOptions d(s.g, s.cards, s.w.get());
    return Save(d, dir, "game-options.png");
}

bool ShotHouseRules(const QDir& dir)
{
    Scene s;
    s.g.Round.HandInPlay = true;  // the note under the buttons shows
    frmHouseRules d(s.g, s.w.get());
    // The house edge and what each rule is worth are shown once worked out.
    while (d.EdgePending() || d.WorthsPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return Save(d, dir, "house-rules.png");
}

bool ShotBank(const QDir& dir)
{
    Scene s;
    frmBank d(s.g, s.w->Table(), s.w.get());
    d.lstNames->setCurrentRow(0);
    return Save(d, dir, "bank.png");
}

bool ShotGambler(const QDir& dir)
{
    Scene s;
    frmGambler d(s.g, 2, {}, {}, {}, s.w.get());
    d.txtName->setText(QStringLiteral("Carla Diaz"));
    d.txtStake->setText(QStringLiteral("250"));
    return Save(d, dir, "gambler.png");
}
