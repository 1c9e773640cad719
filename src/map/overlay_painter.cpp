/*
 * Paints the overlay layers through a chain of caches, so that a repaint with nothing changed
 * costs little more than copying one image. paint() compares a Key of the inputs and records the
 * layers into scenes when it differs, then compares a BaseKey for what lies beneath and drops the
 * tiles when that differs. The tiles are put together into a view image, which goes onto the
 * surface. The records' contents are not compared, so code that edits a record without changing a
 * count or another keyed value must call invalidate().
 */
#include "map/overlay_painter.h"

#include "map/map_view.h"
#include "map/overlay_layers.h"
#include "map/overlay_render.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"

#include <QPainter>

#include <bit>
#include <tuple>

namespace vimra {
namespace {

// A running 64-bit digest in which order counts, since each value is mixed in before the
// multiplication. Overflow wraps, as unsigned arithmetic defines.
class Hash {
public:
    void add(std::uint64_t v) {
        h_ ^= v;
        h_ *= 1099511628211ull;
    }
    // Hashes the bit pattern, so even a tiny move of an icon counts. With this overload a plain
    // int would be ambiguous, hence the casts at the callers.
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

std::uint64_t flags_of(const State& s) {
    const bool flags[] = {s.aoo_shown,        s.aoo_mode,        s.waypt_mode,     s.waypts_shown,
                          s.orientation_shown, s.arrows_shown,    s.map_area_mode,  s.map_areas_shown,
                          s.polylines_shown,  s.gs_shown,        s.pref_small_units};
    std::uint64_t bits = 0;
    // The first flag ends up in the highest bit. With only gs_shown and pref_small_units set, the
    // result is binary 11, which is 3.
    for (const bool f : flags) bits = (bits << 1) | (f ? 1 : 0);
    return bits;
}

}  // namespace

// Everything the recorded scene depends on besides the records' contents.
struct OverlayPainter::Key {
    std::uint64_t flags = 0;
    std::int16_t zoom_level = 0, pixperkm = 0, unit_count = 0, cur_unit = 0, draw_point_no = 0;
    std::int16_t arrow_count = 0, map_area_count = 0, polyline_cur = 0, polyline_in_progress = 0;
    std::int16_t gs_count = 0;
    std::int16_t selected_vertices = 0, selected_nodes = 0, area_nodes = 0, polyline_nodes = 0;
    std::int32_t bluefor = 0, opfor = 0;
    bool band_visible = false;
    LinePen preview;
    double map_width = 0, overview_width = 0;
    QSize overview_size;
    std::uint64_t icons = 0, missions = 0;

    // A field added to Key must be listed here too, or its changes go unnoticed and the old scene
    // stays on screen.
    auto tie() const {
        return std::tie(flags, zoom_level, pixperkm, unit_count, cur_unit, draw_point_no, arrow_count,
                        map_area_count, polyline_cur, polyline_in_progress, gs_count, selected_vertices,
                        selected_nodes, area_nodes, polyline_nodes, bluefor, opfor, band_visible,
                        preview, map_width, overview_width, overview_size, icons, missions);
    }
    bool operator==(const Key& o) const { return tie() == o.tie(); }

    static Key of(const State& s, const OverlayInputs& in, QSize overview_size) {
        Key k;
        k.flags = flags_of(s);
        k.zoom_level = s.zoom_level;
        k.pixperkm = s.pixperkm;
        k.unit_count = s.unit_count;
        k.cur_unit = s.cur_unit;
        k.draw_point_no = s.draw_point_no;
        k.arrow_count = s.arrow_count;
        k.map_area_count = s.map_area_count;
        k.polyline_cur = s.polyline_cur;
        k.polyline_in_progress = s.polyline_in_progress;
        k.gs_count = s.gs_count;
        // The slot is checked before it is used as an index; with no valid selection both counts
        // stay 0. Keying them makes a new vertex or waypoint of the selected unit show without
        // invalidate().
        if (valid_unit_slot(s, s.cur_unit)) {
            const Unit& u = s.units[static_cast<std::size_t>(s.cur_unit)];
            k.selected_vertices = u.aoo_count;
            k.selected_nodes = u.wpt_count;
        }
        if (s.map_area_count >= 0 && s.map_area_count <= kMaxMapAreas)
            k.area_nodes = s.map_areas[static_cast<std::size_t>(s.map_area_count)].next_node;
        // Slot 0 is not a polyline, so 0 leaves the node count at 0, while the map area above may
        // use slot 0.
        if (s.polyline_in_progress > 0 && s.polyline_in_progress <= kMaxPolylines)
            k.polyline_nodes = s.polylines[static_cast<std::size_t>(s.polyline_in_progress)].next_node;
        k.bluefor = colour_of(s.bluefor_color);
        k.opfor = colour_of(s.opfor_color);
        k.band_visible = in.band_visible;
        k.preview = in.polyline_preview;
        k.map_width = in.map_width;
        k.overview_width = in.overview_width;
        k.overview_size = overview_size;
        // Every repaint asks this: the icons are walked in order rather than looked up one by one.
        Hash icons;
        if (const auto* array = dynamic_cast<const ControlArray<ImageControl>*>(in.unit_icons)) {
            for (const ImageControl& icon : *array) {
                // Stopping here instead of skipping relies on the array being walked in ascending
                // index.
                if (icon.index() >= units_in_use(s)) break;
                // Hidden icons add nothing, so moving one keeps the scene, while showing or hiding
                // one changes the hash.
                if (!icon.visible()) continue;
                icons.add(static_cast<std::uint64_t>(icon.index()));
                for (const double v : {icon.left(), icon.top(), icon.width(), icon.height()}) icons.add(v);
            }
        } else {
            // Taken when the array is absent or of another type, as the cast then gives null.
            for (int i = 0; i < units_in_use(s); ++i) {
                if (!in.unit_shown(i)) continue;
                const QPointF c = in.icon_centre(i);
                icons.add(static_cast<std::uint64_t>(i));
                icons.add(c.x());
                icons.add(c.y());
            }
        }
        k.icons = icons.value();
        Hash missions;
        for (int i = 1; i <= last_mission(s); ++i)
            if (in.mission_deleted(i)) missions.add(static_cast<std::uint64_t>(i));
        k.missions = missions.value();
        return k;
    }
};

// Everything beneath the layers that the tiles hold.
struct OverlayPainter::BaseKey {
    std::int32_t back_colour = 0;
    // Qt's cache key of the image, which changes when the image is altered or replaced, so no
    // pixels need comparing.
    qint64 picture = 0;
    QSize map_size;
    bool grid = false;
    std::int16_t grid_cols = 0, grid_rows = 0;
    int width = 0, style = 0, mode = 0;
    std::int32_t fore = 0;

    auto tie() const {
        return std::tie(back_colour, picture, map_size, grid, grid_cols, grid_rows, width, style, mode, fore);
    }
    bool operator==(const BaseKey& o) const { return tie() == o.tie(); }
};

OverlayPainter::OverlayPainter(const State& state, MapView& view) : s_(state), view_(view) {}

OverlayPainter::~OverlayPainter() = default;

// The grid and its BaseKey stay, as they do not depend on the records. The overview keeps its old
// picture until the next paint records again.
void OverlayPainter::invalidate() {
    key_.reset();
    scene_.reset();
    overview_scene_.reset();
    tiles_.clear();
}

OverlayInputs OverlayPainter::inputs() const {
    OverlayInputs in = OverlayInputs::from_map(s_, *view_.picMap());
    in.map_width = view_.map_width();
    in.overview_width = view_.overview_outer_width();
    // The pen is asked for only while the rubber band shows. Otherwise the default, black and 1
    // wide, stays in the key, and a change in the dialog causes no new recording.
    if (in.band_visible && polyline_preview) in.polyline_preview = polyline_preview();
    return in;
}

void OverlayPainter::record(const DrawingSurface& map_surface, const OverlayInputs& in) {
    DrawingSurface& overview = view_.picOverviewMap()->surface();
    // The recorders start from the attributes the surfaces hold now, because layers draw with
    // whatever they do not set themselves.
    SceneRecorder map(map_surface.attributes(), map_surface.back_colour());
    SceneRecorder paths(overview.attributes(), overview.back_colour());
    paint_overlay_layers(map, &paths, in);
    scene_ = std::make_unique<OverlayScene>(map.take());
    overview_scene_ = std::make_unique<OverlayScene>(paths.take());
    // The tiles have the previous scene drawn into them.
    tiles_.clear();
    ++scenes_recorded_;
    show_overview();
}

// The overview is cleared and gets its paths, as one picture: drawn there, thousands of legs
// would be drawn again on every repaint of the overview.
void OverlayPainter::show_overview() {
    MapPicture& picture = *view_.picOverviewMap();
    DrawingSurface& overview = picture.surface();
    overview.cls();
    // The size check avoids painting on a null image, which is what Qt makes for an empty size.
    if (!overview_scene_->ops.empty() && !picture.size().isEmpty()) {
        QImage paths(picture.size(), QImage::Format_ARGB32_Premultiplied);
        paths.fill(Qt::transparent);
        render_scene(*overview_scene_, paths, paths.rect());
        overview.paint_picture(paths, 0, 0);
    }
    // Comes last, and also when there are no steps, so the overview ends with the attributes the
    // layers would have left.
    overview_scene_->apply_final(overview);
}

void OverlayPainter::paint(DrawingSurface& surface) {
    // The paint starts from a clear map: steps drawn on it outside a paint (the arcs of
    // toggle_orientation) go. The tiles below hold the map image and the grid again.
    if (surface.has_recorded()) surface.cls();

    const OverlayInputs in = inputs();
    Key key = Key::of(s_, in, view_.picOverviewMap()->size());
    // Besides the key, the surface's present attributes and back colour must suit the recording,
    // since the layers inherit them.
    if (!scene_ || !key_ || !(*key_ == key) ||
        !scene_->valid_for(surface.attributes(), surface.back_colour())) {
        record(surface, in);
        key_ = std::make_unique<Key>(key);
    }

    const DrawAttributes& a = surface.attributes();
    // The picture's own size: a surface learns it only once the picture is shown.
    const QSize map_size(view_.map_width(), view_.map_height());
    BaseKey base_key{surface.back_colour(), surface.background_picture().cacheKey(), map_size,
                     s_.grid_shown, s_.grid_cols, s_.grid_rows, a.draw_width, a.draw_style,
                     a.draw_mode, a.fore_colour};
    // With the grid hidden its pen affects nothing, so the pen fields are zeroed and a pen change
    // does not discard the tiles.
    if (!s_.grid_shown) base_key.width = base_key.style = base_key.mode = base_key.fore = 0;
    if (!base_key_ || !(*base_key_ == base_key) || !grid_) {
        tiles_.clear();
        base_key_ = std::make_unique<BaseKey>(base_key);
        grid_ = std::make_unique<OverlayScene>(record_grid(s_, a, map_size));
    }
    // Built after the grid may have been replaced, as it holds a bare pointer to it.
    const TileBase base{surface.back_colour(), surface.background_picture(), grid_.get()};

    const QRect exposed = surface.exposed().boundingRect() & QRect(QPoint(0, 0), map_size);
    if (!exposed.isEmpty()) {
        // The view image is reused while the tiles' generation is the same and it covers the
        // exposed part, as when a small area is uncovered again.
        if (view_image_.isNull() || view_generation_ != tiles_.generation() || !view_rect_.contains(exposed)) {
            // Widened to whole tiles, so the tiles cover the new image completely; it is not
            // filled beforehand.
            view_rect_ = TileCache::tile_aligned(exposed, map_size);
            view_image_ = QImage(view_rect_.size(), QImage::Format_RGB32);
            view_generation_ = tiles_.generation();
            QPainter p(&view_image_);
            // Lets tiles be placed by map coordinates: with the view starting at (300, 200), a
            // tile at (500, 200) lands at (200, 0) in the image.
            p.translate(-view_rect_.topLeft());
            tiles_.for_tiles(
                QRegion(view_rect_), map_size, [&](const QRect& area) { return render_tile(area, base, *scene_); },
                [&](const QImage& tile, const QRect& area) { p.drawImage(area.topLeft(), tile); });
        }
        surface.paint_picture(view_image_, view_rect_.x(), view_rect_.y());
    }
    // Needed on each paint, also when the scene is reused, so the surface ends as if the layers
    // had just been drawn on it. It must follow the grid's use of the attributes above.
    scene_->apply_final(surface);
}

}  // namespace vimra
