#pragma once
// Edge scrolling: a pointer (or a drag) near an edge of the visible map scrolls it 10 pixels that
// way, once per mouse event and axis; there is no timer. The zones are 4 pixels at the left and
// top, 8 at the right and 20 at the bottom, and scrolling stops up to 10 pixels short of either
// end of a scroll bar.

#include <QPoint>

namespace vimra {

class MapView;

struct ScrollAxis {
    int value = 0;
    int min = 0;
    int max = 0;
};

// The scroll steps (-10, 0 or +10 per axis) for the pointer at map pixel (x, y) in a view of
// view_w x view_h pixels.
QPoint edge_steps(int x, int y, ScrollAxis h, ScrollAxis v, int view_w, int view_h);

// Applies the steps to scrlHmap / scrlVmap and repaints the map after each.
void edge_scroll(MapView& view, int x, int y);

}  // namespace vimra
