#pragma once
#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <vector>

#include "gui/common/ArtAhead.h"

// The table's own pictures, painted by us at the screen's pixel ratio.
namespace TableArt {

QPixmap Felt(QSize size, qreal dpr);
QPixmap ActionPanel(QSize size, qreal dpr);
QPixmap StatusPanel(QSize size, qreal dpr);
QPixmap ChipTray(QSize size, qreal dpr);
QPixmap ButtonFace(bool down, qreal dpr);
QPixmap Arrow(qreal dpr);
QCursor HandCursor();
// A chip seen from the front-top, as it lies in a pile (32 wide); 0 is the half unit.
QPixmap PileChip(int denomination, qreal dpr);
// A chip seen from above, for the bet and insurance images.
QPixmap SmallChip(int denomination, QSize size, qreal dpr);

// The pictures the table window shows first, painted ahead (ArtAhead) at
// this pixel ratio; the functions above take them when asked for the same.
struct FirstPictures {
    QSize felt, actionPanel, statusPanel, chipTray;
    std::vector<int> piles;
    // Others with words the window shows before the felt (its icon).
    std::vector<ArtAhead::Job> before;
};
void PaintAhead(const FirstPictures& first, qreal dpr);

} // namespace TableArt
