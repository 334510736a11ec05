/*
 * Makes card face and back pixmaps at 71 by 96 logical pixels, either rendered from an installed
 * SVG deck or painted from QPainter paths. The constructor picks a deck folder and its SVG file.
 * StartReading parses that file with std::async on another thread and moves the renderer back to
 * the constructing thread; Deck() waits for the result the first time it is needed. Render caches
 * each pixmap by pixel ratio, kind and number. It falls back to PaintOwnFace when the deck lacks
 * an element and to PaintPlaceholder for numbers out of range.
 */
#include "gui/cards/CardArt.h"

#include <utility>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTextStream>
#include <QThread>
#include <QtMath>
#include <system_error>

Q_LOGGING_CATEGORY(lcCards, "tavlora.cards")

namespace {

// The outline is inset by half a pixel so the 1-pixel border stroke lies on whole pixels instead
// of being smeared across two.
constexpr QRectF kCard(0.5, 0.5, CardArt::Width - 1.0, CardArt::Height - 1.0);
constexpr qreal kRadius = 4.0;

const QColor kRed(0xc4, 0x12, 0x2f);
const QColor kBlack(0x1b, 0x1b, 0x22);

// Cards run 1..52 suit by suit: card 27 gives (26 / 13) + 1 = suit 3, and RankOf gives 26 % 13 + 1
// = rank 1, the ace of suit 3.
int SuitOf(int card) { return (card - 1) / 13 + 1; }
int RankOf(int card) { return (card - 1) % 13 + 1; }
// Suits 2 and 3, diamonds and hearts in SuitPath, are red; suits 1 and 4 are black.
bool IsRed(int suit) { return suit == 2 || suit == 3; }

// Ranks 1, 11, 12 and 13 print as letters; every other value, 2..10 included, prints as its
// number.
QString RankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

// Suit shapes in a unit box centred on the origin.
QPainterPath SuitPath(int suit)
{
    QPainterPath p;
    // Winding fill makes the overlapping club lobes and stem merge into one shape; odd-even fill
    // would cut holes where they overlap.
    p.setFillRule(Qt::WindingFill);
    switch (suit) {
    case 1: { // clubs: three lobes and a flared stem
        const qreal r = 0.205;
        p.addEllipse(QPointF(0, -0.25), r, r);
        p.addEllipse(QPointF(-0.25, 0.07), r, r);
        p.addEllipse(QPointF(0.25, 0.07), r, r);
        // A small centre disc fills the gap left between the three lobes where the stem joins.
        p.addEllipse(QPointF(0, 0.0), 0.12, 0.12);
        QPainterPath stem;
        stem.moveTo(-0.05, 0.0);
        stem.lineTo(0.05, 0.0);
        stem.quadTo(0.06, 0.38, 0.2, 0.5);
        stem.lineTo(-0.2, 0.5);
        stem.quadTo(-0.06, 0.38, -0.05, 0.0);
        p.addPath(stem);
        break;
    }
    case 2: // diamonds: a rhombus with slightly drawn-in sides
        p.moveTo(0, -0.5);
        p.quadTo(0.16, -0.19, 0.38, 0);
        p.quadTo(0.16, 0.19, 0, 0.5);
        p.quadTo(-0.16, 0.19, -0.38, 0);
        p.quadTo(-0.16, -0.19, 0, -0.5);
        break;
    case 3: // hearts
        p.moveTo(0, 0.46);
        p.cubicTo(-0.16, 0.3, -0.5, 0.1, -0.5, -0.16);
        p.cubicTo(-0.5, -0.4, -0.2, -0.52, 0, -0.26);
        p.cubicTo(0.2, -0.52, 0.5, -0.4, 0.5, -0.16);
        p.cubicTo(0.5, 0.1, 0.16, 0.3, 0, 0.46);
        break;
    // Any suit other than 1, 2 or 3 draws a spade.
    default: // spades: a heart upside down on a flared stem
        p.moveTo(0, -0.5);
        p.cubicTo(0.12, -0.32, 0.5, -0.14, 0.5, 0.1);
        p.cubicTo(0.5, 0.33, 0.2, 0.38, 0.05, 0.2);
        p.quadTo(0.07, 0.4, 0.2, 0.5);
        p.lineTo(-0.2, 0.5);
        p.quadTo(-0.07, 0.4, -0.05, 0.2);
        p.cubicTo(-0.2, 0.38, -0.5, 0.33, -0.5, 0.1);
        p.cubicTo(-0.5, -0.14, -0.12, -0.32, 0, -0.5);
        break;
    }
    return p;
}

// Draws a suit shape scaled from its unit box to size and centred at centre. upsideDown turns it
// half a turn about its own centre. save and restore keep the transform, pen and brush from
// leaking to the caller.
void DrawPip(QPainter& p, int suit, QPointF centre, qreal size, bool upsideDown = false)
{
    p.save();
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.scale(size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(IsRed(suit) ? kRed : kBlack);
    p.drawPath(SuitPath(suit));
    p.restore();
}

void PaintCardBase(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(kCard, kRadius, kRadius);
}

// Draws the rank and a small pip in the top-left corner, then again turned half a turn about the
// card centre. After translating to (Width, Height) and rotating 180 degrees, a point (x, y) lands
// at (71 - x, 96 - y), so the pip at (8.5, 21.5) reappears at (62.5, 74.5).
void PaintIndex(QPainter& p, int suit, int rank)
{
    const QString text = RankText(rank);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(13);
    // Two-character ranks, which can only be "10", are drawn with tighter letter spacing to fit
    // the 17-pixel index box.
    if (text.size() > 1)
        f.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    p.setFont(f);
    p.setPen(IsRed(suit) ? kRed : kBlack);
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(CardArt::Width, CardArt::Height);
            p.rotate(180);
        }
        p.drawText(QRectF(0, 2, 17, 14), Qt::AlignHCenter | Qt::AlignVCenter, text);
        DrawPip(p, suit, QPointF(8.5, 21.5), 8.5);
        p.restore();
    }
}

void PaintPips(QPainter& p, int suit, int rank)
{
    const qreal l = 24, m = 35.5, r = 47;
    const qreal top = 19, bottom = 77, mid = 48;
    const qreal q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    QList<QPointF> at;
    switch (rank) {
    case 2: at = {{m, top}, {m, bottom}}; break;
    case 3: at = {{m, top}, {m, mid}, {m, bottom}}; break;
    case 4: at = {{l, top}, {r, top}, {l, bottom}, {r, bottom}}; break;
    case 5: at = {{l, top}, {r, top}, {m, mid}, {l, bottom}, {r, bottom}}; break;
    case 6: at = {{l, top}, {r, top}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}}; break;
    case 7: at = {{l, top}, {r, top}, {m, (top + mid) / 2}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}}; break;
    case 8:
        at = {{l, top}, {r, top}, {m, (top + mid) / 2}, {l, mid}, {r, mid},
              {m, (mid + bottom) / 2}, {l, bottom}, {r, bottom}};
        break;
    case 9:
        at = {{l, top}, {r, top}, {l, q1}, {r, q1}, {m, mid}, {l, q2}, {r, q2}, {l, bottom}, {r, bottom}};
        break;
    case 10:
        at = {{l, top}, {r, top}, {m, (top + q1) / 2}, {l, q1}, {r, q1},
              {l, q2}, {r, q2}, {m, (q2 + bottom) / 2}, {l, bottom}, {r, bottom}};
        break;
    default: break;
    }
    const qreal size = rank >= 9 ? 12 : 14;
    // Pips below the middle row are drawn upside down. The 0.5 margin keeps pips lying exactly on
    // mid (48) upright, such as the centre pip of the five.
    for (const QPointF& c : at)
        DrawPip(p, suit, c, size, c.y() > mid + 0.5);
}

// A crown, cap or plume on top of the court letter, pointing up from base y.
void PaintHeadwear(QPainter& p, int rank, QPointF base, const QColor& ink)
{
    const QColor gold(0xe0, 0xa8, 0x20);
    QPainterPath path;
    if (rank == 13) { // king: three-pointed crown
        path.moveTo(base + QPointF(-8, 0));
        path.lineTo(base + QPointF(-9, -9));
        path.lineTo(base + QPointF(-4, -4));
        path.lineTo(base + QPointF(0, -11));
        path.lineTo(base + QPointF(4, -4));
        path.lineTo(base + QPointF(9, -9));
        path.lineTo(base + QPointF(8, 0));
        path.closeSubpath();
    } else if (rank == 12) { // queen: rounded tiara with pearls
        path.moveTo(base + QPointF(-8, 0));
        path.quadTo(base + QPointF(-8, -8), base + QPointF(0, -8));
        path.quadTo(base + QPointF(8, -8), base + QPointF(8, 0));
        path.closeSubpath();
    } else { // jack: a cap with a feather
        path.moveTo(base + QPointF(-8, 0));
        path.quadTo(base + QPointF(-7, -7), base + QPointF(1, -6));
        path.quadTo(base + QPointF(8, -5), base + QPointF(8, 0));
        path.closeSubpath();
    }
    // The outline is always a darker shade of the ink. The jack's cap is filled with the suit ink;
    // the king's and queen's crowns are gold.
    p.setPen(QPen(ink.darker(130), 0.8));
    p.setBrush(rank == 11 ? ink : gold);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    if (rank == 12) {
        p.setBrush(Qt::white);
        // Three pearls at x offsets -4.5, 0 and 4.5. The outer two sit 1.5 lower, at y -8 against
        // -9.5 for the middle one, following the tiara's curve.
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(base + QPointF(i * 4.5, -9.5 + qAbs(i) * 1.5), 1.6, 1.6);
    } else if (rank == 13) {
        p.setBrush(ink);
        p.drawEllipse(base + QPointF(0, -3), 1.6, 1.6);
    } else {
        QPainterPath feather;
        feather.moveTo(base + QPointF(3, -6));
        feather.cubicTo(base + QPointF(8, -14), base + QPointF(13, -12), base + QPointF(14, -14));
        feather.cubicTo(base + QPointF(12, -9), base + QPointF(9, -7), base + QPointF(5, -5));
        feather.closeSubpath();
        p.setBrush(gold);
        p.drawPath(feather);
    }
}

// Court faces are a tinted frame holding headwear, letter and pip. These are drawn twice, the
// second time turned half a turn about the card centre, so the card reads the same either way up.
void PaintCourt(QPainter& p, int suit, int rank)
{
    const QColor ink = IsRed(suit) ? kRed : kBlack;
    // The frame spans x 15.5..55.5 and y 10.5..85.5, centred on the card centre (35.5, 48), so the
    // rotated half lands inside it too. Half-pixel edges keep the 1-pixel stroke sharp.
    const QRectF frame(15.5, 10.5, 40, 75);
    QLinearGradient bg(frame.topLeft(), frame.bottomRight());
    bg.setColorAt(0, IsRed(suit) ? QColor(0xfd, 0xee, 0xe6) : QColor(0xe9, 0xef, 0xf8));
    bg.setColorAt(1, IsRed(suit) ? QColor(0xf6, 0xd9, 0xcc) : QColor(0xd5, 0xdf, 0xee));
    p.setPen(QPen(ink, 1.0));
    p.setBrush(bg);
    p.drawRect(frame);

    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(22);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(CardArt::Width, CardArt::Height);
            p.rotate(180);
        }
        PaintHeadwear(p, rank, QPointF(29, 24), ink);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(17, 23, 24, 24), Qt::AlignCenter, RankText(rank));
        DrawPip(p, suit, QPointF(46.5, 31), 11);
        p.restore();
    }
    // A band across the middle splits the two mirrored halves.
    p.setPen(QPen(QColor(0xe0, 0xa8, 0x20), 1.4));
    p.drawLine(QPointF(frame.left() + 1, 48), QPointF(frame.right() - 1, 48));
}

// The field inside a back's white margin.
const QRectF kField(4, 4, CardArt::Width - 8, CardArt::Height - 8);

// Draws 12 rows of 9 dots every 7.5 pixels. Odd rows shift half a step (3.75) and take the second
// colour. Dots that overflow the field, such as the last dot of an odd row at x 71.25, are cut off
// by PaintBack's clip.
void PaintDotsBack(QPainter& p)
{
    p.fillRect(kField, QColor(0x4a, 0x23, 0x7a));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 9; ++col) {
            const qreal x = kField.left() + 3.5 + col * 7.5 + (row % 2 ? 3.75 : 0);
            const qreal y = kField.top() + 3.5 + row * 7.5;
            p.setBrush(row % 2 ? QColor(0xff, 0xd6, 0x5c) : QColor(0xfa, 0xf3, 0xe0));
            p.drawEllipse(QPointF(x, y), 2.2, 2.2);
        }
}

// Crossing diagonals every 6.5 pixels, each running from (x, top) to (x + height, bottom) at 45
// degrees. Starting at i = -14, x = -87, lets lines that begin left of the field still cross it.
// Then either an eight-petal rosette or two ovals around a star, and finally an inner frame.
void PaintLatticeBack(QPainter& p, const QColor& dark, const QColor& light, bool rosette)
{
    p.fillRect(kField, dark);
    p.setPen(QPen(light, 0.9));
    for (int i = -14; i < 14; ++i) {
        const qreal x = kField.left() + i * 6.5;
        p.drawLine(QPointF(x, kField.top()), QPointF(x + kField.height(), kField.bottom()));
        p.drawLine(QPointF(x + kField.height(), kField.top()), QPointF(x, kField.bottom()));
    }
    const QPointF c = kField.center();
    p.setPen(QPen(light, 1.4));
    p.setBrush(dark);
    if (rosette) {
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(c);
            // Each petal is an ellipse above the centre, rotated in 45-degree steps to make eight
            // around it.
            p.rotate(i * 45);
            p.drawEllipse(QRectF(-3.5, -15, 7, 13));
            p.restore();
        }
        p.setBrush(light);
        p.drawEllipse(c, 3.5, 3.5);
    } else {
        p.drawEllipse(c, 17, 24);
        p.drawEllipse(c, 12, 18);
        p.setBrush(light);
        p.setPen(Qt::NoPen);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points every 36 degrees alternate between radius 8.5 and 3.5, starting at -90
            // degrees (straight up), to form a five-pointed star.
            const qreal a = qDegreesToRadians(i * 36.0 - 90);
            const qreal r = i % 2 ? 3.5 : 8.5;
            const QPointF pt = c + QPointF(qCos(a) * r, qSin(a) * r);
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    }
    p.setPen(QPen(light, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kField.adjusted(2.5, 2.5, -2.5, -2.5));
}

// Each layer covers the one drawn before, so the order matters: sky, sun, back range, front range,
// snow, then hills. The sky gradient reaches the warm colour 55% of the way down and stays there.
void PaintMountainBack(QPainter& p)
{
    QLinearGradient sky(kField.topLeft(), kField.bottomLeft());
    sky.setColorAt(0, QColor(0x2f, 0x6f, 0xc0));
    sky.setColorAt(0.55, QColor(0xf6, 0xc1, 0x8a));
    sky.setColorAt(1, QColor(0xf6, 0xc1, 0x8a));
    p.fillRect(kField, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf2, 0xb0));
    p.drawEllipse(QPointF(50, 26), 7, 7);

    const qreal l = kField.left(), r = kField.right(), b = kField.bottom();
    QPainterPath back;
    back.moveTo(l, 66);
    back.lineTo(14, 50);
    back.lineTo(24, 58);
    back.lineTo(46, 36);
    back.lineTo(r, 56);
    back.lineTo(r, b);
    back.lineTo(l, b);
    back.closeSubpath();
    p.setBrush(QColor(0x5a, 0x5f, 0x8a));
    p.drawPath(back);

    QPainterPath front;
    front.moveTo(l, 74);
    front.lineTo(28, 40);
    front.lineTo(52, 72);
    front.lineTo(r, 64);
    front.lineTo(r, b);
    front.lineTo(l, b);
    front.closeSubpath();
    p.setBrush(QColor(0x33, 0x3a, 0x5c));
    p.drawPath(front);

    // Each snow cap starts at a peak: (28, 40) on the front range and (46, 36) on the back range.
    QPainterPath snow;
    snow.moveTo(28, 40);
    snow.lineTo(35.5, 50);
    snow.lineTo(32, 48.5);
    snow.lineTo(29, 52);
    snow.lineTo(25, 47.5);
    snow.lineTo(21.8, 49.5);
    snow.closeSubpath();
    snow.moveTo(46, 36);
    snow.lineTo(52.5, 40.5);
    snow.lineTo(49, 41);
    snow.lineTo(46, 43.5);
    snow.lineTo(43, 40.5);
    snow.lineTo(40.8, 41.2);
    snow.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(snow);

    QPainterPath hills;
    hills.moveTo(l, 80);
    hills.quadTo(22, 72, 40, 80);
    hills.quadTo(56, 86, r, 78);
    hills.lineTo(r, b);
    hills.lineTo(l, b);
    hills.closeSubpath();
    p.setBrush(QColor(0x2e, 0x7d, 0x4f));
    p.drawPath(hills);
}

void PaintChecksBack(QPainter& p)
{
    // The cells are square, 63 / 9 = 7 pixels. Rows continue while their top lies inside the
    // 88-pixel height, giving 13 rows. The last row spans 84..91 and is cut to 88 by intersected.
    const qreal s = kField.width() / 9.0;
    for (int row = 0; row * s < kField.height(); ++row)
        for (int col = 0; col < 9; ++col) {
            const QRectF cell(kField.left() + col * s, kField.top() + row * s, s, s);
            p.fillRect(cell.intersected(kField), (row + col) % 2 ? QColor(0xf3, 0xea, 0xd2) : QColor(0x1f, 0x5e, 0x3a));
        }
}

void PaintPianoBack(QPainter& p)
{
    QLinearGradient wood(kField.topLeft(), kField.bottomRight());
    wood.setColorAt(0, QColor(0x3a, 0x12, 0x18));
    wood.setColorAt(1, QColor(0x17, 0x08, 0x0c));
    p.fillRect(kField, wood);

    // Two beamed eighth notes above the keys.
    const QColor gold(0xe9, 0xc0, 0x5a);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.save();
    p.translate(22, 34);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 4.2, 3.0);
    p.restore();
    p.save();
    p.translate(44, 30);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 4.2, 3.0);
    p.restore();
    p.setPen(QPen(gold, 1.4));
    p.drawLine(QPointF(25.5, 33), QPointF(25.5, 14));
    p.drawLine(QPointF(47.5, 29), QPointF(47.5, 10));
    p.setPen(QPen(gold, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(25.5, 15), QPointF(47.5, 11));

    // The keyboard: eight white keys and the black keys in their groups.
    const QRectF keys(kField.left(), 50, kField.width(), kField.bottom() - 50);
    // Each white key is 63 / 8 = 7.875 pixels wide.
    const qreal w = keys.width() / 8.0;
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.8));
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(keys.left() + i * w, keys.top(), w, keys.height()), QColor(0xfb, 0xfa, 0xf4));
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(keys.left() + i * w, keys.top()), QPointF(keys.left() + i * w, keys.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    // Black keys straddle the lines after white keys 1, 2 and 4, 5, 6, forming a group of two and
    // a group of three. Each is 0.64 of a key wide and 60% of its height.
    for (int i : {1, 2, 4, 5, 6})
        p.drawRect(QRectF(keys.left() + i * w - w * 0.32, keys.top(), w * 0.64, keys.height() * 0.6));
    // A red strip laid over the top edge of the keys hides their joins with the wood.
    p.fillRect(QRectF(keys.left(), keys.top() - 2, keys.width(), 2.5), QColor(0x8c, 0x1d, 0x2b));
}

} // namespace

CardArt::CardArt() : CardArt(Options{}) {}

// With ownFaces, deck_ and unread_ stay empty, so Deck() is always null and every face comes from
// PaintOwnFace.
CardArt::CardArt(const Options& options)
{
    if (options.ownFaces)
        return;
    QString deck = options.deck;
    if (deck.isEmpty()) {
        // Big, bold corner indices first: overlapping cards show only a
        // 16 to 20 pixel strip of the cards beneath.
        for (const char* d : {"svg-nicu-white", "svg-standard", "svg-oxygen-white"})
            if (!DeckFile(QLatin1String(d)).isEmpty()) {
                deck = QLatin1String(d);
                break;
            }
    }
    // A deck named in the options that is not installed, or no preferred deck found, logs once and
    // leaves faces to PaintOwnFace.
    const QString file = deck.isEmpty() ? QString() : DeckFile(deck);
    if (file.isEmpty()) {
        qCInfo(lcCards) << "card deck" << (deck.isEmpty() ? QStringLiteral("(none)") : deck)
                        << "is not installed; drawing our own faces";
        return;
    }
    // unread_ holds the file until StartReading takes it. With readLater set, parsing waits for
    // ReadDeck or the first Deck() call.
    deck_ = deck;
    unread_ = file;
    if (!options.readLater)
        ReadDeck();
}

void CardArt::ReadDeck() { StartReading(); }

void CardArt::StartReading() const
{
    // Runs at most once per deck: the exchange below empties unread_, so every later call returns
    // here.
    if (unread_.isEmpty())
        return;
    const QString file = std::exchange(unread_, QString());
    QThread* owner = QThread::currentThread();
    auto parse = [file, owner]() -> std::unique_ptr<QSvgRenderer> {
        auto svg = std::make_unique<QSvgRenderer>(file);
        if (!svg->isValid()) {
            qCWarning(lcCards) << "card deck" << file << "cannot be read; drawing our own faces";
            return nullptr;
        }
        // The renderer is created on the worker thread, so it is moved to the thread that started
        // the parse. That is the thread where Render later uses it.
        svg->moveToThread(owner);
        return svg;
    };
    // std::async throws std::system_error when no thread can be started. The parse then runs here
    // and fills svg_ directly, leaving parsing_ invalid.
    try {
        parsing_ = std::async(std::launch::async, parse);
    } catch (const std::system_error&) {
        svg_ = parse(); // no thread to be had: parse here
    }
}

CardArt::~CardArt() = default;

// Starts a deferred parse if one is pending, then blocks on the future the first time. get()
// leaves the future invalid, so the result is taken once and later calls just return svg_. A deck
// that failed to parse yields null.
QSvgRenderer* CardArt::Deck() const
{
    StartReading();
    if (parsing_.valid())
        svg_ = parsing_.get();
    return svg_.get();
}

// Waits for the parse; a deck that could not be read reports "own".
QString CardArt::DeckName() const { return Deck() ? deck_ : QStringLiteral("own"); }

void CardArt::UseOwnFaces()
{
    // Finishes any parse still pending or running and empties its future. Otherwise a later Deck()
    // would take that result into svg_ and bring the deck back. cache_ is cleared because it holds
    // faces rendered from the deck.
    Deck();
    svg_.reset();
    deck_.clear();
    cache_.clear();
}

QString CardArt::BackName(int back)
{
    static const char* const names[] = {"Dots", "Blue", "Red", "Mountain", "Checks", "Piano"};
    // Back numbers 1..6 index the names; any other number gives an empty string.
    return back >= 1 && back <= BackCount ? QString::fromLatin1(names[back - 1]) : QString();
}

// Example: card 37 is suit 3, rank 11, giving "jack_heart"; card 14 is suit 2, rank 1, giving
// "1_diamond". Numbers outside 1..52 give an empty id, which Render turns into a placeholder.
QString CardArt::ElementId(int card)
{
    if (card < 1 || card > 52)
        return {};
    static const char* const suits[] = {"club", "diamond", "heart", "spade"};
    static const char* const courts[] = {"jack", "queen", "king"};
    const int rank = RankOf(card);
    const QString r = rank > 10 ? QString::fromLatin1(courts[rank - 11]) : QString::number(rank);
    return r + u'_' + QString::fromLatin1(suits[SuitOf(card) - 1]);
}

// Collects the svg-* folders from every carddecks data folder, in name order within each one. A
// name seen in an earlier location wins, and folders without a usable SVG file are left out.
QStringList CardArt::InstalledDecks()
{
    QStringList decks;
    const QStringList roots = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                        QStringLiteral("carddecks"), QStandardPaths::LocateDirectory);
    for (const QString& root : roots)
        for (const QString& d : QDir(root).entryList({QStringLiteral("svg-*")}, QDir::Dirs, QDir::Name))
            if (!decks.contains(d) && !DeckFile(d).isEmpty())
                decks << d;
    return decks;
}

// locate takes the first carddecks/<deck> folder along the data path. The first SVG= line in
// index.desktop that names an existing file wins; otherwise the first .svgz or .svg file in the
// folder is used. If neither exists, the result is empty.
QString CardArt::DeckFile(const QString& deck)
{
    const QString dir = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                               QStringLiteral("carddecks/") + deck, QStandardPaths::LocateDirectory);
    if (dir.isEmpty())
        return {};
    // index.desktop names the SVG file ("SVG=white.svgz").
    QFile index(QDir(dir).filePath(QStringLiteral("index.desktop")));
    if (index.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&index);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(QLatin1String("SVG="))) {
                const QString file = QDir(dir).filePath(line.mid(4).trimmed());
                if (QFileInfo::exists(file))
                    return file;
            }
        }
    }
    // This is reached when index.desktop is missing or unreadable, or names no existing file.
    const QStringList svgs = QDir(dir).entryList({QStringLiteral("*.svgz"), QStringLiteral("*.svg")}, QDir::Files);
    return svgs.isEmpty() ? QString() : QDir(dir).filePath(svgs.first());
}

QPixmap CardArt::Face(int card, qreal dpr) { return Render(true, card, dpr); }
QPixmap CardArt::Back(int back, qreal dpr) { return Render(false, back, dpr); }

QPixmap CardArt::Render(bool face, int number, qreal dpr)
{
    // A ratio of zero or below is treated as 1.
    if (dpr <= 0)
        dpr = 1;
    const int dprKey = qRound(dpr * 100);
    // The ratio in hundredths goes from bit 16 up, the face flag at bit 8, and the number in the
    // low byte. Example: ratio 1.5 and face card 14 give 150 << 16 | 1 << 8 | 14.
    const quint64 key = (quint64(dprKey) << 16) | (quint64(face ? 1 : 0) << 8) | quint64(number & 0xff);
    const auto it = cache_.constFind(key);
    if (it != cache_.constEnd())
        return *it;

    // Rounded up so the whole card fits: at ratio 1.5, 71 by 96 becomes 107 by 144 pixels.
    QPixmap pm(qCeil(Width * dpr), qCeil(Height * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Each missing piece is warned about once per CardArt, tracked in reported_, even though its
    // placeholder is drawn for every new ratio.
    const auto missing = [&](const QString& what) {
        if (!reported_.contains(what)) {
            reported_.insert(what);
            qCWarning(lcCards) << "no card art for" << what << "- drawing a placeholder";
        }
    };
    if (face) {
        const QString id = ElementId(number);
        if (id.isEmpty()) {
            missing(QStringLiteral("card %1").arg(number));
            PaintPlaceholder(p, QString::number(number));
        } else if (QSvgRenderer* svg = Deck(); svg && svg->elementExists(id)) {
            svg->render(&p, id, QRectF(0, 0, Width, Height));
            if (SuitOf(number) == 4 && RankOf(number) == 1) {
                // Decks put their maker's mark in the Ace of spades' big pip:
                // the pip is drawn afresh, plain, like the other Aces'.
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                // The white rectangle spans x 17..54 and y 20..78 around the card centre (35.5,
                // 48), covering the deck's pip before the 30-pixel pip is drawn.
                p.drawRect(QRectF(17, 20, 37, 58));
                p.restore();
                DrawPip(p, 4, QPointF(35.5, 48), 30);
            }
        } else {
            // With no deck at all, no warning is given, since own faces are expected then.
            if (svg)
                missing(deck_ + u'/' + id);
            PaintOwnFace(p, number);
        }
    } else if (number >= 1 && number <= BackCount) {
        PaintBack(p, number);
    } else {
        missing(QStringLiteral("back %1").arg(number));
        PaintPlaceholder(p, QStringLiteral("back %1").arg(number));
    }
    // The painter is ended before the pixmap is stored and returned.
    p.end();
    cache_.insert(key, pm);
    return pm;
}

// Aces get one large pip at the card centre, 36 pixels for spades and 30 for the others. Ranks
// 2..10 get pip layouts, and 11..13 court pictures. Numbers outside 1..52 become a placeholder.
void CardArt::PaintOwnFace(QPainter& p, int card)
{
    if (card < 1 || card > 52) {
        PaintPlaceholder(p, QString::number(card));
        return;
    }
    const int suit = SuitOf(card), rank = RankOf(card);
    p.save();
    PaintCardBase(p, Qt::white);
    PaintIndex(p, suit, rank);
    if (rank == 1)
        DrawPip(p, suit, QPointF(35.5, 48), suit == 4 ? 36 : 30);
    else if (rank <= 10)
        PaintPips(p, suit, rank);
    else
        PaintCourt(p, suit, rank);
    p.restore();
}

// Draws a white outlined card, then the design clipped to the rounded field, leaving a 4-pixel
// white margin. The inner restore drops the clip before the outer one restores the caller's state.
// An unknown back number leaves the plain white card.
void CardArt::PaintBack(QPainter& p, int back)
{
    p.save();
    PaintCardBase(p, Qt::white);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(kField, 2.5, 2.5);
    p.setClipPath(clip);
    switch (back) {
    case 1: PaintDotsBack(p); break;
    case 2: PaintLatticeBack(p, QColor(0x1c, 0x3f, 0x9a), QColor(0x9d, 0xc0, 0xf5), false); break;
    case 3: PaintLatticeBack(p, QColor(0xa3, 0x14, 0x1e), QColor(0xf8, 0xb4, 0xa8), true); break;
    case 4: PaintMountainBack(p); break;
    case 5: PaintChecksBack(p); break;
    case 6: PaintPianoBack(p); break;
    default: break;
    }
    p.restore();
    p.restore();
}

// Draws a grey card with a red cross and "?" above the given text, centred.
void CardArt::PaintPlaceholder(QPainter& p, const QString& text)
{
    p.save();
    PaintCardBase(p, QColor(0xee, 0xee, 0xee));
    p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2.0));
    p.drawLine(QPointF(6, 6), QPointF(Width - 6, Height - 6));
    p.drawLine(QPointF(Width - 6, 6), QPointF(6, Height - 6));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, Width, Height), Qt::AlignCenter, QStringLiteral("?\n") + text);
    p.restore();
}
