#include "StrategyShots.h"
#include "ShotSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <cstdio>

#include "core/shell/theGameStartup.h"
#include "core/table/NullPorts.h"
#include "core/training/StrategyFiles.h"
#include "gui/assistant/AssistantWindow.h"
#include "gui/assistant/QtAssistant.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/common/QtPauses.h"
#include "gui/shell/frmMain.h"
#include "gui/training/frmBasicStrategy.h"

namespace {

const char* const kReady = "4-8 decks, dealer stands on soft 17, double after split, late surrender.TVR";

bool SaveImage(const QImage& img, const QDir& dir, const QString& file) { return SaveShot(img, dir, file); }

std::string ReadyFile()
{
    return QDir(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("strategies"))).filePath(QString::fromLatin1(kReady)).toStdString();
}

bool ShotEditor(const QDir& dir)
{
    GameState g;
    NullDialogs dialogs;
    g.ports.Dialog = &dialogs;
    g.Training.TrainingMode = true;
    g.Training.BasicStrategy = ReadyFile();
    frmBasicStrategy w(g);
    w.show();
    bool ok = true;
    const struct { StrategyTable view; const char* file; } views[] = {
        {StrategyTable::Hard, "strategy-hard.png"}, {StrategyTable::Soft, "strategy-soft.png"}, {StrategyTable::Pair, "strategy-pairs.png"}};
    for (const auto& v : views) {
        w.ShowView(v.view);
        RunFor(30);
        ok &= SaveImage(w.grab().toImage(), dir, QString::fromLatin1(v.file));
    }
    return ok;
}

// Catches the advice while the assistant speaks it, with the table behind.
class CapturePauses final : public Pauses {
public:
    CapturePauses(QtAssistant& genie, QWidget& table) : genie_(genie), table_(table) {}
    void Sleep(int ms) override
    {
        real_.Sleep(ms);
        if (!shot.isNull() || genie_.BalloonText().isEmpty()) return;
        QRect area = table_.frameGeometry();
        for (QWidget* w : {static_cast<QWidget*>(genie_.BalloonWindow()), static_cast<QWidget*>(genie_.CharacterWindow())})
            if (w && w->isVisible()) area |= w->geometry();
        area.adjust(-10, -10, 10, 10);
        shot = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&shot);
        QLinearGradient g(0, 0, 0, area.height());
        g.setColorAt(0, QColor(0x3b, 0x4a, 0x6b));
        g.setColorAt(1, QColor(0x5d, 0x6f, 0x8f));
        p.fillRect(QRect(QPoint(0, 0), area.size()), g);
        p.drawPixmap(table_.geometry().topLeft() - area.topLeft(), table_.grab());
        for (QWidget* w : {static_cast<QWidget*>(genie_.BalloonWindow()), static_cast<QWidget*>(genie_.CharacterWindow())})
            if (w && w->isVisible()) p.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    }
    QImage shot;

private:
    QtAssistant& genie_;
    QWidget& table_;
    QtPauses real_;
};

bool ShotAdvice(const QDir& dir)
{
    GameState g;
    QtCardLibrary cards;
    QtAssistant genie;
    QtPauses pauses;
    NullDialogs dialogs;
    g.ports.Cards = &cards;
    g.ports.Agent = &genie;
    g.ports.Pause = &pauses;
    g.ports.Dialog = &dialogs;
    g.Options.ShufflePointText = "0 Cards Remaining";
    g.Options.DealSpeed = "Fast";
    g.ApplyDealSpeed();
    g.AgentLoaded = true;
    frmMain w(g, cards);
    cards.InitializeDeck(w.Table().Felt());
    cards.SetCurrentBack(g.Options.DeckBack);
    w.move(300, 40);
    w.show();
    if (!genie.Load()) return false;
    genie.SetTimeScale(0.3);
    PlaceAssistant(g);

    if (LoadStrategy(g, ReadyFile())) return false;
    g.Training.TrainingMode = true;
    w.SetLabel(TableLabel::TrainingMode, "Basic");
    w.Table().NewGame();
    w.Table().AdjustBet(cTable::BetStep::Raise, 25);
    w.Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    int target = 1;
    for (const std::string n : {"10", "6", "9", "10"})
        for (int p = target; p <= g.OnTable.Deck->CardsRemaining(); ++p)
            if (g.OnTable.Deck->Item(p)->Name() == n) { g.OnTable.Deck->Move(p, target++); break; }
    w.Table().NewHand();
    QElapsedTimer t;
    t.start();
    while ((genie.Visible() || genie.Pending() > 0) && t.elapsed() < 20000)
        RunFor(10);

    CapturePauses capture(genie, w);
    g.ports.Pause = &capture;
    w.Table().Stand();  // 16 against a 10: the strategy surrenders
    g.ports.Pause = &pauses;
    return !capture.shot.isNull() && SaveImage(capture.shot, dir, QStringLiteral("strategy-advice.png"));
}

} // namespace

std::vector<TableShot> StrategyShots()
{
    return {
        {"strategy-editor", "the basic strategy editor in each view with a ready strategy", ShotEditor},
        {"strategy-advice", "the assistant's advice on a wrong stand at the table", ShotAdvice},
    };
}
