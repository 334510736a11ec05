#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <chrono>
#include <future>

#include "gui/common/ArtAhead.h"

namespace {

using namespace std::chrono_literals;

QImage Filled(QColor colour)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(ArtAheadTest, ThePicturesPaintedAheadAreTakenOnceEach)
{
    ArtAhead::Worker worker(false);
    std::promise<void> reachedLast;
    worker.Paint({{QStringLiteral("red"), [] { return Filled(Qt::red); }},
                  {QStringLiteral("blue"), [] { return Filled(Qt::blue); }},
                  {QStringLiteral("last"), [&reachedLast] {
                       reachedLast.set_value();
                       return Filled(Qt::black);
                   }}});
    reachedLast.get_future().wait();
    const QImage blue = worker.Take(QStringLiteral("blue"));
    const QImage red = worker.Take(QStringLiteral("red"));
    ASSERT_FALSE(red.isNull());
    ASSERT_FALSE(blue.isNull());
    EXPECT_EQ(red.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(blue.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_TRUE(worker.Take(QStringLiteral("red")).isNull()) << "taken twice";
    EXPECT_TRUE(worker.Take(QStringLiteral("green")).isNull()) << "never asked for";
}

TEST(ArtAheadTest, APictureBeingPaintedIsWaitedFor)
{
    ArtAhead::Worker worker(false);
    std::promise<void> started, mayFinish;
    std::shared_future<void> finish = mayFinish.get_future().share();
    worker.Paint({{QStringLiteral("slow"), [&started, finish] {
                       started.set_value();
                       finish.wait();
                       return Filled(Qt::green);
                   }}});
    started.get_future().wait();
    auto taking = std::async(std::launch::async, [&] { return worker.Take(QStringLiteral("slow")); });
    EXPECT_EQ(taking.wait_for(50ms), std::future_status::timeout) << "taken before it was painted";
    mayFinish.set_value();
    const QImage picture = taking.get();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::green));
}

TEST(ArtAheadTest, APictureNotBegunIsLeftToTheCallerAndNotPainted)
{
    ArtAhead::Worker worker(false);
    std::promise<void> started, mayFinish;
    std::shared_future<void> finish = mayFinish.get_future().share();
    std::atomic<bool> secondPainted{false};
    worker.Paint({{QStringLiteral("first"), [&started, finish] {
                       started.set_value();
                       finish.wait();
                       return Filled(Qt::red);
                   }},
                  {QStringLiteral("second"), [&secondPainted] {
                       secondPainted = true;
                       return Filled(Qt::blue);
                   }}});
    started.get_future().wait();
    EXPECT_TRUE(worker.Take(QStringLiteral("second")).isNull()) << "the caller paints it";
    mayFinish.set_value();
    EXPECT_FALSE(worker.Take(QStringLiteral("first")).isNull());
    worker.End();
    EXPECT_FALSE(secondPainted);
}

TEST(ArtAheadTest, EndDropsWhatWasNotTaken)
{
    ArtAhead::Worker worker(false);
    worker.Paint({{QStringLiteral("left"), [] { return Filled(Qt::red); }}});
    worker.End();
    EXPECT_TRUE(worker.Take(QStringLiteral("left")).isNull());
    worker.Paint({{QStringLiteral("late"), [] { return Filled(Qt::red); }}});
    EXPECT_TRUE(worker.Take(QStringLiteral("late")).isNull()) << "nothing is painted after the end";
}

TEST(ArtAheadTest, TheFeltPaintedOnTheWorkerIsTheOneThePainterMakes)
{
    // Words and all: the worker sets up its own fonts.
    ArtAhead::Worker worker(true);
    const QString key = QStringLiteral("a picture with words");
    const auto paint = [] {
        QImage image(120, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkGreen);
        QPainter p(&image);
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(17);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("PAYS 3 TO 2"));
        return image;
    };
    std::promise<void> started;
    worker.Paint({{key, [&started, paint] {
                       started.set_value();
                       return paint();
                   }}});
    started.get_future().wait();
    const QImage ahead = worker.Take(key);
    ASSERT_FALSE(ahead.isNull());
    EXPECT_EQ(ahead, paint());
}

TEST(ArtAheadTest, TheFontsSetUpIsWaitedForOnlyWhenBegun)
{
    // Without the set-up on the worker the window thread goes straight on.
    ArtAhead::Worker without(false);
    const auto start = std::chrono::steady_clock::now();
    without.WaitForFonts();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // With it, it returns once fontconfig is set up, and the fonts work.
    ArtAhead::Worker with(true);
    with.WaitForFonts();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    EXPECT_GT(QFontMetrics(f).horizontalAdvance(QStringLiteral("Tavlora")), 0);
}

} // namespace
