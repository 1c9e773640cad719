/*
 * Collects what the overlay layers read from the map picture's control arrays, and bounds the
 * counts, colours, widths and coordinates that come from records. from_map looks the arrays up
 * once and keeps pointers to them and a reference to the state, so its result must not outlive
 * either. The slot queries read the controls at each call and so see later changes to an icon.
 */
#include "map/overlay_inputs.h"

#include "platform/canvas/control_array.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/conventions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vimra {
namespace {

// Far beyond any map picture (5300 x 4060 at 100 %), well inside what the rasteriser's
// fixed-point arithmetic holds.
constexpr double kCoordinateLimit = 1 << 20;
// Twice the widest line a record can ask for at 100 % (widths 1 to 50 at base scale).
constexpr int kMaxPenWidth = 200;

// Gives null for a missing array as well as a missing element, which the callers turn into not
// shown, not visible or not deleted.
const Control* element_of(const ControlArrayBase* array, int index) {
    if (!array || !array->exists(index)) return nullptr;
    return &array->element(index);
}

}  // namespace

OverlayInputs OverlayInputs::from_map(const State& s, const MapPicture& map) {
    // The values follow the field order of the struct. The pen preview, overview width and area
    // slot keep neutral values here; the slot of -1 makes area_tool_unit fall back to the selected
    // unit.
    OverlayInputs in{s, nullptr, nullptr, false, {}, 0, 0, -1};
    in.unit_icons = map.find_array(QStringLiteral("imgUnit"));
    in.mission_icons = map.find_array(QStringLiteral("imgGS"));
    const Control* band = element_of(map.find_array(QStringLiteral("linRange")), 0);
    in.band_visible = band && band->visible();
    in.map_width = map.width();
    return in;
}

bool OverlayInputs::unit_shown(int slot) const {
    const Control* icon = element_of(unit_icons, slot);
    return icon && icon->visible();
}

QPointF OverlayInputs::icon_centre(int slot) const {
    const Control* icon = element_of(unit_icons, slot);
    // A missing icon yields (0, 0), which looks like a real position, so test unit_shown first.
    if (!icon) return {};
    return {round_half_even(icon->left() + icon->width() / 2),
            round_half_even(icon->top() + icon->height() / 2)};
}

bool OverlayInputs::mission_deleted(int slot) const {
    const Control* icon = element_of(mission_icons, slot);
    return icon && icon->tag() == QLatin1String("del");
}

int units_in_use(const State& s) { return std::clamp<int>(s.unit_count, 0, kUnitSlots); }

bool valid_unit_slot(const State& s, int slot) {
    // Tests against the array itself, not unit_count, so a slot beyond those in use still passes.
    return slot >= 0 && slot < static_cast<int>(s.units.size());
}

int aoo_vertices(const Unit& u) { return std::clamp<int>(u.aoo_count, 0, kMaxAooPoints); }
int path_nodes(const Unit& u) { return std::clamp<int>(u.wpt_count, 0, kMaxPathNodes); }
// Arrows count from 0, hence one more than kMaxArrows.
int arrows_in_use(const State& s) { return std::clamp<int>(s.arrow_count, 0, kMaxArrows + 1); }
// The argument is one past the last node: 5 gives nodes 1 to 4, while 1 or less gives none.
int nodes_in_use(std::int16_t next_node) { return std::clamp(next_node - 1, 0, kMaxNodes); }
int last_polyline(const State& s) { return std::clamp(s.polyline_cur - 1, 0, kMaxPolylines); }
int last_mission(const State& s) { return std::clamp<int>(s.gs_count, 0, kMaxGsMissions); }

std::int32_t colour_of(const TaggedValue& v) {
    double value = 0;
    switch (v.kind) {
    case TaggedValue::Kind::Empty: return 0;
    case TaggedValue::Kind::Int32: return v.i;
    case TaggedValue::Kind::Single: value = v.f; break;
    case TaggedValue::Kind::Double: value = v.d; break;
    case TaggedValue::Kind::Text: value = numeric_value(v.text); break;
    }
    value = round_half_even(value);
    // Checked before the cast, because converting a double outside the 32-bit range is undefined.
    if (!std::isfinite(value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

std::int32_t side_colour(const State& s, const Unit& u) {
    // Any side text other than exactly "bluefor" gets the opfor colour.
    return colour_of(u.side == QLatin1String("bluefor") ? s.bluefor_color : s.opfor_color);
}

int zoom_pen_width(const State& s) {
    if (s.zoom_level == 1) return 1;
    if (s.zoom_level == 2) return 2;
    return 4;
}

int scaled_pen_width(const State& s, int width) {
    if (width < 2) return 1;
    // At 100 pixels per km a width of 3 becomes 6; at 25, a width of 5 gives 2.5 and rounds to 2.
    const double scaled = round_half_even(static_cast<double>(width) * s.pixperkm / 50.0);
    return static_cast<int>(std::clamp(scaled, 1.0, static_cast<double>(kMaxPenWidth)));
}

double safe_coordinate(double v) {
    // NaN would pass through the clamp unchanged, so it is caught first; infinities also become 0,
    // not the limit.
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
}

}  // namespace vimra
