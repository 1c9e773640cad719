#pragma once
// Where a unit's icon, name tag and overview marker stand: plain arithmetic on fractional map
// positions, shared by placing, moving, rescaling and loading so that they all agree.

#include "model/map_point.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstdint>

namespace vimra {

// The top-left corner of an icon of `size` centred on (x, y). With `quarter` the corner is offset
// by a quarter of the size instead of a half: a normal-size picture that a small one (half its
// size) replaces straight away, so that the small picture ends up centred.
QPointF centred_icon_top_left(double x, double y, QSizeF size, bool quarter);

// The name tag's top-left corner: 2 pixels below the icon, centred under it.
QPointF name_tag_top_left(const QRectF& icon, double tag_width);

// The icon's centre in whole pixels, halves to even: where a unit's path starts.
MapPoint icon_centre(const QRectF& icon);

// The overview marker's top-left corner stands for the icon's top-left corner, scaled by the
// ratio of the map's size to the overview's outer size.
QPointF overview_marker_top_left(QPointF icon_top_left, QSizeF map, QSizeF overview_outer);

// The map point of an overview point, by the ratio of the map to the overview's outer size, and
// the top-left corner of an icon of `size` centred there.
QPointF icon_top_left_from_overview(QPointF overview_point, QSizeF map, QSizeF overview_outer, QSizeF size);

// --- zoom steps --------------------------------------------------------------------------------

enum class IconRebuild { None, Small, Normal };

struct IconZoomRule {
    IconRebuild rebuild = IconRebuild::None;
    bool halve = false;  // points halved (zooming out) or doubled (zooming in)
    bool moves = false;  // false for a pair of levels that is not a single step
};

// How an icon and its unit's points follow a zoom step from level `from` to `to`.
IconZoomRule icon_zoom_rule(int from, int to, bool pref_small_units);

// The icon's new top-left corner after the step. `before` is the icon's size before its picture
// is rebuilt in this step, `after` its size afterwards (the same when it is not rebuilt). The
// icon's centre lands on the scaled position of its old centre to within a pixel.
QPointF zoomed_icon_top_left(int from, int to, bool pref_small_units, QPointF top_left, QSizeF before,
                             QSizeF after);

// A point coordinate halved (halves to even) or doubled; doubling saturates at the 32-bit range.
std::int32_t halve_coordinate(std::int32_t v);
std::int32_t double_coordinate(std::int32_t v);

}  // namespace vimra
