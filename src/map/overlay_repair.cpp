// The overlay painter's damage repair: the tiles and the view's picture rendered again where the
// recorded pieces changed (or afresh when that would cost as much), the overview's paths, and the
// map's paint from them. The piece bookkeeping is in overlay_pieces.cpp.

#include "map/overlay_painter.h"

#include "map/map_view.h"
#include "map/overlay_layers.h"
#include "map/overlay_render.h"
#include "platform/canvas/map_picture.h"

#include <QPainter>

namespace vimra {
namespace {

// Beyond this much of the map, or this many separate rectangles, rendering the damage again
// costs about what rendering the tiles afresh does.
constexpr double kMostDamage = 0.3;
constexpr int kMostDamageRects = 64;

void apply_attributes(DrawingSurface& surface, const DrawAttributes& a, std::uint32_t assigned) {
    OverlayScene end;
    end.final_attributes = a;
    end.assigned = assigned;
    end.apply_final(surface);
}

qint64 area_of(const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); }

// Rectangles that overlap, or lie so close that one around both is hardly larger, become one:
// each rectangle is rendered with every operation that meets it, so the bands a region would
// cut overlapping rectangles into would each render those operations again.
std::vector<QRect> coalesced(std::vector<QRect> rects, const QRect& within) {
    for (QRect& r : rects) r &= within;
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const QRect both = rects[i] | rects[j];
                if (area_of(both) > area_of(rects[i]) + area_of(rects[j])) continue;
                rects[i] = both;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    return rects;
}

}  // namespace

void OverlayPainter::invalidate() {
    all_dirty_ = true;
    tiles_.clear();
    overview_paths_ = QImage();
}

void OverlayPainter::each_scene(const std::function<void(const Piece&)>& use) const {
    for (const LayerPieces& lp : layers_) {
        use(lp.head);
        for (const Piece& p : lp.units) use(p);
        use(lp.tail);
    }
}

QImage OverlayPainter::render_area(const QRect& area, const TileBase& base) const {
    std::vector<SceneRef> scenes;
    each_scene([&](const Piece& p) {
        if (rects_meet(p.bounds, area)) scenes.push_back({&p.map, p.bounds});
    });
    return render_tile(area, base, scenes);
}

// Renders the damage again wherever it is kept: in the tiles and in the view's picture.
void OverlayPainter::repair(const std::vector<QRect>& damage, const TileBase& base, const QSize& map_size) {
    if (damage.empty()) return;
    if (damage.size() > kMostDamageRects) {
        tiles_.clear();
        return;
    }
    const std::vector<QRect> wanted = coalesced(damage, QRect(QPoint(0, 0), map_size));
    qint64 total = 0;
    for (const QRect& r : wanted) total += area_of(r);
    if (total > kMostDamage * static_cast<double>(map_size.width()) * map_size.height()) {
        tiles_.clear();
        return;
    }
    const bool view_kept = !view_image_.isNull() && view_generation_ == tiles_.generation();
    for (const QRect& r : wanted) {
        const bool in_view = view_kept && view_rect_.intersects(r);
        if (!in_view && !tiles_.meets(r)) continue;
        const QImage image = render_area(r, base);
        pixels_patched_ += static_cast<qint64>(r.width()) * r.height();
        tiles_.paste(image, r);
        if (!in_view) continue;
        QPainter p(&view_image_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(r.topLeft() - view_rect_.topLeft(), image);
    }
}

// The overview is cleared and gets its paths, as one picture: drawn there, thousands of legs
// would be drawn again on every repaint of the overview.
void OverlayPainter::show_overview(const std::vector<QRect>& damage_rects, bool whole) {
    MapPicture& picture = *view_.picOverviewMap();
    const QSize size = picture.size();
    whole = whole || overview_paths_.size() != size || damage_rects.size() > kMostDamageRects;
    QRegion damage;
    if (!whole)
        for (const QRect& r : damage_rects) damage += r;
    if (!whole && (damage & QRect(QPoint(0, 0), size)).isEmpty()) return;
    std::vector<SceneRef> scenes;
    each_scene([&](const Piece& p) {
        if (!p.overview.ops.empty()) scenes.push_back({&p.overview, p.overview_bounds});
    });
    if (whole) {
        overview_paths_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        overview_paths_.fill(Qt::transparent);
        if (!size.isEmpty()) render_scenes(scenes, overview_paths_, overview_paths_.rect());
    } else {
        for (const QRect& r : damage& QRect(QPoint(0, 0), size)) {
            QImage part(r.size(), QImage::Format_ARGB32_Premultiplied);
            part.fill(Qt::transparent);
            render_scenes(scenes, part, r);
            QPainter p(&overview_paths_);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(r.topLeft(), part);
        }
    }
    DrawingSurface& overview = picture.surface();
    overview.cls();
    if (!scenes.empty() && !size.isEmpty()) overview.paint_picture(overview_paths_, 0, 0);
}

void OverlayPainter::paint(DrawingSurface& surface) {
    // The paint starts from a clear map: steps drawn on it outside a paint (the arcs of
    // toggle_orientation) go. The tiles below hold the map image and the grid again.
    if (surface.has_recorded()) surface.cls();

    const bool fresh = all_dirty_;
    Damage damage;
    update_pieces(surface, inputs(), damage);
    show_overview(damage.overview, fresh);

    const DrawAttributes& a = surface.attributes();
    // The picture's own size: a surface learns it only once the picture is shown.
    const QSize map_size(view_.map_width(), view_.map_height());
    BaseKey base_key{surface.back_colour(),
                     surface.background_picture().cacheKey(),
                     map_size,
                     s_.grid_shown,
                     s_.grid_cols,
                     s_.grid_rows,
                     a.draw_width,
                     a.draw_style,
                     a.draw_mode,
                     a.fore_colour};
    if (!s_.grid_shown) base_key.width = base_key.style = base_key.mode = base_key.fore = 0;
    if (fresh || !base_key_ || !(*base_key_ == base_key) || !grid_) {
        tiles_.clear();
        base_key_ = base_key;
        grid_ = std::make_unique<OverlayScene>(record_grid(s_, a, map_size));
    }
    const TileBase base{surface.back_colour(), surface.background_picture(), grid_.get()};
    repair(damage.map, base, map_size);

    const QRect exposed = surface.exposed().boundingRect() & QRect(QPoint(0, 0), map_size);
    bool drawn_over = !grid_->ops.empty();
    each_scene([&](const Piece& p) { drawn_over = drawn_over || !p.map.ops.empty(); });
    const bool bare = !drawn_over && !base.picture.hasAlphaChannel() && base.picture.rect().contains(exposed);
    if (bare) {
        // Nothing drawn over the map image: it shows straight, with no copy of it kept.
        surface.paint_picture(base.picture, 0, 0);
    } else if (!exposed.isEmpty()) {
        const QRect aligned = TileCache::tile_aligned(exposed, map_size);
        const bool several_tiles = aligned.width() > TileCache::kTileSize ||
                                   aligned.height() > TileCache::kTileSize;
        if (view_generation_ != tiles_.generation() && tiles_.size() == 0 && several_tiles) {
            // The first paint of a view since everything went (a zoom step, a new map image or
            // grid): the view alone, as rendering the whole tiles around it and copying them
            // first took most of a zoom step. The tiles fill once the view moves.
            view_rect_ = exposed;
            view_image_ = render_area(exposed, base);
            view_generation_ = tiles_.generation();
        } else if (view_image_.isNull() || view_generation_ != tiles_.generation() ||
                   !view_rect_.contains(exposed)) {
            view_rect_ = aligned;
            view_image_ = QImage(view_rect_.size(), QImage::Format_RGB32);
            view_generation_ = tiles_.generation();
            QPainter p(&view_image_);
            p.translate(-view_rect_.topLeft());
            tiles_.for_tiles(
                QRegion(view_rect_), map_size, [&](const QRect& area) { return render_area(area, base); },
                [&](const QImage& tile, const QRect& area) { p.drawImage(area.topLeft(), tile); });
        }
        surface.paint_picture(view_image_, view_rect_.x(), view_rect_.y());
    }
    apply_attributes(surface, map_final_, map_assigned_);
    apply_attributes(view_.picOverviewMap()->surface(), overview_final_, overview_assigned_);
}

}  // namespace vimra
