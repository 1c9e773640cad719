#pragma once
// The orientation arcs: a short arc in front of each shown unit on the side it faces, drawn by
// the map's paint (pen width 4) and by toggle_orientation (pen width 3), which the map export
// also calls to put the arcs into its picture.

#include <QPointF>
#include <cstdint>
#include <optional>

namespace vimra {

struct State;
class MapView;

struct ArcGeometry {
    double x = 0;  // centre
    double y = 0;
    double radius = 0;
    double start = 0;  // radians, counter-clockwise from the direction of increasing x
    double end = 0;
};

// 33 pixels while unit icons are small (zoom level 1 with the small-icon preference), else 45.
double orientation_radius(const State& s);

// The arc of a unit facing `orientation` (0 N, 1 NE, ... 7 NW) whose icon is centred on
// `icon_centre`; nothing for 8 (general) or any other value.
std::optional<ArcGeometry> orientation_arc(std::int16_t orientation, QPointF icon_centre, double radius);

// Switches the arcs on or off and draws them at once on the map picture, then repaints it.
// While the map export runs (savemap_active) it always draws them, into the export's persistent
// image, and leaves orientation_shown as it was.
void toggle_orientation(State& s, MapView& view);

}  // namespace vimra
