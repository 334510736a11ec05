#include "TableShots.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <cstdio>

#include "core/cards/cDeck.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/QtCardLibrary.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmSplash.h"
#include "gui/shell/frmMain.h"
#include "core/shell/theGameStartup.h"
#include "core/table/NullPorts.h"

namespace {

class YesDialogs final : public Dialogs {
public:
    bool AskYesNo(const std::string&, const std::string&) override { return yes; }
    void Inform(const std::string&, const std::string&) override {}
    void Critical(const std::string&, const std::string&) override {}
    bool yes = false;
};

bool SaveWidget(QWidget& w, const QDir& dir, const char* file)
{
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    const QString path = dir.filePath(QString::fromLatin1(file));
    const bool ok = w.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// A table with real drawing and quiet outside effects.
struct Scene {
    GameState g;
    QtCardLibrary cards;
    YesDialogs dialogs;
    NullAssistant agent;
    std::unique_ptr<frmMain> w;

    Scene()
    {
        g.ports.Cards = &cards;
        g.ports.Dialog = &dialogs;
        g.ports.Agent = &agent;
        g.ShufflePointText = "0 Cards Remaining";
        g.AgentLoaded = true;
        w = std::make_unique<frmMain>(g, cards);
        cards.InitializeDeck(w->Table().Felt());
        cards.SetCurrentBack(g.DeckBack);
        w->show();
    }
    void Stack(const std::vector<std::string>& names)
    {
        int target = 1;
        for (const auto& n : names)
            for (int p = target; p <= g.Deck->CardsRemaining(); ++p)
                if (g.Deck->Item(p)->Name() == n) { g.Deck->Move(p, target++); break; }
    }
    bool Save(const QDir& dir, const char* file) { return SaveWidget(*w, dir, file); }
};

bool ShotStart(const QDir& dir)
{
    Scene s;
    s.w->Label(TableLabel::CurrentStatus)->setText(QStringLiteral("Start a New Game"));
    return s.Save(dir, "table-start.png");
}

bool ShotMidRound(const QDir& dir)
{
    Scene s;
    s.g.TableMax = 100000;
    s.w->Table().NewGame();
    s.g.TableBalance = Currency::FromUnits(9887);  // tall piles
    s.w->Table().ShowPlayerChips();
    for (int chip : {100, 25, 5})
        s.w->Table().AdjustBet(1, chip);  // 5 + 130
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"8", "8", "7", "Ace", "3", "King"});
    s.dialogs.yes = false;
    s.w->Table().NewHand();
    s.g.NumSplits = 2;
    s.w->Table().Split();
    s.g.InsuranceBet = Currency::Parse("67.5");
    s.w->Table().DrawInsuranceChips();
    return s.Save(dir, "table-midround.png");
}

bool ShotSettlement(const QDir& dir)
{
    Scene s;
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(1, 25);
    s.w->Table().AdjustBet(2, 5);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"Ace", "King", "10", "7"});
    s.w->Table().NewHand();
    // Stop just before the table is cleared: the last pause is the place.
    class Freeze final : public Pauses {
    public:
        explicit Freeze(Scene& s) : s_(s) {}
        void Sleep(int ms) override { if (ms == s_.g.ShortDelay && !shot) { shot = true; ok = s_.Save(dir, "table-settlement.png"); } }
        Scene& s_;
        QDir dir;
        bool shot = false, ok = false;
    } freeze(s);
    freeze.dir = dir;
    s.g.DealSpeed = "Fast";
    s.g.ApplyDealSpeed();
    s.g.ports.Pause = &freeze;
    s.w->Table().Stand();
    s.g.ports.Pause = nullptr;
    return freeze.ok;
}

bool ShotFourSplits(const QDir& dir)
{
    Scene s;
    s.g.NumDecks = 2;
    s.g.NumSplits = 4;
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(1, 5);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"9", "9", "10", "6", "9", "9", "9", "2", "5"});
    s.w->Table().NewHand();
    s.w->Table().Split();  // hand 1: 9-9 again, hand 2: 9
    s.w->Table().Split();  // hand 3
    s.w->Table().Split();  // hand 4
    s.w->Table().Stand();
    s.w->Table().DealToPlayer();
    return s.Save(dir, "table-splits.png");
}

bool ShotSplash(const QDir& dir)
{
    frmSplash splash;
    splash.show();
    return SaveWidget(splash, dir, "splash.png");
}

bool ShotAbout(const QDir& dir)
{
    frmAbout about(nullptr);
    about.show();
    return SaveWidget(about, dir, "about.png");
}

bool ShotHelp(const QDir& dir)
{
    HelpWindow help;
    help.ShowContents();
    return SaveWidget(help, dir, "help.png");
}

} // namespace

std::vector<TableShot> TableShots()
{
    return {
        {"splash", "the splash window", ShotSplash},
        {"about", "the about box", ShotAbout},
        {"help", "the help at its contents", ShotHelp},
        {"table-start", "the main window before a game", ShotStart},
        {"table-midround", "a round in play: split hands, the arrow, bet and insurance chips, tall piles", ShotMidRound},
        {"table-settlement", "the settlement of a blackjack", ShotSettlement},
        {"table-splits", "four split hands and the arrow", ShotFourSplits},
    };
}
