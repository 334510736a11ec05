#include "DrillShots.h"
#include "ShotSupport.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

#include "core/shared/RandomSource.h"
#include "core/table/GameState.h"
#include "core/table/NullPorts.h"
#include "core/training/DrillCheck.h"
#include "core/training/StrategyFiles.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/training/frmBasicStrategy.h"
#include "gui/training/frmDrills.h"

namespace {

bool Save(const QImage& img, const QDir& dir, const char* file)
{
    return SaveShot(img, dir, QString::fromLatin1(file));
}

// A table state with the ready six-deck strategy and a silent assistant.
struct DrillTable {
    GameState g;
    NullDialogs dialogs;
    NullAssistant agent;
    NullPauses pauses;
    ClockRandom rng;
    QtCardLibrary cards;
    DrillTable()
    {
        g.ports.Dialog = &dialogs;
        g.ports.Agent = &agent;
        g.ports.Pause = &pauses;
        g.Training.TrainingMode = true;
        g.Training.BasicStrategy = QDir(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("strategies")))
            .filePath(QStringLiteral("4-8 decks, dealer stands on soft 17, double after split, late surrender.TVR")).toStdString();
        LoadStrategy(g, g.Training.BasicStrategy);
    }
    frmDrills::Checker Check()
    {
        return [this](const std::array<cCard, 3>& c, PlayerAction action) {
            frmDrills::Verdict v;
            v.Right = DrillCheckPlay(g, c, action, v.Expected);
            return v;
        };
    }
};

bool ShotMidDrill(const QDir& dir)
{
    DrillTable t;
    frmDrills w(t.cards, t.g.Training.BasicStrategy, t.Check(), t.rng, nullptr);
    w.StyleButton(DrillStyle::Random)->click();
    w.show();
    w.Deal();
    // A few answers, some wrong, so the matrix has figures off its diagonal.
    const char answers[] = {'S', 'H', 'H', 'S', 'D', 'S', 'P', 'H', 'S', 'H', 'S', 'D'};
    for (char a : answers) w.Answer(a);
    RunFor(50);
    return Save(w.grab().toImage(), dir, "drills.png");
}

// Right after a wrong answer and its advice, in "My weak spots" with its note:
// the matrix holds the miss and the accuracy its first figure.
bool ShotAfterAdvice(const QDir& dir)
{
    DrillTable t;
    frmDrills w(t.cards, t.g.Training.BasicStrategy, t.Check(), t.rng, nullptr);
    w.StyleButton(DrillStyle::WeakSpots)->click();
    w.show();
    w.Deal();
    const char answers[] = {'S', 'H', 'D', 'S', 'P', 'H'};
    for (char a : answers) {
        if (w.Session().DrillErrors() > 0 && w.Session().HandsPlayed() > 2) break;
        w.Answer(a);
    }
    RunFor(50);
    return Save(w.grab().toImage(), dir, "drills-after-advice.png");
}

bool ShotSummary(const QDir& dir)
{
    DrillTable t;
    frmDrills w(t.cards, t.g.Training.BasicStrategy, [](const std::array<cCard, 3>&, PlayerAction a) {
        return frmDrills::Verdict{a == PlayerAction::Stand, PlayerAction::Stand};
    }, t.rng, nullptr);
    w.show();
    bool ok = false;
    w.AskAtEnd = [&](const QString& summary, bool) {
        // The window's own captions, in the system's language.
        const auto tr = [](const char* text) { return QCoreApplication::translate("frmDrills", text); };
        QMessageBox box(QMessageBox::Information, tr("Strategy Drills"), summary, QMessageBox::NoButton, &w);
        box.addButton(tr("Start &Again"), QMessageBox::AcceptRole);
        box.addButton(tr("Drill &My Mistakes"), QMessageBox::AcceptRole);
        box.addButton(tr("&Close"), QMessageBox::RejectRole);
        box.show();
        RunFor(50);
        ok = Save(box.grab().toImage(), dir, "drills-summary.png");
        return 0;
    };
    w.Deal();
    for (int i = 0; i < 600 && !w.Session().Finished(); ++i) w.Answer(i % 37 == 0 ? 'H' : 'S');
    return ok;
}

} // namespace

std::vector<TableShot> DrillShots()
{
    return {
        {"drills", "the strategy drills mid-drill with the ready six-deck strategy", ShotMidDrill},
        {"drills-summary", "the summary at the end of the drill list", ShotSummary},
        {"drills-after-advice", "the drills right after a wrong answer's advice, in My weak spots with its note", ShotAfterAdvice},
    };
}
