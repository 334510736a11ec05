#pragma once
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <string_view>

// The geometry of a card in motion, by progress t from 0 (start) to 1 (end).
namespace DealMotion {

// The shoe the main felt's cards come from, in felt units: just above the
// felt's top edge, left of the status panel, so a card slides in from there.
inline constexpr QPoint FeltShoe{340, -80};

// Milliseconds one card's motion takes at a play speed ("Slow", "Normal",
// "Fast"); an unknown speed moves nothing.
int MillisecondsFor(std::string_view dealSpeed);

// Where a dealt card's top left lies: it leaves quickly and settles softly.
QPointF FlightPosition(QPointF from, QPointF to, double t);

// Where a card taken off lies: the deal played backwards, so it starts
// softly and leaves toward the shoe quickly.
QPointF TakeOffPosition(QPointF place, QPointF shoe, double t);

// A card turning over in place: the back narrows to the card's centre line,
// then the face widens out from it.
struct FlipFrame {
    bool face;
    QRectF area;
};
FlipFrame FlipAt(QPointF topLeft, QSizeF size, double t);

} // namespace DealMotion
