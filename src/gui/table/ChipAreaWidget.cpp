#include "gui/table/ChipAreaWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <iterator>

#include "gui/table/TableArt.h"

namespace {

constexpr int kPiles = static_cast<int>(std::size(ChipDenominations));

// A denomination the area does not know shows as the half unit, the last pile.
int pictureIndex(int denomination)
{
    const auto* it = std::find(std::begin(ChipDenominations), std::end(ChipDenominations), denomination);
    return it == std::end(ChipDenominations) ? kPiles - 1 : static_cast<int>(it - std::begin(ChipDenominations));
}

int buttonCode(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 4; }

constexpr int kWidth = 283, kHeight = 244;
const QRect kBetLabel(193, 91, 67, 20);
constexpr int kBetFontPixels = 21;

QRect scaled(const QRect& r, qreal s)
{
    const int l = qRound(r.left() * s), t = qRound(r.top() * s);
    return QRect(l, t, qRound((r.left() + r.width()) * s) - l, qRound((r.top() + r.height()) * s) - t);
}

} // namespace

ChipAreaWidget::ChipAreaWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);

    bet_ = new QLabel(QStringLiteral("0"), this);
    bet_->setObjectName(QStringLiteral("lblCurrentBet"));
    bet_->setGeometry(kBetLabel);
    bet_->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(kBetFontPixels);
    f.setBold(true);
    bet_->setFont(f);
    QPalette pal = bet_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    bet_->setPalette(pal);
    bet_->setToolTip(tr("Left / Right click stack to adjust bet"));
    // Clicks on the label belong to the area under it.
    bet_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(tr("Left / Right click stack to adjust bet"));
}

void ChipAreaWidget::SetScale(qreal scale)
{
    if (scale <= 0 || qFuzzyCompare(scale, scale_))
        return;
    scale_ = scale;
    setFixedSize(qRound(kWidth * scale), qRound(kHeight * scale));
    // Pictures at the finer resolution, painted through the scaled painter
    // when next shown.
    for (QPixmap& picture : pictures_)
        picture = QPixmap();
    tray_ = QPixmap();
    bet_->setGeometry(scaled(kBetLabel, scale));
    QFont f = bet_->font();
    f.setPixelSize(qRound(kBetFontPixels * scale));
    bet_->setFont(f);
    update();
}

void ChipAreaWidget::PaintChips(std::span<const ChipImage> chips)
{
    chips_.assign(chips.begin(), chips.end());
    update();
}

const QPixmap& ChipAreaWidget::Pile(int index)
{
    QPixmap& picture = pictures_[index];
    if (picture.isNull())
        picture = TableArt::PileChip(ChipDenominations[index], devicePixelRatioF() * scale_);
    return picture;
}

QSize ChipAreaWidget::TrayShown(int roomRight, int roomDown, qreal scale)
{
    return QSize(kWidth, kHeight).boundedTo(QSize(qFloor(roomRight / scale), qFloor(roomDown / scale)) - QSize(2, 2));
}

void ChipAreaWidget::paintEvent(QPaintEvent*)
{
    // The area reaches past the felt's right and bottom edges: the tray is
    // drawn for the part that shows, so its frame is seen whole.
    QSize shown(kWidth, kHeight);
    if (QWidget* felt = parentWidget())
        shown = TrayShown(felt->width() - x(), felt->height() - y(), scale_);
    if (tray_.isNull() || tray_.deviceIndependentSize().toSize() != shown)
        tray_ = TableArt::ChipTray(shown, devicePixelRatioF() * scale_);
    QPainter p(this);
    p.scale(scale_, scale_);
    p.drawPixmap(0, 0, tray_);
    for (const ChipImage& c : chips_)
        p.drawPixmap(c.x, c.y, Pile(pictureIndex(c.denomination)));
}

void ChipAreaWidget::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseReleased(buttonCode(e->button()), static_cast<int>(e->position().x() / scale_),
                       static_cast<int>(e->position().y() / scale_));
}
