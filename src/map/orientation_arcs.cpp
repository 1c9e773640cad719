#include "map/orientation_arcs.h"

#include "map/map_view.h"
#include "map/overlay_inputs.h"
#include "model/state.h"
#include "platform/canvas/drawing_surface.h"
#include "platform/canvas/map_picture.h"

#include <array>

namespace vimra {
namespace {

// The program's pi, a single-precision value.
constexpr double kPi = static_cast<double>(3.1417f);

struct Facing {
    double dx, dy;      // the centre moves away from the side faced (dy positive downwards)
    double start, end;  // multiples of pi
};

// Each arc spans 0.4 pi around the direction faced.
constexpr std::array<Facing, 8> kFacings{{
    {0, 20, 0.3, 0.7},       // N
    {-13, 12, 0.05, 0.45},   // NE
    {-20, 0, 1.8, 0.2},      // E
    {-13, -12, 1.55, 1.95},  // SE
    {0, -20, 1.3, 1.7},      // S
    {13, -12, 1.05, 1.45},   // SW
    {20, 0, 0.8, 1.2},       // W
    {13, 12, 0.55, 0.95},    // NW
}};

}  // namespace

double orientation_radius(const State& s) { return small_icons_on(s) ? 33 : 45; }

std::optional<ArcGeometry> orientation_arc(std::int16_t orientation, QPointF icon_centre, double radius) {
    if (orientation < 0 || orientation >= static_cast<int>(kFacings.size())) return std::nullopt;
    const Facing& f = kFacings[static_cast<std::size_t>(orientation)];
    return ArcGeometry{icon_centre.x() + f.dx, icon_centre.y() + f.dy, radius, kPi * f.start, kPi * f.end};
}

void toggle_orientation(State& s, MapView& view) {
    const double radius = orientation_radius(s);
    MapPicture& map = *view.picMap();
    DrawingSurface& surface = map.surface();
    surface.set_draw_width(3);
    surface.set_fore_colour(0);

    const bool before = s.orientation_shown;
    s.orientation_shown = s.savemap_active ? true : !s.orientation_shown;
    if (s.orientation_shown) {
        const OverlayInputs in = OverlayInputs::from_map(s, map);
        for (int i = 0; i < units_in_use(s); ++i) {
            if (!in.unit_shown(i)) continue;
            const Unit& u = s.units[static_cast<std::size_t>(i)];
            surface.set_fore_colour(side_colour(s, u));
            if (const auto arc = orientation_arc(u.orientation, in.icon_centre(i), radius))
                surface.circle(arc->x, arc->y, arc->radius, {}, arc->start, arc->end);
        }
    } else {
        surface.cls();
    }
    if (s.savemap_active) s.orientation_shown = before;

    // On screen the repaint clears what was just drawn and paints the arcs of the layers.
    view.refresh();
    surface.set_fore_colour(0);
}

}  // namespace vimra
