/*
 * Tests the splash window: its size and window flags, that a click or close() hides it, and that
 * it shows green felt away from its art. It also checks that its grab equals BrandArt::PaintSplash
 * drawn directly with the same version text. The pictures painted ahead are checked per ratio
 * against frmSplash::Picture, shown to be read from the resource in place, and shown to be named
 * by both language and ratio. The last test installs German translators and removes them before
 * any expectation is checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "Version.h"
#include "gui/common/BrandArt.h"
#include "gui/shell/frmSplash.h"
#include <QPainter>
#include <QResource>
#include <QTranslator>

// The translations are compiled into a static library: registered by hand.
static void LoadTranslationResources() { Q_INIT_RESOURCE(tavlora_translations); }

namespace {

// Sends a press and then a release straight to the widget through sendEvent, so no event loop or
// real pointer is needed; the release reports Qt::NoButton as the buttons still held.
void Click(QWidget* w, QPoint at, Qt::MouseButton button)
{
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

TEST(frmSplashTest, BorderlessTopmostAndOfItsSize)
{
    frmSplash splash;
    EXPECT_EQ(splash.size(), QSize(461, 284));
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(frmSplashTest, AClickClosesIt)
{
    // A fresh splash for each button, so the right-button case does not start from a window the
    // left click already hid.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        frmSplash splash;
        splash.show();
        ASSERT_TRUE(splash.isVisible());
        Click(&splash, QPoint(200, 100), button);
        EXPECT_FALSE(splash.isVisible());
    }
}

TEST(frmSplashTest, TheLoadStepClosesIt)
{
    frmSplash splash;
    splash.show();
    splash.close();
    EXPECT_FALSE(splash.isVisible());
}

TEST(frmSplashTest, ShowsAPictureOnGreen)
{
    frmSplash splash;
    // grab() renders the widget without it being shown.
    const QImage image = splash.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Away from the pictures the felt shows: green above red and blue.
    for (QPoint p : {QPoint(30, 30), QPoint(440, 270), QPoint(300, 235)}) {
        // Points are logical, so multiplying by the image's device pixel ratio finds the same spot
        // on a dense grab, e.g. (440, 270) at ratio 2 reads pixel (880, 540).
        const QColor c = image.pixelColor(p * image.devicePixelRatio());
        EXPECT_GT(c.green(), c.red() + 30) << p.x() << "," << p.y();
        EXPECT_GT(c.green(), c.blue() + 30) << p.x() << "," << p.y();
    }
}

TEST(frmSplashTest, ThePicturePaintedAheadIsTheOneDrawnOnTheSpot)
{
    frmSplash splash;
    // Both sides are turned into Format_ARGB32 so QImage equality compares pixels rather than
    // storage formats.
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal dpr = splash.devicePixelRatioF();
    // The direct image is sized in device pixels and tagged with the same ratio, so the painter
    // scales logical coordinates as the grab does; the black fill gives any unpainted pixel a
    // known value.
    QImage direct(splash.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    direct.setDevicePixelRatio(dpr);
    direct.fill(Qt::black);
    {
        QPainter p(&direct);
        // The version text must be the one the splash shows, or the two pictures differ.
        BrandArt::PaintSplash(p, splash.size(), QStringLiteral("Version " TAVLORA_VERSION_TEXT));
    }
    EXPECT_EQ(shown, direct.convertToFormat(QImage::Format_ARGB32));
}

TEST(frmSplashTest, ThePicturePaintedAtBuildTimeIsTheOneOfTheWordsInUse)
{
    // English, the language the tests run in, at each ratio painted ahead.
    for (const int dpr : frmSplash::RatiosPaintedAhead) {
        const QImage ahead = frmSplash::PaintedAhead(dpr);
        ASSERT_FALSE(ahead.isNull()) << "no picture painted ahead at " << dpr;
        EXPECT_EQ(ahead.size(), QSize(461, 284) * dpr);
        EXPECT_EQ(ahead, frmSplash::Picture(dpr)) << "at " << dpr;
    }
    // The common ratio's is read where it lies in the program, not copied.
    const QResource one(QStringLiteral(":/splash/") + frmSplash::PaintedAheadName(1));
    // Equal pointers show the image wraps the bytes of the ":/splash/" resource rather than a copy
    // of them.
    EXPECT_EQ(frmSplash::PaintedAhead(1).constBits(), one.data());
}

TEST(frmSplashTest, OtherWordsOrRatiosNameAnotherPicture)
{
    const QString english = frmSplash::PaintedAheadName(1);
    EXPECT_NE(english, frmSplash::PaintedAheadName(2));
    // The .qm files under ":/i18n/" can load only after the static library's resources are
    // registered.
    LoadTranslationResources();
    QTranslator table, shell;
    ASSERT_TRUE(table.load(QStringLiteral(":/i18n/tavlora_table_de.qm")));
    ASSERT_TRUE(shell.load(QStringLiteral(":/i18n/tavlora_shell_de.qm")));
    QCoreApplication::installTranslator(&table);
    QCoreApplication::installTranslator(&shell);
    const QString inGerman = frmSplash::PaintedAheadName(1);
    // Results are captured while German is active and checked after both translators are removed,
    // so a failed expectation leaves English for later tests.
    const bool found = !frmSplash::PaintedAhead(1).isNull();
    const bool inPlace = frmSplash::PaintedAhead(1).constBits() ==
                         QResource(QStringLiteral(":/splash/") + frmSplash::PaintedAheadName(1)).data();
    QCoreApplication::removeTranslator(&shell);
    QCoreApplication::removeTranslator(&table);
    EXPECT_NE(english, inGerman);
    EXPECT_TRUE(found) << "German is painted ahead too";
    EXPECT_TRUE(inPlace) << "German is copied";
}

} // namespace
