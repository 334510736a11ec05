#include "gui/table/TableArt.h"

#include "gui/common/ArtAhead.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <random>

namespace {

QImage blank(QSize size, qreal dpr)
{
    QImage pm(size * dpr, QImage::Format_ARGB32_Premultiplied);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

QString key(const char* what, QSize size, qreal dpr)
{
    return QStringLiteral("%1 %2x%3@%4").arg(QLatin1String(what)).arg(size.width()).arg(size.height()).arg(dpr);
}

// The picture painted ahead for this job, else painted now.
QPixmap taken(const ArtAhead::Job& job)
{
    QImage picture = ArtAhead::Take(job.first);
    if (picture.isNull())
        picture = job.second();
    return QPixmap::fromImage(std::move(picture));
}

const QColor kGold(214, 178, 90);

// A square of cloth fibres that repeats without a visible seam at this faintness.
QImage weaveTile(qreal dpr)
{
    constexpr int side = 160;
    QImage tile = blank(QSize(side, side), dpr);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    std::mt19937 rng(1931);
    std::uniform_real_distribution<double> u(0, side - 2);
    QList<QLineF> light, dark;
    for (int i = 0; i < 480; ++i) {
        const QPointF a(u(rng), u(rng));
        (i % 2 == 0 ? light : dark).append(QLineF(a, a + QPointF(1.4, i % 2 == 0 ? 0.6 : -0.6)));
    }
    p.setPen(QPen(QColor(255, 255, 255, 10), 0.6));
    p.drawLines(light);
    p.setPen(QPen(QColor(0, 0, 0, 16), 0.6));
    p.drawLines(dark);
    return tile;
}

// A rounded panel shaded from top to bottom inside a gold line; returns its frame.
QRectF goldFramedPanel(QPainter& p, QSize size, qreal radius, const QColor& top, const QColor& bottom)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
    p.setPen(QPen(kGold, 1.4));
    p.drawPath(path);
    return r;
}

struct ChipColours { QColor body, spots, text; };

ChipColours chipColours(int d)
{
    switch (d) {
    case 1000: return {QColor(236, 176, 30), QColor(120, 60, 10), QColor(70, 35, 0)};
    case 100: return {QColor(32, 32, 36), QColor(235, 235, 235), QColor(245, 245, 245)};
    case 25: return {QColor(24, 140, 70), QColor(245, 245, 245), QColor(255, 255, 255)};
    case 5: return {QColor(196, 30, 36), QColor(250, 250, 250), QColor(255, 255, 255)};
    case 1: return {QColor(240, 240, 236), QColor(40, 90, 200), QColor(30, 60, 150)};
    default: return {QColor(238, 150, 190), QColor(255, 255, 255), QColor(110, 20, 60)};
    }
}

QString chipText(int d) { return d == 0 ? QStringLiteral("½") : d == 1000 ? QStringLiteral("1K") : QString::number(d); }

QImage PaintFelt(QSize size, qreal dpr)
{
    QImage pm = blank(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), size);
    QRadialGradient g(r.center() + QPointF(-40, -30), r.width() * 0.75);
    g.setColorAt(0.0, QColor(36, 128, 66));
    g.setColorAt(0.6, QColor(22, 100, 50));
    g.setColorAt(1.0, QColor(10, 62, 30));
    p.fillRect(r, g);

    // The weave of the cloth: faint fibres, the same every time, on one tile
    // laid over the whole felt (a few hundred lines instead of thousands).
    p.fillRect(r, QBrush(weaveTile(dpr)));

    // The printed table lies in the strip above the dealer's cards (which
    // start at y 60) and left of the status panel: no card, chip or arrow
    // ever goes there, so the print is never covered or struck through.
    const QRectF strip(0, 0, 418, 58);
    const QString blackjackPays = QCoreApplication::translate("TableArt", "BLACKJACK PAYS 3 TO 2");
    const QString insurancePays = QCoreApplication::translate("TableArt", "INSURANCE PAYS 2 TO 1");
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(17);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QRectF(strip.left() + 1, 7, strip.width(), 22), Qt::AlignCenter, blackjackPays);
    p.setPen(QColor(245, 226, 160, 230));
    p.drawText(QRectF(strip.left(), 6, strip.width(), 22), Qt::AlignCenter, blackjackPays);
    f.setPixelSize(12);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 80));
    p.drawText(QRectF(strip.left() + 1, 30, strip.width(), 14), Qt::AlignCenter, insurancePays);
    p.setPen(QColor(235, 215, 150, 215));
    p.drawText(QRectF(strip.left(), 29, strip.width(), 14), Qt::AlignCenter, insurancePays);
    // The arc under the print, its lowest point at y 54.
    p.setPen(QPen(QColor(230, 210, 140, 150), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-60, -257, 538, 311), 200 * 16, 140 * 16);

    // The betting box.
    p.setPen(QPen(kGold, 1.6));
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(QRectF(214.5, 212.5, 36, 36), 6, 6);

    // A soft vignette at the rail.
    QLinearGradient edge(0, 0, 0, size.height());
    edge.setColorAt(0, QColor(0, 0, 0, 70));
    edge.setColorAt(0.06, QColor(0, 0, 0, 0));
    edge.setColorAt(0.94, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(r, edge);
    return pm;
}

QImage PaintActionPanel(QSize size, qreal dpr)
{
    QImage pm = blank(size, dpr);
    QPainter p(&pm);
    const QRectF r = goldFramedPanel(p, size, 10, QColor(74, 40, 22, 235), QColor(40, 20, 10, 235));
    p.setPen(QPen(QColor(214, 178, 90, 90), 1));
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 7, 7);
    return pm;
}

QImage PaintStatusPanel(QSize size, qreal dpr)
{
    QImage pm = blank(size, dpr);
    QPainter p(&pm);
    goldFramedPanel(p, size, 10, QColor(16, 28, 40, 225), QColor(6, 14, 22, 225));
    p.setPen(QPen(QColor(214, 178, 90, 110), 1));
    p.drawLine(QPointF(14, 35.5), QPointF(size.width() - 14, 35.5));
    p.drawLine(QPointF(14, 103.5), QPointF(size.width() - 14, 103.5));
    return pm;
}

QImage PaintChipTray(QSize size, qreal dpr)
{
    QImage pm = blank(size, dpr);
    QPainter p(&pm);
    goldFramedPanel(p, size, 12, QColor(62, 36, 20, 230), QColor(30, 16, 8, 230));
    // A shallow well under each pile.
    const int bases[6][2] = {{217, 63}, {168, 60}, {126, 72}, {89, 77}, {54, 84}, {20, 85}};
    for (const auto& b : bases) {
        QRadialGradient w(QPointF(b[0] + 16, b[1] + 22), 22);
        w.setColorAt(0, QColor(0, 0, 0, 120));
        w.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(w);
        p.drawEllipse(QPointF(b[0] + 16, b[1] + 22), 22, 10);
    }
    return pm;
}

QImage PaintButtonFace(bool down, qreal dpr)
{
    QImage pm = blank(QSize(21, 22), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(10.5, down ? 11.8 : 11);
    QRadialGradient g(c + QPointF(-3, -3), 11);
    g.setColorAt(0, down ? QColor(150, 20, 20) : QColor(255, 120, 110));
    g.setColorAt(0.7, down ? QColor(110, 10, 10) : QColor(200, 30, 30));
    g.setColorAt(1, QColor(90, 0, 0));
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(g);
    p.drawEllipse(c, 9, 9);
    if (!down) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(c + QPointF(-3, -3.5), 3.5, 2.2);
    }
    return pm;
}

QImage PaintArrow(qreal dpr)
{
    QImage pm = blank(QSize(32, 32), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the lower half of the box is drawn: over a second hand the box
    // reaches up into the dealer's up card, whose last row is 18 below the box's top.
    QPainterPath a;
    a.moveTo(12, 19);
    a.lineTo(20, 19);
    a.lineTo(20, 23);
    a.lineTo(27, 23);
    a.lineTo(16, 31);
    a.lineTo(5, 23);
    a.lineTo(12, 23);
    a.closeSubpath();
    QLinearGradient g(0, 19, 0, 32);
    g.setColorAt(0, QColor(255, 236, 120));
    g.setColorAt(1, QColor(230, 160, 20));
    p.setPen(QPen(QColor(60, 30, 0), 1.6));
    p.setBrush(g);
    p.drawPath(a);
    return pm;
}

QImage PaintHandCursor()
{
    const qreal dpr = 2;
    QImage pm = blank(QSize(24, 24), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A gold pointer with a small chip at its heel.
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(2, 17);
    arrow.lineTo(6, 13);
    arrow.lineTo(9, 20);
    arrow.lineTo(12, 19);
    arrow.lineTo(9, 12);
    arrow.lineTo(14, 12);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(40, 20, 0), 1.2));
    p.setBrush(QColor(250, 215, 90));
    p.drawPath(arrow);
    p.setBrush(QColor(196, 30, 36));
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QPointF(17, 17), 5, 5);
    p.end();
    return pm;
}

QImage PaintPileChip(int d, qreal dpr)
{
    QImage pm = blank(QSize(32, 28), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const ChipColours c = chipColours(d);
    const qreal w = d == 0 ? 26 : 31, x = (32 - w) / 2, h = d == 0 ? 15 : 18, edge = 6;
    // The edge band, then the face on top.
    QRectF face(x, 1, w, h);
    QPainterPath side;
    side.moveTo(face.left(), face.center().y());
    side.lineTo(face.left(), face.center().y() + edge);
    side.arcTo(QRectF(face.left(), 1 + edge, w, h), 180, 180);
    side.lineTo(face.right(), face.center().y());
    side.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c.body.darker(135));
    p.drawPath(side);
    p.setBrush(c.spots.darker(110));
    for (int i = 0; i < 4; ++i) {
        qreal sx = face.left() + 3 + i * (w - 6) / 3.0;
        p.drawRect(QRectF(sx - 1.5, face.center().y() + 1 + (i == 0 || i == 3 ? 0 : 2), 3, edge - 2));
    }
    QRadialGradient g(face.center() + QPointF(-4, -3), w * 0.7);
    g.setColorAt(0, c.body.lighter(125));
    g.setColorAt(1, c.body);
    p.setBrush(g);
    p.setPen(QPen(c.body.darker(160), 0.8));
    p.drawEllipse(face);
    p.setPen(QPen(c.spots, 2.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face.adjusted(2, 1.5, -2, -1.5));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(d == 1000 ? 8 : 9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c.text);
    p.drawText(face, Qt::AlignCenter, chipText(d));
    return pm;
}

QImage PaintSmallChip(int d, QSize size, qreal dpr)
{
    QImage pm = blank(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const ChipColours c = chipColours(d);
    QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QPen(c.body.darker(170), 0.8));
    p.setBrush(c.body);
    p.drawEllipse(r);
    p.setPen(QPen(c.spots, 1.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(c.body.lighter(115));
    p.drawEllipse(r.adjusted(4, 4, -4, -4));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(6);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c.text);
    p.drawText(r, Qt::AlignCenter, chipText(d));
    return pm;
}

// Each picture the worker may paint ahead: its key and its painter, the
// same whichever side asks.
ArtAhead::Job feltJob(QSize size, qreal dpr) { return {key("felt", size, dpr), [=] { return PaintFelt(size, dpr); }}; }
ArtAhead::Job actionPanelJob(QSize size, qreal dpr)
{
    return {key("action panel", size, dpr), [=] { return PaintActionPanel(size, dpr); }};
}
ArtAhead::Job statusPanelJob(QSize size, qreal dpr)
{
    return {key("status panel", size, dpr), [=] { return PaintStatusPanel(size, dpr); }};
}
ArtAhead::Job chipTrayJob(QSize size, qreal dpr) { return {key("chip tray", size, dpr), [=] { return PaintChipTray(size, dpr); }}; }
ArtAhead::Job buttonFaceJob(bool down, qreal dpr)
{
    return {key(down ? "button down" : "button up", {}, dpr), [=] { return PaintButtonFace(down, dpr); }};
}
ArtAhead::Job arrowJob(qreal dpr) { return {key("arrow", {}, dpr), [=] { return PaintArrow(dpr); }}; }
ArtAhead::Job pileChipJob(int d, qreal dpr) { return {key("pile chip", QSize(d, 0), dpr), [=] { return PaintPileChip(d, dpr); }}; }
ArtAhead::Job handCursorJob() { return {key("hand cursor", {}, 2), [] { return PaintHandCursor(); }}; }

} // namespace

namespace TableArt {

QPixmap Felt(QSize size, qreal dpr) { return taken(feltJob(size, dpr)); }
QPixmap ActionPanel(QSize size, qreal dpr) { return taken(actionPanelJob(size, dpr)); }
QPixmap StatusPanel(QSize size, qreal dpr) { return taken(statusPanelJob(size, dpr)); }
QPixmap ChipTray(QSize size, qreal dpr) { return taken(chipTrayJob(size, dpr)); }
QPixmap ButtonFace(bool down, qreal dpr) { return taken(buttonFaceJob(down, dpr)); }
QPixmap Arrow(qreal dpr) { return taken(arrowJob(dpr)); }
QPixmap PileChip(int d, qreal dpr) { return taken(pileChipJob(d, dpr)); }
QPixmap SmallChip(int d, QSize size, qreal dpr) { return QPixmap::fromImage(PaintSmallChip(d, size, dpr)); }
QCursor HandCursor() { return QCursor(taken(handCursorJob()), 2, 2); }

void PaintAhead(const FirstPictures& first, qreal dpr)
{
    // In the order the window asks for them, those without words first: the
    // worker paints them while the window thread shows the splash.
    std::vector<ArtAhead::Job> plain{handCursorJob(), buttonFaceJob(false, dpr), buttonFaceJob(true, dpr), arrowJob(dpr),
                                     actionPanelJob(first.actionPanel, dpr), statusPanelJob(first.statusPanel, dpr)};
    std::vector<ArtAhead::Job> withWords = first.before;
    withWords.push_back(feltJob(first.felt, dpr));
    for (int d : first.piles)
        withWords.push_back(pileChipJob(d, dpr));
    // Shown with the piles.
    withWords.push_back(chipTrayJob(first.chipTray, dpr));
    ArtAhead::Paint(std::move(plain), std::move(withWords));
}

} // namespace TableArt
