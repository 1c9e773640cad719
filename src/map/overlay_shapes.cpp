// Layers 12 to 15: arrows, map areas and polylines.

#include "map/overlay_canvas.h"
#include "map/overlay_inputs.h"
#include "map/overlay_layers.h"
#include "platform/canvas/draw_modes.h"

#include <algorithm>
#include <limits>

namespace vimra {
namespace {

constexpr std::int32_t kBlack = 0;

// Hatch patterns 0 to 5 are drawn with fill styles 2 to 7 (horizontal, vertical, "/", "\",
// cross, diagonal cross). Any other pattern gets a style that fills nothing.
int hatch_fill_style(std::int32_t pattern) {
    const std::int64_t style = static_cast<std::int64_t>(pattern) + fill_style::kHorizontal;
    return static_cast<int>(
        std::clamp<std::int64_t>(style, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void draw_polyline(OverlayCanvas& map, const State& s, const Polyline& p, std::int32_t colour, int width) {
    map.set_fore_colour(colour);
    map.set_draw_width(scaled_pen_width(s, width));
    map.polyline(&p.nodes[1], nodes_in_use(p.next_node));
}

}  // namespace

void paint_arrows(OverlayCanvas& map, const OverlayInputs& in) {
    const State& s = in.s;
    if (!s.arrows_shown) return;
    // Arrows are held at base scale and follow the zoom only here; positions keep their fractions.
    const double scale = s.pixperkm / 50.0;
    const auto at = [scale](std::int32_t c) { return safe_coordinate(c * scale); };
    for (int i = 0; i < arrows_in_use(s); ++i) {
        const Arrow& a = s.arrows[static_cast<std::size_t>(i)];
        map.set_draw_width(scaled_pen_width(s, a.width));
        map.set_fore_colour(a.color);
        map.set_draw_mode(draw_mode::kCopyPen);
        map.line(at(a.tail_x), at(a.tail_y), at(a.tip_x), at(a.tip_y));
        map.line(at(a.barb1_x), at(a.barb1_y), at(a.tip_x), at(a.tip_y));
        map.line(at(a.barb2_x), at(a.barb2_y), at(a.tip_x), at(a.tip_y));
    }
}

void paint_map_area_being_drawn(OverlayCanvas& map, const OverlayInputs& in) {
    const State& s = in.s;
    if (!s.map_area_mode || s.draw_point_no <= 1) return;
    if (s.map_area_count < 0 || s.map_area_count > kMaxMapAreas) return;
    map.set_draw_width(1);
    map.set_fore_colour(kBlack);
    const MapArea& area = s.map_areas[static_cast<std::size_t>(s.map_area_count)];
    const int nodes = nodes_in_use(area.next_node);
    for (int k = 1; k < nodes; ++k) {
        const MapPoint& a = area.nodes[k];
        const MapPoint& b = area.nodes[k + 1];
        map.line(a.x, a.y, b.x, b.y);
    }
}

void paint_map_areas(OverlayCanvas& map, const OverlayInputs& in) {
    const State& s = in.s;
    if (!s.map_areas_shown) return;
    map.set_fore_colour(kBlack);
    map.set_draw_width(1);
    const int count = std::clamp<int>(s.map_area_count, 0, kMaxMapAreas + 1);
    for (int i = 0; i < count; ++i) {
        const MapArea& area = s.map_areas[static_cast<std::size_t>(i)];
        switch (area.fill_mode) {
        case kFillNone: map.set_fill_style(fill_style::kTransparent); break;
        case kFillColor:
            // Left as it is afterwards: later layers draw with it until one sets copy pen.
            map.set_draw_mode(area.draw_mode);
            map.set_fill_colour(area.fill);
            map.set_fill_style(fill_style::kSolid);
            break;
        case kFillPattern:
            map.set_fore_colour(kBlack);
            map.set_fill_colour(kBlack);
            map.set_fill_style(hatch_fill_style(area.fill));
            break;
        default: break;  // drawn with the fill the surface holds
        }
        map.polygon(&area.nodes[1], nodes_in_use(area.next_node));
    }
}

void paint_polylines(OverlayCanvas& map, const OverlayInputs& in) {
    const State& s = in.s;
    if (!s.polylines_shown) return;
    map.set_draw_mode(draw_mode::kCopyPen);
    for (int i = 1; i <= last_polyline(s); ++i) {
        const Polyline& p = s.polylines[static_cast<std::size_t>(i)];
        draw_polyline(map, s, p, p.color, p.width);
    }
    // The polyline being drawn, in the pen chosen for it while its rubber band shows.
    const int drawn = s.polyline_in_progress;
    if (drawn <= 0 || drawn > kMaxPolylines) return;
    const Polyline& p = s.polylines[static_cast<std::size_t>(drawn)];
    if (in.band_visible) {
        draw_polyline(map, s, p, in.polyline_preview.colour, in.polyline_preview.width);
    } else {
        draw_polyline(map, s, p, p.color, p.width);
    }
}

}  // namespace vimra
