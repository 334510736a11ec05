#include "TableShots.h"

#include "ShotSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "core/cards/cDeck.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/DealMotion.h"
#include "gui/shell/HelpWindow.h"
#include "gui/assistant/AssistantWindow.h"
#include "gui/assistant/QtAssistant.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmSplash.h"
#include "gui/shell/frmMain.h"
#include "core/shell/theGameStartup.h"
#include "core/table/NullPorts.h"

namespace {

using Scene = TableScene;

bool ShotStart(const QDir& dir)
{
    Scene s;
    s.w->Label(TableLabel::CurrentStatus)->setText(QStringLiteral("Start a New Game"));
    return s.Save(dir, "table-start.png");
}

void MidRound(Scene& s)
{
    s.g.Options.TableMax = 100000;
    s.w->Table().NewGame();
    s.g.Money.SitDown(Currency::FromUnits(9887));  // tall piles
    s.w->Table().ShowPlayerChips();
    for (int chip : {100, 25, 5})
        s.w->Table().AdjustBet(cTable::BetStep::Raise, chip);  // 5 + 130
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"8", "8", "7", "Ace", "3", "King"});
    s.dialogs.yes = false;
    s.w->Table().NewHand();
    s.g.Rules.NumSplits = 2;
    s.w->Table().Split();
    s.g.Money.Insure(Currency::Parse("67.5"));
    s.w->Table().DrawInsuranceChips();
}

bool ShotMidRound(const QDir& dir)
{
    Scene s;
    MidRound(s);
    return s.Save(dir, "table-midround.png");
}

// The same round with the table twice as large, scaled after the round was dealt.
bool ShotMidRound200(const QDir& dir)
{
    Scene s;
    MidRound(s);
    s.w->SetTableScale(2.0);
    return s.Save(dir, "table-200.png");
}

// The table at 150 % from the start.
bool ShotStart150(const QDir& dir)
{
    Scene s;
    s.w->SetTableScale(1.5);
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 25);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"10", "6", "9", "King", "5"});
    s.w->Table().NewHand();
    s.w->Table().Action(PlayerAction::Hit);
    return s.Save(dir, "table-150.png");
}

bool ShotSettlement(const QDir& dir)
{
    Scene s;
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 25);
    s.w->Table().AdjustBet(cTable::BetStep::Lower, 5);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"Ace", "King", "10", "7"});
    s.w->Table().NewHand();
    // Stop just before the table is cleared: the last pause is the place.
    class Freeze final : public Pauses {
    public:
        explicit Freeze(Scene& s) : s_(s) {}
        void Sleep(int ms) override { if (ms == s_.g.Pace.ShortDelay && !shot) { shot = true; ok = s_.Save(dir, "table-settlement.png"); } }
        Scene& s_;
        QDir dir;
        bool shot = false, ok = false;
    } freeze(s);
    freeze.dir = dir;
    s.g.Options.DealSpeed = "Fast";
    s.g.ApplyDealSpeed();
    s.g.ports.Pause = &freeze;
    s.w->Table().Stand();
    s.g.ReleasePort(&Ports::Pause, &freeze);
    return freeze.ok;
}

bool ShotFourSplits(const QDir& dir)
{
    Scene s;
    s.g.Options.NumDecks = 2;
    s.g.Rules.NumSplits = 4;
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 5);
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

bool ShotSixCards(const QDir& dir)
{
    Scene s;
    s.g.Rules.SixCardPlayerWin = 0;
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 5);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"2", "5", "3", "9", "2", "2", "3", "2"});
    s.w->Table().NewHand();
    for (int i = 0; i < 4; ++i)
        s.w->Table().DealToPlayer();  // 2-3-2-2-3-2: six cards, 14
    return s.Save(dir, "table-six-cards.png");
}

bool ShotSplitBets(const QDir& dir)
{
    Scene s;
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 25);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"8", "8", "5", "9", "3", "4", "10"});
    s.w->Table().NewHand();
    s.g.Rules.NumSplits = 2;
    s.g.Rules.DoubleDownAfterSplit = 1;
    s.w->Table().Split();
    s.w->Table().DoubleDown();  // hand 1 bets 50, hand 2 25; the arrow over the second hand
    return s.Save(dir, "table-split-bets.png");
}

bool ShotHandTotals(const QDir& dir)
{
    Scene s;
    s.g.Options.ShowHandTotals = 1;
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 5);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"Ace", "Ace", "9", "6", "4", "7"});
    s.w->Table().NewHand();
    s.g.Rules.NumSplits = 2;
    s.w->Table().Split();  // Aces: soft totals on both hands, the dealer's up card alone
    s.w->Table().Repaint();
    return s.Save(dir, "table-hand-totals.png");
}

bool ShotPrintWithChips(const QDir& dir)
{
    Scene s;
    s.w->Table().NewGame();
    for (int chip : {100, 25, 5})
        s.w->Table().AdjustBet(cTable::BetStep::Raise, chip);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    return s.Save(dir, "table-print-chips.png");
}

// A round of two split hands settled and cleared: the line of its result stays.
bool ShotRoundResult(const QDir& dir)
{
    Scene s;
    s.g.Options.DealSpeed = "Fast";
    s.g.ApplyDealSpeed();
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 25);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"8", "8", "10", "7", "3", "King"});
    s.w->Table().NewHand();
    s.g.Rules.NumSplits = 2;
    s.w->Table().Split();         // hand 1: 8-3, hand 2: 8
    s.w->Table().Stand();
    s.w->Table().DealToPlayer();  // hand 2: 8-K
    s.w->Table().Stand();         // the dealer stands on 17; the table is cleared
    return s.Save(dir, "table-round-result.png");
}

// A round that ended in a bust stays on the felt: the busting card, the
// totals, the result line and the last advice under it.
bool ShotFinishedBust(const QDir& dir)
{
    Scene s;
    s.g.Options.ShowHandTotals = 1;
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 5);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"10", "6", "7", "10", "King"});
    s.w->Table().NewHand();
    s.w->ShowLastAdvice("You must stand on a Hard 16 with a 10 showing.\r\nThat play costs you about 0.4 % of your bet.");
    s.w->Table().DealToPlayer();  // the King busts him
    return s.Save(dir, "table-finished-bust.png");
}

// The table at the screen's left edge and the character beside it, as on the
// screen: each window where it stands, cut to its outline where it has one.
bool ShotGenieAtEdge(const QDir& dir, qreal scale = 1.0, const char* file = "genie-at-left-edge.png")
{
    Scene s;
    if (scale != 1.0)
        s.w->SetTableScale(scale);
    QtAssistant genie;
    if (!genie.Load())
        return false;
    genie.SetTimeScale(0.05);
    s.g.ports.Agent = &genie;
    const QRect screenArea = s.w->screen()->availableGeometry();
    s.w->move(screenArea.left(), screenArea.top() + 60);
    // A table larger than the offscreen screen is pictured whole.
    const QRect area = screenArea.united(s.w->frameGeometry());
    genie.ScreenArea = [area] { return area; };
    PlaceAssistant(s.g);
    genie.Show();
    genie.Speak("Welcome! Place your bet, please.");
    QElapsedTimer t;
    t.start();
    while (genie.BalloonText().isEmpty() && t.elapsed() < 5000) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QImage img(area.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x3b, 0x4a, 0x6b));
    QPainter p(&img);
    for (QWidget* w : {static_cast<QWidget*>(s.w.get()), static_cast<QWidget*>(genie.CharacterWindow()),
                       static_cast<QWidget*>(genie.BalloonWindow())}) {
        if (!w->isVisible())
            continue;
        const QPoint at = w->geometry().topLeft() - area.topLeft();
        p.save();
        if (!w->mask().isEmpty())
            p.setClipRegion(w->mask().translated(at));
        p.drawPixmap(at, w->grab());
        p.restore();
    }
    p.end();
    const QString path = dir.filePath(QString::fromLatin1(file));
    const bool ok = img.save(path);
    std::printf("%s %s (genie at %d,%d)\n", ok ? "wrote" : "FAILED", qPrintable(path), genie.Left(), genie.Top());
    genie.Hide();
    s.g.ports.Agent = &s.agent;
    return ok;
}

// Cards caught in motion: the player's first card and the hole card on their
// way, the hole card turning over early and late. The motion is slowed so the
// frames fall where asked.
bool ShotDealMotion(const QDir& dir, qreal scale, const char* file)
{
    Scene s;
    CardSurfaceWidget& felt = *s.w->Felt();
    s.w->SetTableScale(scale);
    felt.Surface().SetDealOrigin(DealMotion::FeltShoe);
    constexpr int kMs = 800;
    s.cards.SetMotionTime([] { return kMs; });
    s.w->Table().NewGame();
    s.w->Table().AdjustBet(cTable::BetStep::Raise, 5);
    s.w->Table().FeltMouseUp(cTable::LeftButton, 230, 230);
    s.Stack({"9", "7", "King", "6", "Queen"});
    // By motion: 1 and 2 the player's cards, 3 the hole card, 4 the up card, 5 the turn.
    const std::vector<std::pair<int, double>> wanted = {{1, 0.3}, {3, 0.35}, {5, 0.2}, {5, 0.75}};
    std::vector<QImage> frames;
    int motion = 0;
    QElapsedTimer since;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (s.cards.MotionsStarted() != motion) {
            motion = s.cards.MotionsStarted();
            since.start();
        }
        if (!s.cards.Moving() || frames.size() >= wanted.size())
            return;
        const auto [which, at] = wanted[frames.size()];
        if (which == motion && since.elapsed() >= at * kMs)
            frames.push_back(s.w->grab().toImage());
    });
    poll.start(2);
    s.w->Table().NewHand();
    s.w->Table().Stand();
    poll.stop();
    if (frames.size() != wanted.size()) {
        std::printf("FAILED %s: %zu of %zu frames caught\n", file, frames.size(), wanted.size());
        return false;
    }
    const QSize one = frames[0].size();
    QImage sheet(one.width() * 2, one.height() * 2, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < frames.size(); ++i)
        p.drawImage(QPoint(static_cast<int>(i % 2) * one.width(), static_cast<int>(i / 2) * one.height()), frames[i]);
    p.end();
    const QString path = dir.filePath(QString::fromLatin1(file));
    const bool ok = sheet.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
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
        {"table-200", "the round in play at 200 %", ShotMidRound200},
        {"table-150", "a hit hand at 150 %", ShotStart150},
        {"table-settlement", "the settlement of a blackjack", ShotSettlement},
        {"table-splits", "four split hands and the arrow", ShotFourSplits},
        {"table-six-cards", "a hand of six cards over the action panel", ShotSixCards},
        {"table-split-bets", "two split hands with their bets, the arrow over the second", ShotSplitBets},
        {"table-hand-totals", "the hand totals shown, soft ones as soft", ShotHandTotals},
        {"table-print-chips", "the felt's print with chips on the betting box", ShotPrintWithChips},
        {"table-round-result", "the line of a settled round's result after the table is cleared", ShotRoundResult},
        {"table-deal-motion", "cards caught in motion: two on their way, the hole card turning over",
         [](const QDir& d) { return ShotDealMotion(d, 1.0, "table-deal-motion.png"); }},
        {"table-deal-motion-2x", "the same with the table at 200 %",
         [](const QDir& d) { return ShotDealMotion(d, 2.0, "table-deal-motion-2x.png"); }},
        {"genie-at-left-edge", "the table at the screen's left edge and the genie kept on the screen",
         [](const QDir& d) { return ShotGenieAtEdge(d); }},
        {"genie-beside-200", "the table at 200 % and the genie in its free corner, off the cards",
         [](const QDir& d) { return ShotGenieAtEdge(d, 2.0, "genie-beside-200.png"); }},
        {"table-finished-bust", "a busted round left on the felt with its totals, result and last advice", ShotFinishedBust},
    };
}
