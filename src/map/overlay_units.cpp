// Layers 7 to 11: what the units carry on the map (areas of operations, paths, orientation arcs).

#include "map/orientation_arcs.h"
#include "map/overlay_canvas.h"
#include "map/overlay_inputs.h"
#include "map/overlay_layers.h"
#include "platform/canvas/draw_modes.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"

namespace vimra {
namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kLabelColour = rgb(51, 102, 255);

std::int32_t aoo_border(const Unit& u) {
    return u.side == QLatin1String("bluefor") ? rgb(102, 153, 0) : rgb(128, 128, 128);
}

// The label of a path node: its date/time text; a number from an edited file prints as a
// number would.
QString node_label(const TaggedValue& v) {
    // A non-negative Single gets a blank where a negative one has its minus sign, so numbers of
    // either sign line up.
    switch (v.kind) {
    case TaggedValue::Kind::Empty: return {};
    case TaggedValue::Kind::Int32: return with_leading_blank(static_cast<std::int64_t>(v.i));
    case TaggedValue::Kind::Single: return (v.f < 0 ? QString() : QStringLiteral(" ")) + plain_single(v.f);
    case TaggedValue::Kind::Double: return with_leading_blank(v.d);
    case TaggedValue::Kind::Text: return v.text;
    }
    return {};
}

// There is no range check here: callers either loop below `units_in_use` or test `valid_unit_slot`
// first.
const Unit& unit_at(const State& s, int slot) { return s.units[static_cast<std::size_t>(slot)]; }

void line_between(OverlayCanvas& c, const MapPoint& a, const MapPoint& b) { c.line(a.x, a.y, b.x, b.y); }

}  // namespace

// Sets the pen width once for the whole layer. `paint_unit_area` does not set it, so this must run
// before units are painted one by one.
void begin_areas_of_operation(OverlayCanvas& map, const OverlayInputs& in) {
    if (in.s.aoo_shown) map.set_draw_width(2);
}

// Paints one unit's area and leaves the canvas with copy pen, transparent fill and black colours,
// so units can follow each other in any number. It relies on the width from
// `begin_areas_of_operation`.
void paint_unit_area(OverlayCanvas& map, const OverlayInputs& in, int slot) {
    const State& s = in.s;
    if (!s.aoo_shown || !in.unit_shown(slot)) return;
    // The tool redraws its unit's area while it runs (layer 8).
    if (s.aoo_mode && slot == in.area_tool_unit()) return;
    const Unit& u = unit_at(s, slot);
    // Border and interior both tint the map.
    map.set_draw_mode(draw_mode::kMaskPen);
    // The fill must be solid for the interior to show. With mask pen a channel of 128 stays 128
    // over white (255) and becomes 0 over black, so dark map detail remains readable through the
    // area.
    map.set_fill_style(fill_style::kSolid);
    map.set_fore_colour(aoo_border(u));
    map.set_fill_colour(side_colour(s, u));
    // Corners are stored from index 1, so the polygon starts at the second array entry and takes
    // `aoo_vertices` points from there.
    map.polygon(&u.aoo_points[1], aoo_vertices(u));
    // Without this reset, later layers would combine with the map too: `paint_area_being_drawn`,
    // for one, sets only width and colour.
    map.set_draw_mode(draw_mode::kCopyPen);
    map.set_fill_style(fill_style::kTransparent);
    map.set_fill_colour(kBlack);
    map.set_fore_colour(kBlack);
}

void paint_areas_of_operation(OverlayCanvas& map, const OverlayInputs& in) {
    begin_areas_of_operation(map, in);
    for (int i = 0; i < units_in_use(in.s); ++i) paint_unit_area(map, in, i);
}

// Draws the outline of the area the tool is working on, which `paint_unit_area` leaves out in this
// mode. It sets its own width because `begin_areas_of_operation` does nothing while areas are
// hidden.
void paint_area_being_drawn(OverlayCanvas& map, const OverlayInputs& in) {
    const State& s = in.s;
    const int slot = in.area_tool_unit();
    if (!s.aoo_mode || s.draw_point_no <= 2 || !valid_unit_slot(s, slot)) return;
    map.set_draw_width(2);
    map.set_fore_colour(kBlack);
    // Open: the closing edge appears when the area is finished and layer 7 shows it.
    const Unit& u = unit_at(s, slot);
    // Three corners give the edges 1-2 and 2-3; the bound stops before an edge would need a fourth
    // point.
    for (int k = 1; k < aoo_vertices(u); ++k) line_between(map, u.aoo_points[k], u.aoo_points[k + 1]);
}

// Draws the current unit's path while the path tool is active, without node labels. It does not
// look at `waypts_shown` or at whether the unit is shown, so the path being edited appears even
// when the other paths are off.
void paint_selected_path(OverlayCanvas& map, const OverlayInputs& in) {
    const State& s = in.s;
    if (!s.waypt_mode || !valid_unit_slot(s, s.cur_unit)) return;
    const Unit& u = unit_at(s, s.cur_unit);
    const int nodes = path_nodes(u);
    if (nodes <= 1) return;
    map.set_draw_width(zoom_pen_width(s));
    // Nodes count from 1 and each leg joins a node to the next, so four nodes make three legs.
    for (int k = 1; k < nodes; ++k) {
        map.set_fore_colour(colour_of(u.orders_color));
        line_between(map, u.wpt_points[k], u.wpt_points[k + 1]);
    }
    map.set_fore_colour(kBlack);
}

namespace {

// One ratio, that of the widths, scales both coordinates onto the overview.
double overview_ratio(const OverlayInputs& in) { return in.map_width / in.overview_width; }
// Both widths must be positive: a zero overview width would divide by zero in `overview_ratio`,
// and a zero ratio would do so when the points are scaled.
bool paths_on_overview(const OverlayCanvas* overview, const OverlayInputs& in) {
    return overview && in.map_width > 0 && in.overview_width > 0;
}

}  // namespace

// Sets the pen widths that `paint_unit_path` relies on. The order is this call, then the units,
// then `end_all_paths`; the overview may be null throughout.
void begin_all_paths(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in) {
    if (!in.s.waypts_shown) return;
    map.set_draw_width(zoom_pen_width(in.s));
    if (overview) overview->set_draw_width(1);
}

void paint_unit_path(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in, int slot) {
    const State& s = in.s;
    if (!s.waypts_shown || !in.unit_shown(slot)) return;
    const bool on_overview = paths_on_overview(overview, in);
    // A map 3000 wide on an overview 150 wide gives 20, which puts the point 600, 400 at 30, 20.
    // The 1 is only a placeholder, as nothing is scaled without an overview.
    const double ratio = on_overview ? overview_ratio(in) : 1;
    const Unit& u = unit_at(s, slot);
    const std::int32_t colour = colour_of(u.orders_color);
    for (int k = 1; k < path_nodes(u); ++k) {
        const MapPoint& a = u.wpt_points[k];
        const MapPoint& b = u.wpt_points[k + 1];
        // Set again for every leg, because printing the previous label left the label colour on
        // the map.
        map.set_fore_colour(colour);
        if (overview) overview->set_fore_colour(colour);
        line_between(map, a, b);
        if (on_overview) overview->line(a.x / ratio, a.y / ratio, b.x / ratio, b.y / ratio);
        // Each node after the start is labelled where its leg ends.
        map.set_font_bold(true);
        map.set_font_size(10);
        map.set_fore_colour(kLabelColour);
        // The text is given no coordinates and depends on where the leg's line ended, so nothing
        // else may be drawn on the map between the two.
        map.print(node_label(u.wpt_datetime[k + 1]));
    }
}

// Undoes the bold font and the path colours after the last unit. Pen widths are left as they are,
// since the layers here set their own before drawing.
void end_all_paths(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in) {
    if (!in.s.waypts_shown) return;
    map.set_font_bold(false);
    map.set_fore_colour(kBlack);
    if (overview) overview->set_fore_colour(kBlack);
}

void paint_all_paths(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in) {
    begin_all_paths(map, overview, in);
    for (int i = 0; i < units_in_use(in.s); ++i) paint_unit_path(map, overview, in, i);
    end_all_paths(map, overview, in);
}

// The width is set even when arcs are hidden; `paint_unit_arc` makes that check for each unit.
void begin_orientation_arcs(OverlayCanvas& map, const OverlayInputs&) { map.set_draw_width(4); }

void paint_unit_arc(OverlayCanvas& map, const OverlayInputs& in, int slot) {
    const State& s = in.s;
    if (!s.orientation_shown || !in.unit_shown(slot)) return;
    const Unit& u = unit_at(s, slot);
    map.set_fore_colour(side_colour(s, u));
    // There may be no arc for an orientation, and then nothing is drawn. The side colour set above
    // stays on the canvas either way.
    if (const auto arc = orientation_arc(u.orientation, in.icon_centre(slot), orientation_radius(s)))
        map.arc(arc->x, arc->y, arc->radius, arc->start, arc->end);
}

void paint_orientation_arcs(OverlayCanvas& map, const OverlayInputs& in) {
    begin_orientation_arcs(map, in);
    for (int i = 0; i < units_in_use(in.s); ++i) paint_unit_arc(map, in, i);
}

}  // namespace vimra
