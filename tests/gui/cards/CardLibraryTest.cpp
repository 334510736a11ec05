#include <QCryptographicHash>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

#include "../common/GuiSupport.h"
#include "gui/cards/CardArt.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/QtCardLibrary.h"

namespace {

const QColor kFelt(0, 110, 45);

CardArt::Options OwnFaces()
{
    CardArt::Options o;
    o.ownFaces = true;
    return o;
}

// What a card area should look like: the felt with the picture drawn on it.
QImage Expected(const QPixmap& picture, qreal dpr)
{
    CardSurface s(nullptr, QSize(CardArt::Width, CardArt::Height));
    s.SetDevicePixelRatio(dpr);
    s.SetBackground(kFelt);
    s.Clear();
    s.DrawPixmap(picture, QPoint(0, 0));
    return s.Pixmap().toImage();
}

QImage Area(const CardSurface& s, QPoint at)
{
    const qreal d = s.DevicePixelRatio();
    return s.Pixmap().toImage().copy(QRect(qRound(at.x() * d), qRound(at.y() * d), qRound(CardArt::Width * d),
                                           qRound(CardArt::Height * d)));
}

QByteArray Digest(const QPixmap& pm)
{
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()), QCryptographicHash::Sha1);
}

struct Table {
    explicit Table(qreal dpr = 1.0) : lib(OwnFaces()), surface(nullptr, QSize(600, 230))
    {
        surface.SetDevicePixelRatio(dpr);
        surface.SetBackground(kFelt);
        surface.Clear();
        id = lib.RegisterSurface(&surface);
    }
    QImage Face(int card) { return Expected(lib.Art().Face(card, surface.DevicePixelRatio()), surface.DevicePixelRatio()); }
    QImage Back(int back) { return Expected(lib.Art().Back(back, surface.DevicePixelRatio()), surface.DevicePixelRatio()); }
    QtCardLibrary lib;
    CardSurface surface;
    SurfaceId id = 0;
};

} // namespace

TEST(CardArtTest, ElementIdsFollowTheCardNumber)
{
    const struct { int card; const char* id; } cases[] = {
        {1, "1_club"}, {10, "10_club"}, {11, "jack_club"}, {13, "king_club"}, {14, "1_diamond"},
        {23, "10_diamond"}, {38, "queen_heart"}, {40, "1_spade"}, {52, "king_spade"}, {0, ""}, {53, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardArt::ElementId(c.card), QString::fromLatin1(c.id)) << c.card;
}

TEST(CardArtTest, EveryOwnFaceAndBackIsADistinctPicture)
{
    CardArt art(OwnFaces());
    EXPECT_FALSE(art.DeckLoaded());
    std::set<QByteArray> seen;
    for (int card = 1; card <= 52; ++card) {
        const QPixmap pm = art.Face(card, 1.0);
        ASSERT_EQ(pm.size(), QSize(CardArt::Width, CardArt::Height));
        EXPECT_TRUE(seen.insert(Digest(pm)).second) << "face " << card;
    }
    for (int back = 1; back <= CardArt::BackCount; ++back)
        EXPECT_TRUE(seen.insert(Digest(art.Back(back, 1.0))).second) << "back " << back;
    const QStringList names = {"Dots", "Blue", "Red", "Mountain", "Checks", "Piano"};
    for (int back = 1; back <= 6; ++back)
        EXPECT_EQ(CardArt::BackName(back), names[back - 1]);
}

TEST(CardArtTest, DeckFacesAreDistinctWhenADeckIsInstalled)
{
    CardArt art;
    if (!art.DeckLoaded())
        GTEST_SKIP() << "no SVG card deck installed";
    std::set<QByteArray> seen;
    for (int card = 1; card <= 52; ++card)
        EXPECT_TRUE(seen.insert(Digest(art.Face(card, 1.0))).second) << "face " << card;
    // Rendering again comes from the cache: the very same picture.
    EXPECT_EQ(art.Face(7, 1.0).cacheKey(), art.Face(7, 1.0).cacheKey());
}

TEST(CardArtTest, AFaceDrawnStraightAwayComesFromTheDeck)
{
    // The deck is still being read when the first face is asked for.
    CardArt fresh;
    const QByteArray first = Digest(fresh.Face(40, 1.0));
    CardArt settled;
    if (!settled.DeckLoaded())
        GTEST_SKIP() << "no SVG card deck installed";
    EXPECT_EQ(first, Digest(settled.Face(40, 1.0)));
    CardArt own(OwnFaces());
    EXPECT_NE(first, Digest(own.Face(40, 1.0)));
    EXPECT_EQ(fresh.DeckName(), settled.DeckName());
}

TEST(CardArtTest, ADeckReadLaterGivesTheSameFaces)
{
    CardArt settled;
    if (!settled.DeckLoaded())
        GTEST_SKIP() << "no SVG card deck installed";
    CardArt::Options later;
    later.readLater = true;
    // Never asked to read: the first face reads it.
    CardArt asked(later);
    EXPECT_EQ(Digest(asked.Face(40, 1.0)), Digest(settled.Face(40, 1.0)));
    EXPECT_TRUE(asked.DeckLoaded());
    // Asked to read, twice: one deck, the same faces.
    CardArt read(later);
    read.ReadDeck();
    read.ReadDeck();
    EXPECT_TRUE(read.DeckLoaded());
    EXPECT_EQ(read.DeckName(), settled.DeckName());
    EXPECT_EQ(Digest(read.Face(1, 2.0)), Digest(settled.Face(1, 2.0)));
}

TEST(CardArtTest, MissingArtIsAPlaceholderNotACrash)
{
    CardArt art(OwnFaces());
    for (int n : {0, -3, 53, 99}) {
        const QPixmap face = art.Face(n, 1.0);
        EXPECT_FALSE(face.isNull());
        EXPECT_EQ(face.size(), QSize(CardArt::Width, CardArt::Height));
    }
    EXPECT_FALSE(art.Back(0, 1.0).isNull());
    EXPECT_FALSE(art.Back(7, 1.0).isNull());
    EXPECT_NE(Digest(art.Back(7, 1.0)), Digest(art.Back(1, 1.0)));
    CardArt::Options absent;
    absent.deck = QStringLiteral("svg-no-such-deck");
    CardArt fallback(absent);
    EXPECT_FALSE(fallback.DeckLoaded());
    EXPECT_EQ(Digest(fallback.Face(5, 1.0)), Digest(art.Face(5, 1.0)));
}

TEST(CardArtTest, PicturesFollowThePixelRatio)
{
    CardArt art(OwnFaces());
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        const QPixmap pm = art.Face(12, dpr);
        EXPECT_EQ(pm.devicePixelRatio(), dpr);
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(CardArt::Width, CardArt::Height));
        EXPECT_GE(pm.width(), qFloor(CardArt::Width * dpr));
    }
}

TEST(QtCardLibraryTest, InitializeDeckNeedsAKnownSurface)
{
    QtCardLibrary lib(OwnFaces());
    CardSurface s(nullptr, QSize(100, 100));
    EXPECT_EQ(lib.InitializeDeck(1), 0);
    const SurfaceId id = lib.RegisterSurface(&s);
    EXPECT_NE(lib.InitializeDeck(id), 0);
    lib.UnregisterSurface(id);
    EXPECT_EQ(lib.InitializeDeck(id), 0);
    lib.DrawCard(id, 1, 0, 0); // unknown surface: ignored
}

// Two cards of the same identity (a multi-deck shoe) each show their own
// state, because the status is set right before each is drawn.
TEST(QtCardLibraryTest, StatusIsKeptPerCardNumberBetweenCalls)
{
    struct Step { int card, status; bool setStatus; int x; };
    struct Case { const char* name; std::vector<Step> steps; std::vector<std::pair<int, int>> expect; };
    // expect: x position -> card number drawn face up, or -back when a back.
    const std::vector<Case> cases = {
        {"same card up then down", {{5, 1, true, 0}, {5, 0, true, 100}}, {{0, 5}, {100, -1}}},
        {"same card down then up", {{5, 0, true, 0}, {5, 1, true, 100}}, {{0, -1}, {100, 5}}},
        {"status stays until changed", {{7, 0, true, 0}, {7, 0, false, 100}, {8, 0, false, 200}},
         {{0, -1}, {100, -1}, {200, 8}}},
        {"cards start face up", {{52, 0, false, 0}, {1, 0, false, 100}}, {{0, 52}, {100, 1}}},
        {"other numbers keep theirs", {{9, 0, true, 0}, {22, 1, true, 100}, {9, 0, false, 200}},
         {{0, -1}, {100, 22}, {200, -1}}},
    };
    for (qreal dpr : {1.0, 2.0})
        for (const Case& c : cases) {
            Table t(dpr);
            for (const Step& s : c.steps) {
                if (s.setStatus)
                    t.lib.SetCardStatus(s.card, s.status);
                t.lib.DrawCard(t.id, s.card, s.x, 10);
            }
            for (auto [x, what] : c.expect) {
                const QImage want = what > 0 ? t.Face(what) : t.Back(-what);
                EXPECT_TRUE(Area(t.surface, QPoint(x, 10)) == want) << c.name << " at x " << x << " dpr " << dpr;
            }
        }
}

TEST(QtCardLibraryTest, DealCardDrawsLikeDrawCard)
{
    Table t;
    t.lib.SetCardStatus(30, 1);
    t.lib.DealCard(t.id, 30, 20, 20);
    t.lib.SetCardStatus(31, 0);
    t.lib.DealCard(t.id, 31, 200, 20);
    EXPECT_TRUE(Area(t.surface, QPoint(20, 20)) == t.Face(30));
    EXPECT_TRUE(Area(t.surface, QPoint(200, 20)) == t.Back(1));
}

TEST(QtCardLibraryTest, DrawBackIgnoresTheCurrentBack)
{
    Table t;
    for (int current = 1; current <= 6; ++current) {
        t.surface.Clear(); // a card's soft edge drawn twice over itself is darker
        t.lib.SetCurrentBack(current);
        for (int back = 1; back <= 6; ++back) {
            t.lib.DrawBack(t.id, back, 16 + 87 * (back - 1) - 10, 16);
            EXPECT_TRUE(Area(t.surface, QPoint(16 + 87 * (back - 1) - 10, 16)) == t.Back(back))
                << "back " << back << " with current " << current;
        }
        // A face-down card shows the current back.
        t.lib.SetCardStatus(3, 0);
        t.lib.DrawCard(t.id, 3, 0, 120);
        EXPECT_TRUE(Area(t.surface, QPoint(0, 120)) == t.Back(current)) << current;
    }
}

TEST(CardSurfaceTest, ClearRestoresTheBackground)
{
    CardSurface s(nullptr, QSize(120, 80));
    s.SetBackground([](QPainter& p, const QRect& r) { p.fillRect(r, Qt::blue); });
    s.Clear();
    const QImage clean = s.Pixmap().toImage();
    QtCardLibrary lib(OwnFaces());
    const SurfaceId id = lib.RegisterSurface(&s);
    lib.DrawCard(id, 1, 10, 5);
    EXPECT_FALSE(s.Pixmap().toImage() == clean);
    s.Clear();
    EXPECT_TRUE(s.Pixmap().toImage() == clean);
    EXPECT_EQ(clean.pixelColor(0, 0), QColor(Qt::blue));
}

TEST(CardSurfaceTest, AFeltPictureIsLeftAsItIsByTheCardsDrawnOnIt)
{
    // The surface starts as the picture itself: a card drawn on it must not
    // reach the picture, or every later clear would show it again.
    CardSurface s(nullptr, QSize(120, 80));
    QPixmap felt(QSize(120, 80) * s.DevicePixelRatio());
    felt.setDevicePixelRatio(s.DevicePixelRatio());
    felt.fill(Qt::darkGreen);
    const QImage pristine = felt.toImage();
    s.SetBackground(felt);
    s.Clear();
    EXPECT_TRUE(s.Pixmap().toImage() == pristine);
    QtCardLibrary lib(OwnFaces());
    const SurfaceId id = lib.RegisterSurface(&s);
    lib.DrawCard(id, 1, 10, 5);
    EXPECT_FALSE(s.Pixmap().toImage() == pristine);
    EXPECT_TRUE(felt.toImage() == pristine) << "the card went into the felt picture";
    s.Clear();
    EXPECT_TRUE(s.Pixmap().toImage() == pristine);
}

TEST(CardSurfaceTest, ABackgroundAskedForLaterIsTakenOnceWhenFirstNeeded)
{
    CardSurface s(nullptr, QSize(40, 30));
    int asked = 0;
    s.SetBackgroundLater([&asked, dpr = s.DevicePixelRatio()] {
        ++asked;
        QPixmap felt(QSize(40, 30) * dpr);
        felt.setDevicePixelRatio(dpr);
        felt.fill(Qt::darkGreen);
        return felt;
    });
    s.Clear();
    EXPECT_EQ(asked, 0) << "asked for before it was needed";
    EXPECT_EQ(s.Pixmap().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
    s.Clear();
    EXPECT_EQ(s.Pixmap().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
    EXPECT_EQ(asked, 1);
}

TEST(CardSurfaceTest, DrawingRepaintsTheWidgetOnceAndThePaintHookDoesNotLoop)
{
    CardSurfaceWidget felt(QSize(300, 200));
    QtCardLibrary lib(OwnFaces());
    const SurfaceId id = lib.RegisterSurface(&felt.Surface());
    int paints = 0;
    QMetaObject::Connection redraw = QObject::connect(&felt, &CardSurfaceWidget::painting, [&] {
        ++paints;
        // The table redraws itself here; that must not ask for another paint.
        felt.Surface().Clear();
        lib.DrawCard(id, 40, 20, 20);
    });
    felt.show();
    ASSERT_TRUE(RunUntil([&] { return paints > 0; }));
    Drain();
    const int settled = paints;
    Drain();
    EXPECT_EQ(paints, settled);

    QObject::disconnect(redraw);
    QObject::connect(&felt, &CardSurfaceWidget::painting, [&] { ++paints; });
    lib.DrawCard(id, 41, 100, 50);
    EXPECT_TRUE(RunUntil([&] { return paints > settled; }));
    const QImage shown = felt.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(shown.copy(QRect(100, 50, CardArt::Width, CardArt::Height)) ==
                Area(felt.Surface(), QPoint(100, 50)).convertToFormat(QImage::Format_ARGB32));
}
