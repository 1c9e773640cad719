/*
 * Paints the map in square tiles and keeps them in a cache keyed by tile column and row.
 * `render_tile` stacks the base, the recorded grid and the overlay scenes into one image.
 * `for_tiles` finds the tiles a region needs, calls its render callback for the missing ones and
 * hands each image on before `trim` drops old ones. A use counter, raised once per call, stamps
 * the tiles and decides which go first. Kept tiles change only through `paste` or `clear`, so one
 * of the two must follow a change of content.
 */
#include "map/overlay_tiles.h"

#include "map/grid_painter.h"
#include "map/overlay_render.h"
#include "model/state.h"
#include "platform/canvas/system_colour.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace vimra {
namespace {

// Enough for a large view twice over; a 512-pixel tile takes 1 MB.
constexpr int kMinTilesKept = 32;

// The tile image starts uninitialised, so the back colour has to fill it wherever the picture does
// not cover the area or may be transparent. A null picture covers nothing and leaves plain back
// colour.
void draw_base(QPainter& p, const QRect& area, const TileBase& base) {
    const QRect covered = area & base.picture.rect();
    if (covered != area || base.picture.hasAlphaChannel()) p.fillRect(area, resolve_colour(base.back_colour));
    if (!covered.isEmpty()) p.drawImage(covered.topLeft(), base.picture, covered);
}

std::uint64_t tile_key(int tx, int ty) {
    // The casts to 32 unsigned bits keep a negative row from spreading its sign into the column's
    // half. Column 1, row 2 gives 0x100000002.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tx)) << 32) |
           static_cast<std::uint32_t>(ty);
}

template <class Tile>
QRect tile_area(std::uint64_t key, const Tile& tile) {
    const int tx = static_cast<int>(static_cast<std::uint32_t>(key >> 32));
    const int ty = static_cast<int>(static_cast<std::uint32_t>(key));
    // The size comes from the image because tiles at the right and bottom edges are cut to the
    // map.
    return QRect(QPoint(tx * TileCache::kTileSize, ty * TileCache::kTileSize), tile.image.size());
}

}  // namespace

OverlayScene record_grid(const State& s, const DrawAttributes& grid_pen, QSizeF map_size) {
    SceneRecorder grid(grid_pen, 0);
    if (s.grid_shown && s.pixperkm > 0) {
        // The bound is inclusive: ten columns need eleven lines, the last one closing the grid.
        for (int i = 0; i <= s.grid_cols; ++i) {
            const double x = grid_line_x(s, i);
            grid.line(x, 0, x, map_size.height());
        }
        for (int j = 0; j <= s.grid_rows; ++j) {
            const double y = grid_line_y(s, j);
            grid.line(0, y, map_size.width(), y);
        }
    }
    return grid.take();
}

QImage render_tile(const QRect& area, const TileBase& base, std::span<const SceneRef> scenes) {
    QImage tile(area.size(), QImage::Format_RGB32);
    {
        // The block ends this painter before the grid and scenes are rendered, since an image
        // takes only one active painter at a time.
        QPainter p(&tile);
        p.translate(-area.topLeft());
        draw_base(p, area, base);
    }
    if (base.grid) render_scene(*base.grid, tile, area);
    render_scenes(scenes, tile, area);
    return tile;
}

// The callbacks must not clear the cache, as a reference to the current tile is held across both.
void TileCache::for_tiles(const QRegion& region, const QSize& map_size,
                          const std::function<QImage(const QRect&)>& render,
                          const std::function<void(const QImage&, const QRect&)>& use) {
    const QRect wanted = region.boundingRect() & QRect(QPoint(0, 0), map_size);
    if (wanted.isEmpty()) return;
    const int tx0 = wanted.left() / kTileSize;
    const int ty0 = wanted.top() / kTileSize;
    const int tx1 = wanted.right() / kTileSize;
    const int ty1 = wanted.bottom() / kTileSize;
    ++clock_;
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const QRect area = QRect(tx * kTileSize, ty * kTileSize, kTileSize, kTileSize) &
                               QRect(QPoint(0, 0), map_size);
            if (!region.intersects(area)) continue;
            Tile& tile = tiles_[tile_key(tx, ty)];
            // A size mismatch means the map's edge has moved. On a map 1000 pixels wide, column 1
            // is 488 wide and is rendered again once the map grows.
            if (tile.image.isNull() || tile.image.size() != area.size()) {
                tile.image = render(area);
                ++rendered_;
            }
            tile.used = clock_;
            use(tile.image, area);
        }
    }
    // Tiles touched in this call carry the newest stamp and the bound is at least twice their
    // number, so none of them is dropped here.
    trim(std::max(kMinTilesKept, 2 * (tx1 - tx0 + 1) * (ty1 - ty0 + 1)));
}

bool TileCache::meets(const QRect& rect) const {
    for (const auto& [key, tile] : tiles_)
        if (tile_area(key, tile).intersects(rect)) return true;
    return false;
}

void TileCache::paste(const QImage& image, const QRect& rect) {
    for (auto& [key, tile] : tiles_) {
        const QRect area = tile_area(key, tile);
        const QRect common = area & rect;
        if (common.isEmpty()) continue;
        QPainter p(&tile.image);
        // Source mode replaces the old pixels instead of blending over them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(common.topLeft() - area.topLeft(), image, common.translated(-rect.topLeft()));
    }
}

QRect TileCache::tile_aligned(const QRect& rect, const QSize& map_size) {
    const QRect map(QPoint(0, 0), map_size);
    const QRect wanted = rect & map;
    if (wanted.isEmpty()) return {};
    const QPoint from(wanted.left() / kTileSize * kTileSize, wanted.top() / kTileSize * kTileSize);
    // QRect corners are inclusive, hence the minus one: a right edge at 600 grows to 1023, then is
    // cut to the map.
    const QPoint to((wanted.right() / kTileSize + 1) * kTileSize - 1,
                    (wanted.bottom() / kTileSize + 1) * kTileSize - 1);
    return QRect(from, to) & map;
}

void TileCache::trim(int keep) {
    if (static_cast<int>(tiles_.size()) <= keep) return;
    std::vector<std::uint64_t> stamps;
    stamps.reserve(tiles_.size());
    for (const auto& [key, tile] : tiles_) stamps.push_back(tile.used);
    std::nth_element(stamps.begin(), stamps.end() - keep, stamps.end());
    // Tiles that share this stamp all stay, so more than `keep` may remain: stamps 1, 2, 2, 3 with
    // `keep` 2 drop only the 1.
    const std::uint64_t oldest_kept = *(stamps.end() - keep);
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        if (it->second.used < oldest_kept) {
            it = tiles_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace vimra
