/*
 * Checks that the felt and pile chip pictures TableArt::Prepare makes equal what Felt and PileChip
 * draw on demand at ratios 1 and 2, and that a prepared picture is used only for the size and
 * ratio it was prepared for.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <map>

#include "gui/table/TableArt.h"

namespace {

QImage Argb(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

const QSize kFelt(634, 436);

TEST(TableArtTest, PreparedPicturesAreTheOnesDrawnOnTheSpot)
{
    for (qreal dpr : {1.0, 2.0}) {
        // The reference pictures are drawn before Prepare, so they come from drawing on the spot.
        const QImage felt = Argb(TableArt::Felt(kFelt, dpr));
        std::map<int, QImage> chips;
        for (int d : {0, 1, 5, 25, 100, 1000})
            chips[d] = Argb(TableArt::PileChip(d, dpr));

        TableArt::Prepare(kFelt, dpr);
        const QPixmap prepared = TableArt::Felt(kFelt, dpr);
        EXPECT_EQ(prepared.devicePixelRatio(), dpr);
        EXPECT_EQ(Argb(prepared), felt) << dpr;
        for (int d : {0, 1, 5, 25, 100, 1000})
            EXPECT_EQ(Argb(TableArt::PileChip(d, dpr)), chips[d]) << d << " at " << dpr;
        // Taken once; then drawn again, alike.
        EXPECT_EQ(Argb(TableArt::Felt(kFelt, dpr)), felt) << dpr;
    }
}

TEST(TableArtTest, APictureFromAnotherRatioIsNotTaken)
{
    const QImage one = Argb(TableArt::Felt(kFelt, 1.0));
    // Preparing at ratio 2 must not hand the 2x picture to a ratio 1 request: the felt comes back
    // at ratio 1 and at its logical size.
    TableArt::Prepare(kFelt, 2.0);
    const QPixmap felt = TableArt::Felt(kFelt, 1.0);
    EXPECT_EQ(felt.devicePixelRatio(), 1.0);
    EXPECT_EQ(felt.size(), kFelt);
    EXPECT_EQ(Argb(felt), one);
    // Nor another size.
    TableArt::Prepare(QSize(100, 50), 1.0);
    EXPECT_EQ(Argb(TableArt::Felt(kFelt, 1.0)), one);
    EXPECT_EQ(TableArt::Felt(QSize(100, 50), 1.0).size(), QSize(100, 50));
}

} // namespace
