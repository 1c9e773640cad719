// The overlay painter's piece bookkeeping: which pieces an edit made stale (the change channel
// and the inputs each layer depends on), recording them again in paint order with the drawing
// attributes each one starts from, and where their pixels changed. The damage repair is in
// overlay_repair.cpp.

#include "map/overlay_painter.h"

#include "map/map_view.h"
#include "map/orientation_arcs.h"
#include "map/overlay_layers.h"
#include "platform/canvas/map_picture.h"

#include <bit>
#include <utility>

namespace vimra {
namespace {

// Slots of the pieces that are not a unit's share.
constexpr int kHead = -1;
constexpr int kTail = -2;
constexpr int kWhole = -3;

// Four times the labels of every path at its longest.
constexpr std::size_t kMostLayouts = 4 * kUnitSlots * kMaxPathNodes;

class Hash {
public:
    Hash& add(std::uint64_t v) {
        h_ ^= v;
        h_ *= 1099511628211ull;
        return *this;
    }
    Hash& add(double v) { return add(std::bit_cast<std::uint64_t>(v)); }
    Hash& add(bool v) { return add(static_cast<std::uint64_t>(v)); }
    Hash& add(int v) { return add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

QRect bounds_of(const OverlayScene& scene) {
    QRect r;
    for (const SceneOp& op : scene.ops) r |= op.bounds;
    return r;
}

// The attributes a surface holding `a` holds after the scene's steps.
DrawAttributes after(DrawAttributes a, const OverlayScene& scene) {
    const std::uint32_t set = scene.assigned;
    const DrawAttributes& f = scene.final_attributes;
    if (set & kAttrWidth) a.draw_width = f.draw_width;
    if (set & kAttrStyle) a.draw_style = f.draw_style;
    if (set & kAttrMode) a.draw_mode = f.draw_mode;
    if (set & kAttrFore) a.fore_colour = f.fore_colour;
    if (set & kAttrFillStyle) a.fill_style = f.fill_style;
    if (set & kAttrFillColour) a.fill_colour = f.fill_colour;
    if (set & kAttrFontName) a.font.name = f.font.name;
    if (set & kAttrFontSize) a.font.size = f.font.size;
    if (set & kAttrFontBold) a.font.bold = f.font.bold;
    if (set & kAttrCurrent) {
        a.current_x = f.current_x;
        a.current_y = f.current_y;
    }
    return a;
}

bool same_attributes(const DrawAttributes& a, const DrawAttributes& b) {
    return a.draw_width == b.draw_width && a.draw_style == b.draw_style && a.draw_mode == b.draw_mode &&
           a.fore_colour == b.fore_colour && a.fill_style == b.fill_style && a.fill_colour == b.fill_colour &&
           a.font == b.font && a.font_transparent == b.font_transparent && a.current_x == b.current_x &&
           a.current_y == b.current_y;
}

void add_attributes(Hash& h, const DrawAttributes& a) {
    h.add(a.draw_width).add(a.draw_style).add(a.draw_mode).add(int{a.fore_colour}).add(a.fill_style);
    h.add(int{a.fill_colour}).add(static_cast<std::uint64_t>(qHash(a.font.name))).add(a.font.size);
    h.add(a.font.bold).add(a.font.italic).add(a.font.underline).add(a.font.strikethrough);
    h.add(a.font_transparent).add(a.current_x).add(a.current_y);
}

bool same_text(const SceneText& a, const SceneText& b) {
    return a.text == b.text && a.at == b.at && a.colour == b.colour && a.font == b.font && a.back == b.back &&
           a.back_colour == b.back_colour;
}

// Whether operation i of `a` draws what operation j of `b` draws.
bool same_op(const OverlayScene& a, std::size_t i, const OverlayScene& b, std::size_t j) {
    const SceneOp& x = a.ops[i];
    const SceneOp& y = b.ops[j];
    if (x.kind != y.kind || x.bounds != y.bounds) return false;
    const auto xs = static_cast<std::size_t>(x.style);
    const auto ys = static_cast<std::size_t>(y.style);
    if (x.kind == SceneOp::Kind::Text) return same_text(a.texts[xs], b.texts[ys]);
    return x.line == y.line && x.rect == y.rect && x.start16 == y.start16 && x.span16 == y.span16 &&
           x.points == y.points && a.styles[xs] == b.styles[ys];
}

void add(std::vector<QRect>& damage, const QRect& r) {
    if (!r.isEmpty()) damage.push_back(r);
}

// Where the pixels of a piece recorded again may differ: around the operations that changed.
// A piece that draws as many operations as before is compared operation by operation, so that
// a unit that moves damages the first leg of its path, not the whole path.
void diff_damage(const OverlayScene& old, const QRect& old_bounds, const OverlayScene& now,
                 const QRect& now_bounds, std::vector<QRect>& damage) {
    if (old.ops.size() != now.ops.size()) {
        add(damage, old_bounds);
        add(damage, now_bounds);
        return;
    }
    QRect changed_old, changed_now;
    for (std::size_t i = 0; i < now.ops.size(); ++i) {
        if (same_op(old, i, now, i)) continue;
        changed_old |= old.ops[i].bounds;
        changed_now |= now.ops[i].bounds;
    }
    add(damage, changed_old);
    add(damage, changed_now);
}

}  // namespace

// One pass over the pieces in paint order, with the attributes each surface holds at that point.
struct OverlayPainter::Walk {
    const OverlayInputs& in;
    Damage& damage;
    DrawAttributes map;
    DrawAttributes overview;
    std::int32_t map_back = 0;
    std::int32_t overview_back = 0;
    std::uint32_t map_assigned = 0;
    std::uint32_t overview_assigned = 0;
    bool recorded = false;
    // While nothing before this point differs from the last walk, the attributes here are those
    // the last walk left after the previous piece, kept there and not copied.
    bool as_before = false;
    const DrawAttributes* map_kept = nullptr;
    const DrawAttributes* overview_kept = nullptr;

    void take_kept() {
        if (map_kept) map = *map_kept;
        if (overview_kept) overview = *overview_kept;
        map_kept = overview_kept = nullptr;
    }
};

OverlayPainter::OverlayPainter(const State& state, MapView& view) : s_(state), view_(view) {
    listener_ = s_.changes.listen([this](const RecordChange& change) { hear(change); });
}

OverlayPainter::~OverlayPainter() { s_.changes.unlisten(listener_); }

OverlayInputs OverlayPainter::inputs() const {
    OverlayInputs in = OverlayInputs::from_map(s_, *view_.picMap());
    in.map_width = view_.map_width();
    in.overview_width = view_.overview_outer_width();
    if (in.band_visible && polyline_preview) in.polyline_preview = polyline_preview();
    if (area_tool_unit) in.aoo_unit = area_tool_unit();
    return in;
}

// --- what a change names ---

void OverlayPainter::hear(const RecordChange& change) {
    const int slot = change.slot;
    switch (change.kind) {
    case ChangeKind::unit_orientation: mark_unit_layer(kArcs, slot); break;
    case ChangeKind::unit_side:
        mark_unit_layer(kAreas, slot);
        mark_unit_layer(kArcs, slot);
        break;
    case ChangeKind::unit_colour: return;  // the icon shows it, not a painted layer
    case ChangeKind::unit_area:
        mark_unit_layer(kAreas, slot);
        mark_piece(layers_[kAreaDrawn].head, {});
        break;
    case ChangeKind::unit_path:
        mark_unit_layer(kPaths, slot);
        mark_piece(layers_[kSelectedPath].head, {});
        break;
    case ChangeKind::unit_shown:
        for (const Layer l : {kAreas, kPaths, kArcs}) mark_unit_layer(l, slot);
        break;
    case ChangeKind::unit_position:
        // A unit that moves takes the start of its path along.
        mark_unit_layer(kArcs, slot);
        mark_unit_layer(kPaths, slot);
        mark_piece(layers_[kSelectedPath].head, {});
        break;
    case ChangeKind::unit_record:
        for (const Layer l : {kAreas, kPaths, kArcs}) mark_unit_layer(l, slot);
        mark_piece(layers_[kAreaDrawn].head, {});
        mark_piece(layers_[kSelectedPath].head, {});
        break;
    case ChangeKind::arrows: mark_piece(layers_[kArrows].head, change.rect); break;
    case ChangeKind::map_areas:
        mark_piece(layers_[kMapAreaDrawn].head, change.rect);
        mark_piece(layers_[kMapAreas].head, change.rect);
        break;
    case ChangeKind::polylines: mark_piece(layers_[kPolylines].head, change.rect); break;
    case ChangeKind::gs_missions: mark_piece(layers_[kMissions].head, change.rect); break;
    default: all_dirty_ = true; break;
    }
    changes_heard_ = true;
    // What a piece covered before may lie outside anything the edit itself repaints (an icon
    // that was hidden exposes only its own square).
    view_.picMap()->update();
}

void OverlayPainter::mark_unit_layer(Layer layer, int slot) {
    std::vector<Piece>& units = layers_[layer].units;
    if (slot == kAllSlots) {
        for (Piece& p : units) mark_piece(p, {});
    } else if (slot >= 0 && slot < static_cast<int>(units.size())) {
        mark_piece(units[static_cast<std::size_t>(slot)], {});
    }
    // A slot not yet in use gets a piece of its own, to be recorded, once it is counted.
}

void OverlayPainter::mark_piece(Piece& piece, const QRect& hint) {
    if (!piece.dirty) {
        piece.dirty = true;
        piece.hint = hint.isEmpty() ? std::nullopt : std::optional<QRect>(hint);
        return;
    }
    // Dirty already: the hint holds only while every change had one.
    if (piece.hint && !hint.isEmpty()) {
        piece.hint = *piece.hint | hint;
    } else {
        piece.hint.reset();
    }
}

// --- recording the pieces ---

void OverlayPainter::draw_piece(Layer layer, int slot, OverlayCanvas& map, OverlayCanvas& overview,
                                const OverlayInputs& in) {
    switch (layer) {
    case kAreas:
        if (slot == kHead) begin_areas_of_operation(map, in);
        if (slot >= 0) paint_unit_area(map, in, slot);
        break;
    case kAreaDrawn: paint_area_being_drawn(map, in); break;
    case kSelectedPath: paint_selected_path(map, in); break;
    case kPaths:
        if (slot == kHead) begin_all_paths(map, &overview, in);
        if (slot >= 0) paint_unit_path(map, &overview, in, slot);
        if (slot == kTail) end_all_paths(map, &overview, in);
        break;
    case kArcs:
        if (slot == kHead) begin_orientation_arcs(map, in);
        if (slot >= 0) paint_unit_arc(map, in, slot);
        break;
    case kArrows: paint_arrows(map, in); break;
    case kMapAreaDrawn: paint_map_area_being_drawn(map, in); break;
    case kMapAreas: paint_map_areas(map, in); break;
    case kPolylines: paint_polylines(map, in); break;
    case kMissions: paint_missions(map, in); break;
    case kLayerCount: break;
    }
}

bool OverlayPainter::split_by_unit(Layer layer) {
    return layer == kAreas || layer == kPaths || layer == kArcs;
}

std::uint64_t OverlayPainter::layer_key(Layer layer, const OverlayInputs& in) const {
    const State& s = s_;
    Hash h;
    h.add(int{s.pixperkm}).add(int{s.zoom_level});
    switch (layer) {
    case kAreas: h.add(s.aoo_shown).add(colour_of(s.bluefor_color)).add(colour_of(s.opfor_color)); break;
    case kAreaDrawn:
        h.add(s.aoo_mode);
        if (s.aoo_mode) h.add(s.draw_point_no > 2).add(in.area_tool_unit());
        break;
    case kSelectedPath:
        h.add(s.waypt_mode);
        if (s.waypt_mode) h.add(int{s.cur_unit});
        break;
    case kPaths: h.add(s.waypts_shown).add(in.map_width).add(in.overview_width); break;
    case kArcs:
        h.add(s.orientation_shown)
            .add(orientation_radius(s))
            .add(colour_of(s.bluefor_color))
            .add(colour_of(s.opfor_color));
        break;
    case kArrows: h.add(s.arrows_shown).add(int{s.arrow_count}); break;
    case kMapAreaDrawn:
        h.add(s.map_area_mode).add(int{s.map_area_count});
        if (s.map_area_mode) h.add(s.draw_point_no > 1);
        break;
    case kMapAreas: h.add(s.map_areas_shown).add(int{s.map_area_count}); break;
    case kPolylines:
        h.add(s.polylines_shown)
            .add(int{s.polyline_cur})
            .add(int{s.polyline_in_progress})
            .add(in.band_visible);
        if (in.band_visible) h.add(int{in.polyline_preview.colour}).add(int{in.polyline_preview.width});
        break;
    case kMissions:
        h.add(s.gs_shown).add(int{s.gs_count}).add(int{s.east_first}).add(int{s.north_first});
        h.add(int{s.grid_cols}).add(int{s.grid_rows});
        break;
    case kLayerCount: break;
    }
    return h.value();
}

std::uint64_t OverlayPainter::piece_key(Layer layer, int slot, const OverlayInputs& in) const {
    // Only the area of the unit the tool draws for leaves layer 7 while the tool runs.
    if (layer == kAreas && slot >= 0) return s_.aoo_mode && slot == in.area_tool_unit() ? 1 : 0;
    return 0;
}

// Whether anything a piece depends on may have changed since the last paint: a change heard, a
// layer's inputs, the unit slots in use, the attributes the surfaces hold as the layers begin.
std::uint64_t OverlayPainter::walk_key(const DrawingSurface& map_surface, const OverlayInputs& in) const {
    const DrawingSurface& overview = view_.picOverviewMap()->surface();
    Hash h;
    for (int l = 0; l < kLayerCount; ++l) h.add(layer_key(static_cast<Layer>(l), in));
    h.add(units_in_use(s_)).add(s_.aoo_mode).add(in.area_tool_unit());
    add_attributes(h, map_surface.attributes());
    add_attributes(h, overview.attributes());
    h.add(int{map_surface.back_colour()}).add(int{overview.back_colour()});
    return h.value();
}

void OverlayPainter::update_pieces(const DrawingSurface& map_surface, const OverlayInputs& in,
                                   Damage& damage) {
    const std::uint64_t key = walk_key(map_surface, in);
    if (!all_dirty_ && !changes_heard_ && walked_ && key == walk_key_) return;
    walk_key_ = key;
    walked_ = true;
    // Texts no longer drawn would pile up: the scenes keep their own copies of the layouts.
    if (layouts_.size() > kMostLayouts) layouts_.clear();
    changes_heard_ = false;
    const DrawingSurface& overview = view_.picOverviewMap()->surface();
    Walk walk{in,
              damage,
              map_surface.attributes(),
              overview.attributes(),
              map_surface.back_colour(),
              overview.back_colour()};
    walk.as_before = !all_dirty_ && same_attributes(walk.map, entry_map_) &&
                     same_attributes(walk.overview, entry_overview_) && walk.map_back == entry_map_back_ &&
                     walk.overview_back == entry_overview_back_;
    entry_map_ = walk.map;
    entry_overview_ = walk.overview;
    entry_map_back_ = walk.map_back;
    entry_overview_back_ = walk.overview_back;
    for (int l = 0; l < kLayerCount; ++l) update_layer(static_cast<Layer>(l), walk);
    walk.take_kept();
    map_final_ = walk.map;
    map_assigned_ = walk.map_assigned;
    overview_final_ = walk.overview;
    overview_assigned_ = walk.overview_assigned;
    if (walk.recorded) ++scenes_recorded_;
    all_dirty_ = false;
}

void OverlayPainter::update_layer(Layer layer, Walk& walk) {
    LayerPieces& lp = layers_[layer];
    const std::uint64_t key = layer_key(layer, walk.in);
    const bool rekeyed = all_dirty_ || !lp.keyed || lp.key != key;
    lp.key = key;
    lp.keyed = true;
    if (!split_by_unit(layer)) {
        if (rekeyed) mark_piece(lp.head, {});
        update_piece(layer, kWhole, lp.head, walk);
        return;
    }
    if (lp.units.size() != static_cast<std::size_t>(units_in_use(s_))) {
        // The pieces after these no longer follow the same ones as before.
        walk.take_kept();
        walk.as_before = false;
    }
    resize_units(lp, units_in_use(s_), walk.damage);
    if (rekeyed) {
        mark_piece(lp.head, {});
        for (Piece& p : lp.units) mark_piece(p, {});
        mark_piece(lp.tail, {});
    }
    update_piece(layer, kHead, lp.head, walk);
    for (std::size_t i = 0; i < lp.units.size(); ++i)
        update_piece(layer, static_cast<int>(i), lp.units[i], walk);
    update_piece(layer, kTail, lp.tail, walk);
}

void OverlayPainter::resize_units(LayerPieces& layer, int count, Damage& damage) {
    const auto n = static_cast<std::size_t>(count);
    for (std::size_t i = n; i < layer.units.size(); ++i) {
        add(damage.map, layer.units[i].bounds);
        add(damage.overview, layer.units[i].overview_bounds);
    }
    layer.units.resize(n);
}

void OverlayPainter::update_piece(Layer layer, int slot, Piece& piece, Walk& walk) {
    const std::uint64_t key = piece_key(layer, slot, walk.in);
    if (piece.key != key) {
        piece.key = key;
        mark_piece(piece, {});
    }
    walk.map_assigned |= piece.map.assigned;
    walk.overview_assigned |= piece.overview.assigned;
    if (walk.as_before && !piece.dirty && piece.recorded) {
        // Drawn from the same attributes as last time: valid, and leaving what it left then.
        walk.map_kept = &piece.exit_map;
        walk.overview_kept = &piece.exit_overview;
        return;
    }
    walk.take_kept();
    const bool stale = piece.dirty || !piece.recorded || !piece.map.valid_for(walk.map, walk.map_back) ||
                       !piece.overview.valid_for(walk.overview, walk.overview_back);
    if (stale) {
        record_piece(layer, slot, piece, walk);
        walk.map_assigned |= piece.map.assigned;
        walk.overview_assigned |= piece.overview.assigned;
    }
    walk.map = after(walk.map, piece.map);
    walk.overview = after(walk.overview, piece.overview);
    walk.as_before = walk.as_before && same_attributes(walk.map, piece.exit_map) &&
                     same_attributes(walk.overview, piece.exit_overview);
    piece.exit_map = walk.map;
    piece.exit_overview = walk.overview;
}

void OverlayPainter::record_piece(Layer layer, int slot, Piece& piece, Walk& walk) {
    SceneRecorder map(walk.map, walk.map_back, &layouts_);
    SceneRecorder overview(walk.overview, walk.overview_back, &layouts_);
    draw_piece(layer, slot, map, overview, walk.in);
    // A hint stands for the change only when the attributes the piece drew with still hold.
    const bool hinted = piece.recorded && piece.dirty && piece.hint &&
                        piece.map.valid_for(walk.map, walk.map_back);
    OverlayScene old_map = std::exchange(piece.map, map.take());
    OverlayScene old_overview = std::exchange(piece.overview, overview.take());
    const QRect old_bounds = piece.recorded ? piece.bounds : QRect();
    const QRect old_overview_bounds = piece.recorded ? piece.overview_bounds : QRect();
    piece.bounds = bounds_of(piece.map);
    piece.overview_bounds = bounds_of(piece.overview);
    if (hinted) {
        add(walk.damage.map, *piece.hint);
    } else {
        diff_damage(old_map, old_bounds, piece.map, piece.bounds, walk.damage.map);
    }
    diff_damage(old_overview, old_overview_bounds, piece.overview, piece.overview_bounds,
                walk.damage.overview);
    piece.recorded = true;
    piece.dirty = false;
    piece.hint.reset();
    walk.recorded = true;
    ++pieces_recorded_;
}

}  // namespace vimra
