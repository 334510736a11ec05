#pragma once
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <iterator>
#include <vector>

#include "core/chips/cChip.h"
#include "core/table/TableView.h"

// The chip area: the player's money painted as six piles on a tray, and the
// current bet. Clicks go to the table with chip-area pixel coordinates.
class ChipAreaWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChipAreaWidget(QWidget* parent = nullptr);

    void PaintChips(std::span<const ChipImage> chips);
    QLabel* BetLabel() const { return bet_; }
    int PaintedChips() const { return static_cast<int>(chips_.size()); }
    // Shown this many times larger; chips and clicks stay in chip-area pixels.
    void SetScale(qreal scale);
    qreal Scale() const { return scale_; }
    // The part of the tray that shows with this much room to the felt's
    // right and bottom edges (in felt pixels), in chip-area pixels.
    static QSize TrayShown(int roomRight, int roomDown, qreal scale);

signals:
    // A mouse button released: the table's button code and chip-area pixels.
    void mouseReleased(int button, int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap tray_;
    // One chip of each pile, painted when first shown.
    const QPixmap& Pile(int index);
    QPixmap pictures_[std::size(ChipDenominations)];
    std::vector<ChipImage> chips_;
    QLabel* bet_;
    qreal scale_ = 1.0;
};
