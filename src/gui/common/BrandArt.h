#pragma once
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "gui/common/ArtAhead.h"

class QPainter;

// The program's own pictures outside the table: the splash picture and the
// program icon, painted by us.
namespace BrandArt {

// The splash picture: title, two cards, chips, tagline and version on green.
void PaintSplash(QPainter& p, QSize size, const QString& versionText);
// The splash picture's words in the language in use, but for the version.
QStringList SplashTexts();

// An Ace of spades with a chip before it, for the window icons.
QPixmap IconPixmap(int size);
QImage IconImage(int size);
// The sizes of the program icon a window system is offered.
inline constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Painting them (on ArtAhead's worker): the icon takes them from there.
QString IconKey(int size);
std::vector<ArtAhead::Job> IconSizesAhead();
// The program icon in the usual sizes, for the main window and the about box;
// each size is painted when first asked for.
QIcon ProgramIcon();

// Pieces, in logical coordinates of the painter.
// A card face: rank text ("A", "K", ...) and a suit 1 clubs, 2 diamonds, 3 hearts, 4 spades.
void PaintCard(QPainter& p, const QRectF& r, const QString& rank, int suit);
// A chip seen from above.
void PaintChipTop(QPainter& p, QPointF centre, qreal radius, QColor colour);
// A pile of chips seen from the front and a little above; bottom is the pile's foot.
void PaintChipPile(QPainter& p, QPointF bottom, qreal width, int count, QColor colour);

} // namespace BrandArt
