#include "gui/common/BrandArt.h"

#include "gui/common/ArtAhead.h"

#include <QCoreApplication>

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace BrandArt {
namespace {

const QColor Gold(0xd9, 0xb4, 0x4a);
const QColor PaleGold(0xf6, 0xe2, 0x9c);
const QColor CardRed(0xc8, 0x10, 0x2e);
const QColor CardBlack(0x1a, 0x1a, 0x1a);

// Suit outlines in a unit box (0,0)-(1,1).
QPainterPath UnitSuit(int suit)
{
    QPainterPath p;
    switch (suit) {
    case 1: // clubs
        p.setFillRule(Qt::WindingFill);
        p.addEllipse(QPointF(0.5, 0.26), 0.22, 0.22);
        p.addEllipse(QPointF(0.26, 0.58), 0.22, 0.22);
        p.addEllipse(QPointF(0.74, 0.58), 0.22, 0.22);
        p.moveTo(0.46, 0.5);
        p.lineTo(0.54, 0.5);
        p.quadTo(0.56, 0.85, 0.66, 1.0);
        p.lineTo(0.34, 1.0);
        p.quadTo(0.44, 0.85, 0.46, 0.5);
        break;
    case 2: // diamonds
        p.moveTo(0.5, 0.0);
        p.quadTo(0.68, 0.28, 0.88, 0.5);
        p.quadTo(0.68, 0.72, 0.5, 1.0);
        p.quadTo(0.32, 0.72, 0.12, 0.5);
        p.quadTo(0.32, 0.28, 0.5, 0.0);
        break;
    case 3: // hearts
        p.moveTo(0.5, 1.0);
        p.cubicTo(0.12, 0.72, -0.04, 0.48, 0.04, 0.26);
        p.cubicTo(0.13, 0.02, 0.44, 0.0, 0.5, 0.26);
        p.cubicTo(0.56, 0.0, 0.87, 0.02, 0.96, 0.26);
        p.cubicTo(1.04, 0.48, 0.88, 0.72, 0.5, 1.0);
        break;
    default: // spades
        p.setFillRule(Qt::WindingFill);
        p.moveTo(0.5, 0.0);
        p.cubicTo(0.88, 0.3, 1.04, 0.46, 0.96, 0.66);
        p.cubicTo(0.88, 0.86, 0.6, 0.86, 0.52, 0.7);
        p.lineTo(0.48, 0.7);
        p.cubicTo(0.4, 0.86, 0.12, 0.86, 0.04, 0.66);
        p.cubicTo(-0.04, 0.46, 0.12, 0.3, 0.5, 0.0);
        p.moveTo(0.47, 0.62);
        p.lineTo(0.53, 0.62);
        p.quadTo(0.56, 0.88, 0.66, 1.0);
        p.lineTo(0.34, 1.0);
        p.quadTo(0.44, 0.88, 0.47, 0.62);
        break;
    }
    return p;
}

void PaintSuit(QPainter& p, const QRectF& box, int suit, const QColor& colour)
{
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(UnitSuit(suit)));
    p.restore();
}

QColor SuitColour(int suit) { return suit == 2 || suit == 3 ? CardRed : CardBlack; }

QFont Font(const QString& family, qreal pixels, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Text filled with a gold gradient over a soft shadow.
void PaintGoldText(QPainter& p, const QRectF& r, const QString& text, const QFont& font)
{
    QPainterPath path;
    QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    const QPointF base(r.center().x() - w / 2, r.center().y() + (fm.ascent() - fm.descent()) / 2);
    path.addText(base, font, text);

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(path.translated(1.5, 2.0));
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, PaleGold);
    g.setColorAt(0.55, Gold);
    g.setColorAt(1.0, QColor(0xa8, 0x7f, 0x22));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x5a, 0x40, 0x08, 160), 0.8));
    p.drawPath(path);
    p.restore();
}

void PaintFelt(QPainter& p, const QRectF& r)
{
    QRadialGradient g(r.center() - QPointF(0, r.height() * 0.15), qMax(r.width(), r.height()) * 0.75);
    g.setColorAt(0.0, QColor(0x23, 0x96, 0x55));
    g.setColorAt(0.6, QColor(0x11, 0x6b, 0x38));
    g.setColorAt(1.0, QColor(0x07, 0x45, 0x22));
    p.fillRect(r, g);
}

void PaintShadowedCard(QPainter& p, QPointF centre, qreal angle, QSizeF size, const QString& rank, int suit)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    const qreal radius = size.width() * 0.08;
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 22));
        p.drawRoundedRect(r.translated(2.0 + i * 0.6, 3.0 + i * 0.8).adjusted(-i * 0.5, -i * 0.5, i * 0.5, i * 0.5),
                          radius + i, radius + i);
    }
    PaintCard(p, r, rank, suit);
    p.restore();
}

} // namespace

void PaintCard(QPainter& p, const QRectF& r, const QString& rank, int suit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal radius = w * 0.08;
    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, QColor(0xff, 0xff, 0xff));
    face.setColorAt(1, QColor(0xf1, 0xee, 0xe4));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), qMax(0.6, w / 90)));
    p.drawRoundedRect(r, radius, radius);

    const QColor ink = SuitColour(suit);
    const bool court = rank == QLatin1String("K") || rank == QLatin1String("Q") || rank == QLatin1String("J");

    // The corner index, top left and (turned) bottom right.
    auto corner = [&](bool turned) {
        p.save();
        if (turned) {
            p.translate(r.center());
            p.rotate(180);
            p.translate(-r.center());
        }
        const QRectF idx(r.left() + w * 0.04, r.top() + w * 0.04, w * 0.2, w * 0.22);
        p.setPen(ink);
        p.setFont(Font(QStringLiteral("DejaVu Serif"), w * 0.19, true));
        p.drawText(idx, Qt::AlignHCenter | Qt::AlignTop, rank);
        PaintSuit(p, QRectF(idx.center().x() - w * 0.065, idx.bottom() + w * 0.01, w * 0.13, w * 0.14), suit, ink);
        p.restore();
    };
    if (w >= 30) {
        corner(false);
        corner(true);
    }

    if (court) {
        // A framed panel with the letter and its suit stands for the picture.
        const QRectF panel = r.adjusted(w * 0.24, w * 0.24, -w * 0.24, -w * 0.24);
        QLinearGradient g(panel.topLeft(), panel.bottomRight());
        g.setColorAt(0, QColor(0xfb, 0xf1, 0xd0));
        g.setColorAt(1, QColor(0xee, 0xd9, 0x9a));
        p.setBrush(g);
        p.setPen(QPen(Gold.darker(130), qMax(0.6, w / 70)));
        p.drawRoundedRect(panel, w * 0.04, w * 0.04);
        p.setPen(ink);
        p.setFont(Font(QStringLiteral("DejaVu Serif"), w * 0.42, true));
        p.drawText(panel.adjusted(0, -panel.height() * 0.18, 0, 0), Qt::AlignCenter, rank);
        const qreal s = w * 0.2;
        PaintSuit(p, QRectF(panel.center().x() - s / 2, panel.bottom() - s * 1.25, s, s), suit, ink);
    } else {
        // One large pip: an Ace, or any card drawn this small.
        const qreal s = w * (w >= 30 ? 0.46 : 0.62);
        PaintSuit(p, QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s * 1.05), suit, ink);
    }
    p.restore();
}

void PaintChipTop(QPainter& p, QPointF c, qreal radius, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), qMax(0.5, radius / 16)));
    p.setBrush(colour);
    p.drawEllipse(c, radius, radius);
    // Rim inserts.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf8, 0xf8, 0xf0));
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45.0);
        p.drawRoundedRect(QRectF(-radius * 0.13, -radius * 0.98, radius * 0.26, radius * 0.26), radius * 0.04,
                          radius * 0.04);
        p.restore();
    }
    p.setBrush(colour.lighter(112));
    p.setPen(QPen(QColor(255, 255, 255, 200), qMax(0.5, radius / 14), Qt::DashLine));
    p.drawEllipse(c, radius * 0.6, radius * 0.6);
    p.restore();
}

void PaintChipPile(QPainter& p, QPointF bottom, qreal width, int count, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = width * 0.36;   // the top seen at an angle
    const qreal t = width * 0.13;   // the edge of one chip
    const qreal x = bottom.x() - width / 2;
    for (int i = 0; i < count; ++i) {
        const qreal yTop = bottom.y() - h / 2 - t - i * t; // centre of this chip's top
        QPainterPath side;
        side.addRect(QRectF(x, yTop, width, t));
        side.addEllipse(QRectF(x, yTop + t - h / 2, width, h));
        side.setFillRule(Qt::WindingFill);
        p.setPen(Qt::NoPen);
        p.setBrush(colour.darker(135));
        p.drawPath(side.simplified());
        // Edge stripes where the rim inserts show.
        p.setBrush(QColor(0xf2, 0xf2, 0xe8));
        for (qreal a : {-60.0, -20.0, 20.0, 60.0}) {
            const qreal sx = bottom.x() + width / 2 * qSin(qDegreesToRadians(a));
            const qreal sw = width * 0.07 * qCos(qDegreesToRadians(a));
            const qreal drop = h / 2 * qCos(qDegreesToRadians(a));
            p.drawRect(QRectF(sx - sw / 2, yTop + drop * 0.98, sw, t * 0.9));
        }
        // The top.
        p.setPen(QPen(colour.darker(170), qMax(0.5, width / 80)));
        p.setBrush(colour);
        p.drawEllipse(QRectF(x, yTop - h / 2, width, h));
        p.setPen(QPen(QColor(255, 255, 255, 180), qMax(0.5, width / 70), Qt::DashLine));
        p.setBrush(colour.lighter(112));
        p.drawEllipse(QRectF(bottom.x() - width * 0.3, yTop - h * 0.3, width * 0.6, h * 0.6));
    }
    p.restore();
}

QStringList SplashTexts()
{
    return {QCoreApplication::translate("BrandArt", "Blackjack table and trainer"),
            QCoreApplication::translate("BrandArt", "Strategy · Drills · Card counting")};
}

void PaintSplash(QPainter& p, QSize size, const QString& versionText)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    PaintFelt(p, all);

    // A gold rail.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 2.0));
    p.drawRoundedRect(all.adjusted(6, 6, -6, -6), 10, 10);
    p.setPen(QPen(QColor(Gold.red(), Gold.green(), Gold.blue(), 120), 0.8));
    p.drawRoundedRect(all.adjusted(10, 10, -10, -10), 7, 7);

    // Scale the layout from its design size of 461 x 284.
    const qreal sx = size.width() / 461.0;
    const qreal sy = size.height() / 284.0;
    p.scale(sx, sy);

    // Blackjack in two cards, and the chips of the bet.
    PaintShadowedCard(p, QPointF(88, 122), -13, QSizeF(86, 120), QStringLiteral("K"), 3);
    PaintShadowedCard(p, QPointF(140, 132), 9, QSizeF(86, 120), QStringLiteral("A"), 4);
    PaintChipPile(p, QPointF(66, 252), 50, 5, QColor(0x1f, 0x4e, 0xb4));
    PaintChipPile(p, QPointF(118, 258), 50, 3, QColor(0xc4, 0x1e, 0x2a));
    PaintChipPile(p, QPointF(172, 254), 50, 4, QColor(0x1d, 0x1d, 0x1d));

    // The title.
    const QRectF titleBox(222, 40, 226, 120);
    PaintGoldText(p, QRectF(titleBox.left(), titleBox.top(), titleBox.width(), 56),
                  QStringLiteral("Tavlora"), Font(QStringLiteral("DejaVu Serif"), 44, true));
    PaintGoldText(p, QRectF(titleBox.left(), titleBox.top() + 52, titleBox.width(), 56),
                  QStringLiteral("BlackJack"), Font(QStringLiteral("DejaVu Serif"), 37, true));

    // A divider with the four suits.
    const qreal divY = 172;
    p.setPen(QPen(Gold, 1.0));
    p.drawLine(QPointF(240, divY), QPointF(296, divY));
    p.drawLine(QPointF(374, divY), QPointF(430, divY));
    for (int s = 1; s <= 4; ++s) {
        const QColor c = s == 2 || s == 3 ? QColor(0xf0, 0x6a, 0x6a) : QColor(0xf4, 0xf4, 0xec);
        PaintSuit(p, QRectF(302 + (s - 1) * 18, divY - 6, 12, 12), s, c);
    }

    const QStringList words = SplashTexts();
    p.setPen(QColor(0xee, 0xf7, 0xef));
    p.setFont(Font(QStringLiteral("DejaVu Sans"), 13, false, true));
    p.drawText(QRectF(222, 186, 226, 20), Qt::AlignCenter, words[0]);
    p.setFont(Font(QStringLiteral("DejaVu Sans"), 11));
    p.setPen(QColor(0xc9, 0xe6, 0xd1));
    p.drawText(QRectF(222, 206, 226, 18), Qt::AlignCenter, words[1]);

    p.setFont(Font(QStringLiteral("DejaVu Sans"), 11));
    p.setPen(QColor(0xd8, 0xee, 0xdd));
    p.drawText(QRectF(222, 248, 216, 18), Qt::AlignRight | Qt::AlignVCenter, versionText);
    p.restore();
}

QPixmap IconPixmap(int size) { return QPixmap::fromImage(IconImage(size)); }

QString IconKey(int size) { return QStringLiteral("program icon %1").arg(size); }

std::vector<ArtAhead::Job> IconSizesAhead()
{
    std::vector<ArtAhead::Job> jobs;
    for (const int size : IconSizes)
        jobs.emplace_back(IconKey(size), [size] { return IconImage(size); });
    return jobs;
}

QImage IconImage(int size)
{
    QImage pm(size, size, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    // A tilted Ace of spades with a red chip at its foot.
    p.save();
    p.translate(28, 28);
    p.rotate(-10);
    const QRectF card(-17, -24, 34, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(card.translated(1.5, 2), 4, 4);
    PaintCard(p, card, QStringLiteral("A"), 4);
    p.restore();
    PaintChipTop(p, QPointF(45, 46), 15, QColor(0xc4, 0x1e, 0x2a));
    return pm;
}

namespace {

// Paints the icon at the size asked for, when it is asked for: a window on a
// platform that never shows icons costs nothing, and the big sizes (most of
// the work) only when a window system takes them. Pictures are kept in the
// pixmap cache, so every window shares them.
class ProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = p->device() ? p->device()->devicePixelRatio() : 1.0;
        p->drawPixmap(rect, scaledPixmap(rect.size() * dpr, mode, state, dpr));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels already (QIcon::pixmap multiplies it).
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const int side = qMax(1, qMin(size.width(), size.height()));
        const QString key = QStringLiteral("tavlora-program-icon-%1-%2").arg(side).arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(key, &pm))
            return pm;
        QImage ahead = ArtAhead::Take(IconKey(side));
        pm = ahead.isNull() ? IconPixmap(side) : QPixmap::fromImage(std::move(ahead));
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        QPixmapCache::insert(key, pm);
        pm.setDevicePixelRatio(scale > 0 ? scale : 1.0);
        return pm;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int s : IconSizes)
            sizes << QSize(s, s);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    QString key() const override { return QStringLiteral("tavlora-program-icon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

} // namespace

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

} // namespace BrandArt
