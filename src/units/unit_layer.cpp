/*
 * Keeps a unit's icon, name tag and overview marker in step with its record. One slot number
 * indexes s_.units and all three control arrays, and s_.cur_unit says which slot placing and
 * moving act on. A new unit passes through place_unit_on_map, which raises unit_count once
 * everything has succeeded; later moves come through move_unit or a drop on the overview. The icon
 * is positioned first, because the tag, the marker and the first waypoint are all worked out from
 * it. set_graphics must have supplied the pictures before a unit is placed.
 */
#include "units/unit_layer.h"

#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/ui_services.h"
#include "units/unit_graphics.h"
#include "units/unit_layer_geometry.h"

#include <algorithm>

namespace vimra {

namespace {

constexpr std::int32_t kBlueMarker = rgb(51, 102, 255);
constexpr std::int32_t kRedMarker = rgb(255, 0, 0);

// Limits the value before the cast, so a position far off the map, say 40000, becomes 32767
// instead of wrapping to a negative number.
std::int16_t whole16(double v) {
    return static_cast<std::int16_t>(std::clamp(round_half_even(v), -32768.0, 32767.0));
}

}  // namespace

// Creates element 0 of the icon and tag arrays, hidden. The first unit uses these elements
// directly, which is why nothing is loaded while unit_count is 0.
UnitLayer::UnitLayer(State& state, MapView& view, QString support_address)
    : s_(state), view_(view), support_address_(std::move(support_address)) {
    MapPicture& map = *view.picMap();
    icons_ = &map.add_array<ImageControl>(QStringLiteral("imgUnit"), 0);
    (*icons_)(0).set_visible(false);
    tags_ = &map.add_array<LabelControl>(QStringLiteral("lblUnitName"), 0);
    LabelControl& tag = (*tags_)(0);
    tag.set_visible(false);
    tag.set_back_style(label_style::kOpaque);
    tag.set_back_colour(syscolour::kWindowBackground);
    tag.set_fore_colour(syscolour::kWindowText);
    tag.set_border_style(label_style::kSingleBorder);
    tag.set_alignment(label_style::kAlignCentre);
    tag.set_auto_size(true);
}

UnitLayer::~UnitLayer() = default;

ControlArray<ShapeControl>& UnitLayer::shpUnit() const { return view_.shpUnit(); }
ImageControl& UnitLayer::icon(int slot) const { return (*icons_)(slot); }
LabelControl& UnitLayer::tag(int slot) const { return (*tags_)(slot); }
ShapeControl& UnitLayer::marker(int slot) const { return view_.shpUnit()(slot); }

// Compares the owning array itself, so a control of another array is not taken for a unit even if
// its index matches a slot.
bool UnitLayer::is_unit_icon(const Control& control) const { return control.array() == icons_; }

// Accepts null, after which graphics() throws. zoom_icons_ is emptied so that nothing kept there
// outlasts the graphics it was stored under.
void UnitLayer::set_graphics(UnitGraphics* graphics) {
    graphics_ = graphics;
    zoom_icons_.clear();
}

UnitGraphics& UnitLayer::graphics() const {
    // Thrown as a run-time error so that place_unit_on_map can report it like any other failed
    // placement.
    if (!graphics_) throw RunTimeError(err::kObjectVariableNotSet);
    return *graphics_;
}

QSizeF UnitLayer::map_size() const { return QSizeF(view_.map_width(), view_.map_height()); }

QSizeF UnitLayer::overview_outer_size() const {
    return QSizeF(view_.overview_outer_width(), view_.overview_outer_height());
}

// Loads the slot's icon, marker and tag in turn, so a failure can leave some of them loaded. With
// keep_existing, the retry skips those and loads the rest.
void UnitLayer::load_elements(int slot, bool keep_existing) {
    ControlArrayBase* arrays[] = {icons_, &view_.shpUnit(), tags_};
    for (ControlArrayBase* array : arrays) {
        if (keep_existing && array->exists(slot)) continue;
        array->load(slot);
    }
}

void UnitLayer::colour_marker(int slot) {
    ShapeControl& m = marker(slot);
    m.set_border_colour(0);
    // The marker tells the sides apart, whatever colour the unit itself has.
    m.set_fill_colour(s_.units[slot].side == QStringLiteral("bluefor") ? kBlueMarker : kRedMarker);
}

// Uses the icon's current geometry and the tag's current width: call it after the icon has its
// place and picture and after the caption is set, since the tag sizes itself to its text.
void UnitLayer::place_name_tag(int slot) {
    LabelControl& t = tag(slot);
    const QPointF p = name_tag_top_left(icon(slot).geometry(), t.width());
    t.move(p.x(), p.y());
}

// --- placing ----------------------------------------------------------------------------------

void UnitLayer::place_unit_on_map(int x, int y) {
    if (!s_.editing_unit) {
        // The dialog wrote the new unit into slot unit_count. A unit selected since then (a note
        // opened with Ctrl+click, an element transfer) must not receive the placement.
        if (s_.unit_count > kMaxUnits) return;
        s_.cur_unit = s_.unit_count;
    }
    try {
        place_new_or_redraw(x, y, false);
    } catch (const RunTimeError& e) {
        // A failed attempt has not raised unit_count, so the next placement takes the same slot
        // and may find its controls already loaded. That case alone is retried; other errors are
        // reported and the placement ends.
        if (e.number() != err::kElementAlreadyLoaded) {
            ui().message_box(QStringLiteral("An error occured. Please report this to") + QChar(10) +
                                 support_address_ + QStringLiteral(". Error number is ") +
                                 QString::number(e.number()),
                             MsgButtons::OK, MsgIcon::None);
            return;
        }
        // Only a placement that failed half-way leaves the slot's controls behind: use them.
        ui().message_box(QStringLiteral("An error occured. Trying to continue placing the unit."),
                         MsgButtons::OK, MsgIcon::None);
        // This call is outside the try block, so an error in the second attempt goes to the
        // caller.
        place_new_or_redraw(x, y, true);
    }
}

// Composes the icon, centres it on the point and writes its position to the record, for new and
// edited units alike. Only a new unit goes on to be shown and counted.
void UnitLayer::place_new_or_redraw(int x, int y, bool retrying) {
    const int slot = s_.cur_unit;
    Unit& u = s_.units[slot];
    if (!s_.editing_unit) {
        if (s_.unit_count > 0) load_elements(slot, retrying);
        icon(slot).set_tag(QString());
    }

    ImageControl& img = icon(slot);
    const bool small = small_icons_on(s_);
    const bool has_symbol = !u.symbol_file.isEmpty();
    bool symbol_missing = false;
    if (has_symbol) {
        SymbolIcon composed = graphics().compose_symbol_icon(u.symbol_size, u.symbol_file, u.color, small);
        // A missing symbol is no error here: its substitute picture is used and a new unit's icon
        // stays hidden. Any other load failure leaves before the icon or the record's position is
        // touched.
        if (!composed.symbol_missing && composed.error != 0) throw RunTimeError(composed.error);
        symbol_missing = composed.symbol_missing;
        img.set_picture(composed.picture);
    } else {
        // The preview hook is optional. Without it, or when it returns no picture, the icon is
        // composed from the image lists, at normal size even when small icons are on.
        const QImage preview = preview_picture ? preview_picture() : QImage();
        img.set_picture(preview.isNull()
                            ? graphics().compose_list_icon(u.type_picture, u.echelon, u.color, false)
                            : graphics().recolor_picture(preview, u.color));
    }
    // A small icon replaces the normal-size preview below: centre the preview by a quarter of
    // its size so that the small picture, half as large, is centred on the point.
    const QPointF corner = centred_icon_top_left(x, y, img.geometry().size(), small && !has_symbol);
    img.move(corner.x(), corner.y());
    u.top = to_int16(img.top());
    u.left = to_int16(img.left());
    colour_marker(slot);
    tag(slot).set_caption(u.name);
    keep_zoom_icons(u);
    s_.changes.notify(ChangeKind::unit_record, slot);
    // An edited unit already has its slot; raising unit_count for it would count a slot that holds
    // no unit.
    if (s_.editing_unit) return;

    update_overview_unit();
    img.set_visible(!symbol_missing);
    marker(slot).set_visible(true);
    // Swapped only now, after the normal-size picture has served for centring, but before
    // place_name_tag, which reads the icon's geometry.
    if (small && !has_symbol)
        img.set_picture(graphics().compose_list_icon(u.type_picture, u.echelon, u.color, true));
    place_name_tag(slot);
    tag(slot).set_visible(s_.unit_names_shown);
    s_.place_cont = false;
    // Raised after the steps that can throw, so the count never includes a half-placed unit.
    ++s_.unit_count;
    s_.units_saved = false;
}

// --- moving -----------------------------------------------------------------------------------

void UnitLayer::move_unit(int x, int y) {
    // Moves cur_unit. The drag offsets are subtracted from the point: x = 300 with drag_dx = 10
    // puts the left edge at 290. A caller that already has the corner, such as
    // cmdEnterCoord_Click, sets them to zero first.
    const int slot = s_.cur_unit;
    ImageControl& img = icon(slot);
    LabelControl& t = tag(slot);
    img.set_visible(false);
    t.set_visible(false);
    img.move(x - s_.drag_dx, y - s_.drag_dy);
    Unit& u = s_.units[slot];
    u.top = whole16(img.top());
    u.left = whole16(img.left());
    img.bring_to_front();
    // The icon ends up visible even if it was hidden before the move; the tag follows
    // unit_names_shown instead.
    img.set_visible(true);
    place_name_tag(slot);
    t.bring_to_front();
    t.set_visible(s_.unit_names_shown);
    s_.cur_waypt = 1;
    // Waypoint 1 is the unit's own position, taken at the icon's centre rather than its corner, so
    // it has to be renewed with every move.
    u.wpt_points[1] = icon_centre(img.geometry());
    update_overview_unit();
    s_.changes.notify(ChangeKind::unit_position, slot);
    // The panel reads the grid position from the icon, so this must come after the move.
    if (show_unit_info) show_unit_info();
    s_.units_saved = false;
}

void UnitLayer::update_overview_unit() { place_marker(s_.cur_unit); }

// Reads the position from the icon, not from the record's left and top, and scales it from map to
// overview size.
void UnitLayer::place_marker(int slot) {
    const QPointF p = overview_marker_top_left(QPointF(icon(slot).left(), icon(slot).top()), map_size(),
                                               overview_outer_size());
    marker(slot).move(p.x(), p.y());
}

// --- the overview as a drop target --------------------------------------------------------------

void UnitLayer::picOverviewMap_DragOver(Control& /*source*/, double x, double y, DragState /*state*/) {
    // Only reports the grid position under the pointer; nothing moves until the drop. The size
    // check prevents a division by zero. On a map 3000 wide with an inner width of 150, x = 30
    // stands for map position 600.
    const double inner_w = view_.overview_inner_width();
    const double inner_h = view_.overview_inner_height();
    if (inner_w <= 0 || inner_h <= 0) return;
    const GridText g = pixel_to_grid(s_, whole16(view_.map_width() / inner_w * x),
                                     whole16(view_.map_height() / inner_h * y));
    if (view_.set_status)
        view_.set_status(1, QStringLiteral("Eastern: ") + g.east + QStringLiteral(" - Northern: ") + g.north);
    if (show_unit_position) show_unit_position(g.east, g.north);
}

void UnitLayer::picOverviewMap_DragDrop(Control& source, double x, double y) {
    if (is_unit_icon(source)) {
        // The dragged icon is the unit moved (the drag began by selecting it).
        const int slot = source.index();
        s_.cur_unit = static_cast<std::int16_t>(slot);
        ImageControl& img = icon(slot);
        img.set_visible(false);
        const QPointF corner = icon_top_left_from_overview(QPointF(x, y), map_size(), overview_outer_size(),
                                                           img.geometry().size());
        img.move(corner.x(), corner.y());
        img.set_visible(true);
        update_overview_unit();
        LabelControl& t = tag(slot);
        t.set_visible(false);
        place_name_tag(slot);
        t.bring_to_front();
        t.set_visible(s_.unit_names_shown);
        s_.cur_waypt = 1;
        // Needs the icon's new geometry, so it follows the move, as in move_unit.
        s_.units[slot].wpt_points[1] = icon_centre(img.geometry());
        s_.changes.notify(ChangeKind::unit_position, slot);
        s_.units_saved = false;
    }
    // Applies to whatever was dropped. A unit icon is raised after its tag here and so ends up
    // above it.
    source.bring_to_front();
}

}  // namespace vimra
