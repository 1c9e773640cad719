#pragma once
// The read-outs the mouse handlers write while the pointer moves or drags: the grid reference
// of a point, the unit under the pointer, and the length of the leg a rubber band spans.

#include "map/grid_reference.h"

#include <QPoint>
#include <QString>
#include <cstdint>

namespace vimra {

struct State;
struct Unit;

// The reference texts of a point already brought to whole pixels (beyond the 16-bit range it is
// taken at the range's end).
GridText grid_at(const State& s, double x, double y);

// Status panel 1: "Eastern: 48.92 - Northern: 58.60".
QString grid_readout(const GridText& g);

// Status panel 2: the unit's name, " - " and its type text.
QString unit_readout(const Unit& u);

// "53.04" as the four characters "5304" the fire-support dialogs take.
QString four_digits(const QString& reference);

// Where the centre of a dragged control of w x h pixels, grabbed at (dx, dy) inside it, would
// land with the pointer at (x, y): rounded, halves to even.
QPoint landing_point(double x, double y, int dx, int dy, double w, double h);

// The length of a leg in hundredths of a kilometre: per axis round(|delta| x 100 / pixperkm),
// then the rounded square root of the sum of the squares.
std::int32_t leg_length(int pixperkm, double x1, double y1, double x2, double y2);

}  // namespace vimra
