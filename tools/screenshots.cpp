// tavshots: renders the program's pictures to PNG files without a display,
// so anyone can look at the cards, the assistant and (later) every window.
//
//   tavshots [folder] [shot-name ...]
//   tavshots --list
//
// The folder defaults to ./screenshots; with shot names only those are made.
// A new window gets its own shot function in the list at the bottom.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "gui/assistant/AssistantWindow.h"
#include "gui/cards/CardArt.h"
#include "gui/cards/CardSurface.h"
#include "gui/assistant/GenieArt.h"
#include "gui/assistant/QtAssistant.h"
#include "gui/cards/QtCardLibrary.h"
#include "CountingShots.h"
#include "DialogShots.h"
#include "DrillShots.h"
#include "ShotSupport.h"
#include "ProgressShots.h"
#include "SimulationShots.h"
#include "StrategyShots.h"
#include "TableShots.h"
#include "gui/shell/Translations.h"

namespace {

struct Shot {
    const char* name;
    const char* what;
    std::function<bool(const QDir&)> make;
    bool byDefault = true; // else only when named
};

bool Save(const QImage& image, const QDir& dir, const QString& file) { return SaveShot(image, dir, file); }

bool Save(const QPixmap& pixmap, const QDir& dir, const QString& file) { return Save(pixmap.toImage(), dir, file); }

// The felt's look for pictures taken here: a green cloth with a soft light.
void PaintFelt(QPainter& p, const QRect& r)
{
    QRadialGradient g(r.center(), qMax(r.width(), r.height()) * 0.7);
    g.setColorAt(0, QColor(0x1e, 0x8a, 0x4c));
    g.setColorAt(1, QColor(0x0b, 0x55, 0x2c));
    p.fillRect(r, g);
}

void Caption(QPainter& p, const QRectF& r, const QString& text, int px = 11)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

// The six backs as the options dialog lays them out: 87 pixels apart.
bool ShotBacks(const QDir& dir)
{
    CardSurface s(nullptr, QSize(16 + 87 * 6, 96 + 48));
    s.SetBackground(PaintFelt);
    s.Clear();
    QtCardLibrary lib;
    const SurfaceId id = lib.RegisterSurface(&s);
    for (int b = 1; b <= 6; ++b) {
        lib.DrawBack(id, b, 16 + 87 * (b - 1), 16);
        s.Draw([&](QPainter& p) { Caption(p, QRectF(16 + 87 * (b - 1) - 8, 116, 87, 20), CardArt::BackName(b)); },
               QRect());
    }
    return Save(s.Pixmap(), dir, QStringLiteral("backs.png"));
}

QImage FaceSheet(const CardArt::Options& options, qreal dpr, QString* deckName = nullptr)
{
    const QSize size(8 + 13 * 75, 8 + 4 * 100 + 18);
    CardSurface s(nullptr, size);
    s.SetDevicePixelRatio(dpr);
    s.SetBackground(PaintFelt);
    s.Clear();
    QtCardLibrary lib(options);
    const SurfaceId id = lib.RegisterSurface(&s);
    for (int card = 1; card <= 52; ++card)
        lib.DrawCard(id, card, 8 + ((card - 1) % 13) * 75, 8 + ((card - 1) / 13) * 100);
    if (deckName)
        *deckName = lib.Art().DeckName();
    s.Draw([&](QPainter& p) { Caption(p, QRectF(0, size.height() - 18, size.width(), 16), lib.Art().DeckName()); },
           QRect());
    return s.Pixmap().toImage();
}

bool ShotFaces(const QDir& dir) { return Save(FaceSheet({}, 1.0), dir, QStringLiteral("faces.png")); }

bool ShotOwnFaces(const QDir& dir)
{
    CardArt::Options own;
    own.ownFaces = true;
    return Save(FaceSheet(own, 1.0), dir, QStringLiteral("faces-own.png"));
}

// A few single cards at twice the pixel ratio, as on a high-DPI screen.
bool ShotSharp(const QDir& dir)
{
    bool ok = true;
    for (bool own : {false, true}) {
        CardArt::Options o;
        o.ownFaces = own;
        CardSurface s(nullptr, QSize(8 + 5 * 79, 112));
        s.SetDevicePixelRatio(2.0);
        s.SetBackground(PaintFelt);
        s.Clear();
        QtCardLibrary lib(o);
        const SurfaceId id = lib.RegisterSurface(&s);
        const int cards[] = {1, 23, 36, 49, 52}; // A clubs, 10 diamonds, 10 hearts, 10 spades, K spades
        for (int i = 0; i < 5; ++i)
            lib.DrawCard(id, cards[i], 8 + i * 79, 8);
        ok &= Save(s.Pixmap(), dir, own ? QStringLiteral("cards-2x-own.png") : QStringLiteral("cards-2x.png"));
    }
    return ok;
}

// The dealer's hand with the hole card down, as on the felt.
bool ShotFaceDown(const QDir& dir)
{
    CardSurface s(nullptr, QSize(260, 130));
    s.SetBackground(PaintFelt);
    s.Clear();
    QtCardLibrary lib;
    const SurfaceId id = lib.RegisterSurface(&s);
    lib.SetCurrentBack(2);
    lib.SetCardStatus(40, 0);
    lib.DealCard(id, 40, 20, 16);
    lib.SetCardStatus(13, 1);
    lib.DealCard(id, 13, 50, 16);
    lib.SetCardStatus(31, 1);
    lib.DealCard(id, 31, 70, 16);
    lib.SetCardStatus(40, 0);
    lib.SetCurrentBack(4);
    lib.DrawCard(id, 40, 170, 16);
    return Save(s.Pixmap(), dir, QStringLiteral("facedown.png"));
}

// Every installed deck at the table's size, to choose the one that reads best.
bool ShotDeckCompare(const QDir& dir)
{
    bool ok = true;
    for (const QString& deck : CardArt::InstalledDecks()) {
        CardArt::Options o;
        o.deck = deck;
        ok &= Save(FaceSheet(o, 1.0), dir, QStringLiteral("deck-%1.png").arg(deck));
    }
    return ok;
}

// Frames of a move side by side, drawn from its poses.
QImage MoveStrip(GenieMove move, int frames, qreal dpr, double pointAngle = 70)
{
    const int cell = GenieArt::DesignSize;
    QImage img(QSize(cell * frames, cell + 20) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    PaintFelt(p, QRect(0, 0, cell * frames, cell + 20));
    for (int i = 0; i < frames; ++i) {
        const double t = frames == 1 ? 1.0 : double(i) / (frames - 1);
        p.save();
        p.translate(i * cell, 0);
        GenieArt::Paint(p, GenieArt::MovePose(move, t, pointAngle));
        p.restore();
        Caption(p, QRectF(i * cell, cell, cell, 18), QStringLiteral("%1 %2").arg(GenieArt::MoveName(move)).arg(t, 0, 'f', 2));
    }
    return img;
}

bool ShotGenieMoves(const QDir& dir)
{
    bool ok = true;
    for (GenieMove m : {GenieMove::Show, GenieMove::Greet, GenieMove::Wave, GenieMove::Explain,
                        GenieMove::ExplainReturn, GenieMove::GetAttention, GenieMove::Announce,
                        GenieMove::Gesture, GenieMove::Hide})
        ok &= Save(MoveStrip(m, 7, 1.0), dir, QStringLiteral("genie-%1.png").arg(GenieArt::MoveName(m).toLower()));
    return ok;
}

// A piece of desktop with the character's windows on it, as the user sees them.
QImage Desktop(QtAssistant& genie, const QRect& area)
{
    const qreal dpr = 1.0;
    QImage img(area.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, area.height());
    g.setColorAt(0, QColor(0x3b, 0x4a, 0x6b));
    g.setColorAt(1, QColor(0x5d, 0x6f, 0x8f));
    p.fillRect(QRect(QPoint(0, 0), area.size()), g);
    // The edge of the table window the character stands beside.
    const QRect table(genie.Left() + genie.Width() - area.left(), 30, area.width(), area.height() - 60);
    p.fillRect(table, QColor(0xd6, 0xd6, 0xd6));
    PaintFelt(p, table.adjusted(5, 26, 0, -5));
    for (QWidget* w : {static_cast<QWidget*>(genie.BalloonWindow()), static_cast<QWidget*>(genie.CharacterWindow())})
        if (w && w->isVisible())
            p.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    return img;
}

// Each animation at its most telling moment, with a balloon.
bool ShotAssistant(const QDir& dir)
{
    struct Case {
        GenieMove move;
        double t;
        const char* text;
    };
    const Case cases[] = {
        {GenieMove::Show, 0.6, nullptr}, // no balloon while appearing or vanishing
        {GenieMove::Greet, 0.45, "Good evening, and welcome to the table."},
        {GenieMove::Wave, 0.42, "Hello there!"},
        {GenieMove::Explain, 1.0, "A sample explanation: with a hard 16 against a dealer's 10, the strategy says hit."},
        {GenieMove::ExplainReturn, 0.5, "Back to the game."},
        {GenieMove::GetAttention, 0.5, "Over here, please!"},
        {GenieMove::Announce, 0.45, "A sample announcement!"},
        {GenieMove::Gesture, 1.0, "Pointing at the betting box."},
        {GenieMove::Hide, 0.35, nullptr},
    };
    QtAssistant genie;
    if (!genie.Load())
        return false;
    const QRect area(0, 0, 520, 330);
    genie.MoveTo(area.left() + 120, area.top() + 170);
    genie.SetTimeScale(0.001);
    genie.Show();
    RunFor(30);
    bool ok = true;
    for (const Case& c : cases) {
        const double angle = GenieArt::PointAngle(QPointF(220, 90));
        GeniePose pose = GenieArt::MovePose(c.move, c.t, angle);
        if (c.move == GenieMove::ExplainReturn)
            pose = GenieArt::Lerp(GenieArt::HeldPose(GenieMove::Explain), pose, GenieArt::Ease(c.t));
        pose.mouth = qMax(pose.mouth, 0.5);
        genie.CharacterWindow()->SetPose(pose);
        if (c.text)
            genie.BalloonWindow()->ShowText(QString::fromUtf8(c.text), genie.CharacterWindow()->geometry());
        else
            genie.BalloonWindow()->hide();
        ok &= Save(Desktop(genie, area), dir, QStringLiteral("assistant-%1.png").arg(GenieArt::MoveName(c.move).toLower()));
    }
    genie.BalloonWindow()->hide();
    return ok;
}

// The real queue at work: Show, GestureAt, Play, Speak, caught mid-speech.
bool ShotAssistantLive(const QDir& dir)
{
    QtAssistant genie;
    if (!genie.Load())
        return false;
    const QRect area(0, 0, 520, 330);
    genie.MoveTo(area.left() + 120, area.top() + 170);
    genie.SetTimeScale(0.05);
    QString caught;
    QObject::connect(&genie, &QtAssistant::performed, [&](const QString& what) { caught += what + u'\n'; });
    genie.Show();
    genie.GestureAt(area.left() + 300, area.top() + 180);
    genie.Play("Explain");
    genie.Speak("The first alternative.|The second alternative.");
    genie.Play("ExplainReturn");
    genie.Hide();
    QElapsedTimer t;
    t.start();
    while (genie.BalloonText().isEmpty() && t.elapsed() < 5000)
        RunFor(5);
    const bool ok = Save(Desktop(genie, area), dir, QStringLiteral("assistant-live.png"));
    while (genie.Visible() && t.elapsed() < 10000)
        RunFor(5);
    std::printf("%s", qPrintable(caught));
    return ok && !genie.Visible();
}

std::vector<Shot> Shots()
{
    return {
        {"backs", "the six card backs", ShotBacks},
        {"faces", "all 52 faces of the deck in use", ShotFaces},
        {"faces-own", "all 52 faces of our own design", ShotOwnFaces},
        {"cards-2x", "single cards at 2x pixel ratio", ShotSharp},
        {"facedown", "a face-down card among face-up ones", ShotFaceDown},
        {"deck-compare", "every installed deck (only when named)", ShotDeckCompare, false},
        {"genie-moves", "frames of every move of the assistant", ShotGenieMoves},
        {"assistant", "the assistant in each animation with a balloon", ShotAssistant},
        {"assistant-live", "the assistant's queue caught mid-speech", ShotAssistantLive},
        {"game-options", "the game options dialog", ShotGameOptions},
        {"house-rules", "the house rules dialog during a hand", ShotHouseRules},
        {"bank", "the bank dialog with a gambler's statistics", ShotBank},
        {"gambler", "the gambler dialog for a new gambler", ShotGambler},
    };
}

std::vector<Shot> AllShots()
{
    std::vector<Shot> all = Shots();
    for (const TableShot& t : TableShots())
        all.push_back({t.name, t.what, t.make});
    for (const TableShot& t : StrategyShots())
        all.push_back({t.name, t.what, t.make});
    for (const TableShot& t : CountingShots())
        all.push_back({t.name, t.what, t.make});
    for (const TableShot& t : DrillShots())
        all.push_back({t.name, t.what, t.make});
    for (const TableShot& t : SimulationShots())
        all.push_back({t.name, t.what, t.make});
    for (const TableShot& t : ProgressShots())
        all.push_back({t.name, t.what, t.make});
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pictures are taken in the system's language (LANG=de_DE.UTF-8 for German).
    InstallTranslations(app);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--list")) {
        for (const Shot& shot : AllShots())
            std::printf("%-16s %s\n", shot.name, shot.what);
        return 0;
    }
    const QDir dir(args.isEmpty() ? QStringLiteral("screenshots") : args.first());
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(dir.path()));
        return 1;
    }
    const QStringList only = args.mid(1);
    bool ok = true;
    for (const Shot& shot : AllShots()) {
        if (only.isEmpty() ? !shot.byDefault : !only.contains(QLatin1String(shot.name)))
            continue;
        ok &= shot.make(dir);
    }
    return ok ? 0 : 1;
}
