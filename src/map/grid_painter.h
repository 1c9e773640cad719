#pragma once
// The kilometre grid and the two rulers. Lines lie 8 % of a square right of and 59 % of a square
// below each square's corner, the same origin the grid references use.

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace vimra {

struct State;

inline const QColor kGridColor{0, 0, 192};

// The x of vertical grid line i and the y of horizontal line j at the current zoom.
double grid_line_x(const State& s, int i);
double grid_line_y(const State& s, int j);

// A ruler number as printed: its decimal text with a leading blank, last two characters
// (29 -> "29", 5 -> " 5", 100 -> "00", -3 -> "-3").
QString ruler_label(int n);

// Draws the grid lines that cross `exposed` on a map picture of the given size.
void paint_grid(QPainter& p, const State& s, double map_width, double map_height,
                const QRectF& exposed);

// The rulers: numbers along a strip as wide (tall) as the map picture.
void paint_horizontal_ruler(QPainter& p, const State& s, const QRectF& exposed);
void paint_vertical_ruler(QPainter& p, const State& s, const QRectF& exposed);

}  // namespace vimra
