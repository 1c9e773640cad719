#pragma once
// The arithmetic of an arrow: the two head strokes for a shaft, and the conversion of what the
// rubber band shows at the current zoom into the base scale the records hold (50 pixels per km).
//
// The head follows the program's own rule, pi taken as 3.14 and the angle rounded to whole
// degrees, so a stored head is exactly the one the program always drew; it is not the exact
// geometric head.

#include "model/records.h"

#include <QPointF>
#include <cstdint>

namespace vimra {

struct ArrowHead {
    QPointF barb1;  // free end of the first stroke (the stroke runs from here to the tip)
    QPointF barb2;
};

// The direction of the shaft (x1, y1) -> (x2, y2) in whole degrees, counter-clockwise from the
// positive x axis with screen-up positive; a zero-length shaft points down (270).
int arrow_direction(double x1, double y1, double x2, double y2);

// The head strokes of a shaft drawn `width` pixels wide; each is width + 10 long.
ArrowHead arrowhead(double x1, double y1, double x2, double y2, int width);

// A map-pixel value at the current zoom in base pixels, single precision, half to even.
std::int32_t to_base_pixels(double value, int pixperkm);
// An on-screen pen width in base pixels, half to even (5 at level 3 is 2, at level 1 10).
std::int16_t to_base_width(int width, int pixperkm);

// The record of the arrow the rubber band shows: tail, tip and head at the current zoom.
Arrow arrow_record(std::int32_t colour, int width, QPointF tail, QPointF tip, const ArrowHead& head,
                   int pixperkm);

}  // namespace vimra
