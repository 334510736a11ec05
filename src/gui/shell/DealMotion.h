#pragma once
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <string_view>

// The geometry of a card in motion, by progress t from 0 (start) to 1 (end).
namespace DealMotion {

// Milliseconds one card's motion takes at a play speed ("Slow", "Normal",
// "Fast"); an unknown speed moves nothing.
int MillisecondsFor(std::string_view dealSpeed);

// Where a dealt card's top left lies: it leaves quickly and settles softly.
QPointF FlightPosition(QPointF from, QPointF to, double t);

// A card turning over in place: the back narrows to the card's centre line,
// then the face widens out from it.
struct FlipFrame {
    bool face;
    QRectF area;
};
FlipFrame FlipAt(QPointF topLeft, QSizeF size, double t);

} // namespace DealMotion
