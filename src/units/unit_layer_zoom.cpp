// zoom_units: every unit slot follows a zoom step, deleted and hidden ones included; they are
// rescaled like the others and only stay invisible.
//
// Nothing is painted while a step runs, so each control gets its final visibility once instead
// of being hidden first and shown again: the map shows the same, at a third of the cost.

#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "units/unit_graphics.h"
#include "units/unit_layer.h"
#include "units/unit_layer_geometry.h"

#include <algorithm>

namespace vimra {

namespace {

// Beyond this many different icons (colours, mostly) the cache starts afresh.
constexpr std::size_t kMaxZoomIcons = 4096;

// Tactical symbols of these echelons are too small to read on the 25 % map.
bool hidden_when_zoomed_out(const QString& symbol_size) {
    return symbol_size == QStringLiteral("Squad") || symbol_size == QStringLiteral("Platoon") ||
           symbol_size == QStringLiteral("Company");
}

template <std::size_t N>
void scale_points(std::array<MapPoint, N>& points, int count, bool halve) {
    const int last = std::clamp(count, 0, static_cast<int>(N) - 1);
    for (int k = 1; k <= last; ++k) {
        MapPoint& p = points[static_cast<std::size_t>(k)];
        p.x = halve ? halve_coordinate(p.x) : double_coordinate(p.x);
        p.y = halve ? halve_coordinate(p.y) : double_coordinate(p.y);
    }
}

}  // namespace

bool UnitLayer::shown_at_level(int slot, int level) const {
    const Unit& u = s_.units[slot];
    return icon(slot).tag() != QStringLiteral("del") && u.hidden == 0 &&
           !(level == 1 && hidden_when_zoomed_out(u.symbol_size));
}

const QImage& UnitLayer::zoom_icon(const Unit& u, bool small) {
    const bool symbol = !u.symbol_file.isEmpty();
    IconKey key{u.color, symbol ? 0 : u.type_picture,        symbol ? 0 : u.echelon,
                small,   symbol ? u.symbol_size : QString(), u.symbol_file};
    const auto found = zoom_icons_.find(key);
    if (found != zoom_icons_.end()) return found->second;
    if (zoom_icons_.size() >= kMaxZoomIcons) zoom_icons_.clear();
    // A symbol picture that cannot be read gives the error picture (or the colour alone): the
    // step carries on for every other unit.
    QImage picture =
        symbol ? graphics_->compose_symbol_icon(u.symbol_size, u.symbol_file, u.color, small).picture
               : graphics_->compose_list_icon(u.type_picture, u.echelon, u.color, small);
    return zoom_icons_.emplace(std::move(key), std::move(picture)).first->second;
}

void UnitLayer::keep_zoom_icons(const Unit& u) {
    if (!graphics_) return;
    const std::int32_t normal_back = graphics_->normal().background_colour();
    const std::int32_t small_back = graphics_->small().background_colour();
    zoom_icon(u, true);
    zoom_icon(u, false);
    graphics_->normal().set_background_colour(normal_back);
    graphics_->small().set_background_colour(small_back);
}

void UnitLayer::zoom_units(int level) {
    const int count = s_.unit_count;
    if (count == 0) return;
    const int from = s_.prev_zoom_level;
    // The add/edit dialog takes the normal list's background as its current colour: a zoom step
    // composing icons must not leave the last unit's colour there.
    const std::int32_t normal_back = graphics_ ? graphics_->normal().background_colour() : 0;
    const std::int32_t small_back = graphics_ ? graphics_->small().background_colour() : 0;

    for (int slot = 0; slot < count; ++slot) {
        // Slots whose controls are missing cannot be on the map; they are passed over.
        if (!icons_->exists(slot) || !tags_->exists(slot)) continue;
        zoom_slot(slot, from, level);
        const bool shown = shown_at_level(slot, level);
        icon(slot).set_visible(shown);
        if (s_.unit_names_shown) tag(slot).set_visible(shown);
    }
    s_.changes.notify(ChangeKind::unit_record);

    if (graphics_) {
        graphics_->normal().set_background_colour(normal_back);
        graphics_->small().set_background_colour(small_back);
    }
    if (unit_panel_visible && unit_panel_visible() && show_unit_info) show_unit_info();
}

void UnitLayer::zoom_slot(int slot, int from, int to) {
    ImageControl& img = icon(slot);
    Unit& u = s_.units[slot];
    const IconZoomRule rule = icon_zoom_rule(from, to, s_.pref_small_units);
    if (rule.moves) {
        const QSizeF before = img.geometry().size();
        if (rule.rebuild != IconRebuild::None && graphics_)
            img.set_picture(zoom_icon(u, rule.rebuild == IconRebuild::Small));
        const QPointF corner = zoomed_icon_top_left(
            from, to, s_.pref_small_units, QPointF(img.left(), img.top()), before, img.geometry().size());
        img.move(corner.x(), corner.y());
        scale_points(u.aoo_points, u.aoo_count, rule.halve);
        scale_points(u.wpt_points, u.wpt_count, rule.halve);
    }
    place_name_tag(slot);
}

}  // namespace vimra
