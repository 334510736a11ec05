#include "gui/table/DeckStatusWidget.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

DeckStatusWidget::DeckStatusWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(119, 17);
}

void DeckStatusWidget::SetPercent(int percent)
{
    if (percent == percent_)
        return;
    percent_ = percent;
    update();
}

void DeckStatusWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), QColor(40, 40, 40));
    p.fillRect(inner, QColor(230, 230, 225));
    const int fill = std::min(inner.width(), static_cast<int>(std::lrint(inner.width() * percent_ / 100.0)));
    p.fillRect(QRect(inner.topLeft(), QSize(fill, inner.height())), QColor(0, 0, 192));
}
