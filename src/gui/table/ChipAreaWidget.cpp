#include "gui/table/ChipAreaWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/table/TableArt.h"

namespace {

int pictureIndex(int denomination)
{
    switch (denomination) {
    case 1000: return 0;
    case 100: return 1;
    case 25: return 2;
    case 5: return 3;
    case 1: return 4;
    default: return 5;
    }
}

int buttonCode(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 4; }

} // namespace

ChipAreaWidget::ChipAreaWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(283, 244);
    const qreal dpr = devicePixelRatioF();
    const int values[6] = {1000, 100, 25, 5, 1, 0};
    for (int i = 0; i < 6; ++i)
        pictures_[i] = TableArt::PileChip(values[i], dpr);

    bet_ = new QLabel(QStringLiteral("0"), this);
    bet_->setObjectName(QStringLiteral("lblCurrentBet"));
    bet_->setGeometry(193, 91, 67, 20);
    bet_->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(21);
    f.setBold(true);
    bet_->setFont(f);
    QPalette pal = bet_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    bet_->setPalette(pal);
    bet_->setToolTip(QStringLiteral("Left / Right click stack to adjust bet"));
    // Clicks on the label belong to the area under it.
    bet_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(QStringLiteral("Left / Right click stack to adjust bet"));
}

void ChipAreaWidget::PaintChips(std::span<const ChipImage> chips)
{
    chips_.assign(chips.begin(), chips.end());
    update();
}

void ChipAreaWidget::paintEvent(QPaintEvent*)
{
    // The area reaches past the felt's right and bottom edges: the tray is
    // drawn for the part that shows, so its frame is seen whole.
    QSize shown = size();
    if (QWidget* felt = parentWidget())
        shown = shown.boundedTo(felt->size() - QSize(x(), y()) - QSize(2, 2));
    if (tray_.isNull() || tray_.deviceIndependentSize().toSize() != shown)
        tray_ = TableArt::ChipTray(shown, devicePixelRatioF());
    QPainter p(this);
    p.drawPixmap(0, 0, tray_);
    for (const ChipImage& c : chips_)
        p.drawPixmap(c.x, c.y, pictures_[pictureIndex(c.denomination)]);
}

void ChipAreaWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(buttonCode(e->button()), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}
