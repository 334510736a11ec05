#include "gui/cards/DealMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DealMotion {

int MillisecondsFor(std::string_view dealSpeed)
{
    if (dealSpeed == "Slow")
        return 250;
    if (dealSpeed == "Normal")
        return 150;
    return 0;
}

QPointF FlightPosition(QPointF from, QPointF to, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const double eased = 1.0 - std::pow(1.0 - t, 3.0);
    return from + (to - from) * eased;
}

QPointF TakeOffPosition(QPointF place, QPointF shoe, double t)
{
    return FlightPosition(shoe, place, 1.0 - std::clamp(t, 0.0, 1.0));
}

FlipFrame FlipAt(QPointF topLeft, QSizeF size, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const double width = size.width() * std::abs(std::cos(std::numbers::pi * t));
    const double left = topLeft.x() + (size.width() - width) / 2.0;
    return {t > 0.5, QRectF(left, topLeft.y(), width, size.height())};
}

} // namespace DealMotion
