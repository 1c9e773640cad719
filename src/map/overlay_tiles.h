#pragma once
// The painted map kept in tiles: each tile holds, for its square of the map picture, the
// background (back colour and map image), the grid and the overlay layers, rendered in that
// order exactly as the paint draws them. The layers are kept together with what lies beneath
// them because several combine with it (mask pen is a bitwise AND with the map), so a repaint is
// a copy of the exposed part of the tiles, whatever the layers hold.
//
// Tiles start on multiples of their size; the least recently used are dropped beyond a bound.

#include "map/overlay_render.h"
#include "map/overlay_scene.h"
#include "platform/canvas/drawing_surface.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace vimra {

struct State;

// What lies beneath the layers.
struct TileBase {
    std::int32_t back_colour = 0;
    QImage picture;                      // at 0, 0 of the map
    const OverlayScene* grid = nullptr;  // its lines, as the paint drew them
};

// The grid lines of a map picture of `map_size`, drawn with the attributes the surface holds
// (`grid_pen`); none when the grid is hidden.
OverlayScene record_grid(const State& s, const DrawAttributes& grid_pen, QSizeF map_size);

// Renders the rectangle `area` of the map: base, grid, then the scenes' operations in order.
QImage render_tile(const QRect& area, const TileBase& base, std::span<const SceneRef> scenes);

class TileCache {
public:
    static constexpr int kTileSize = 512;

    // The tiles that meet `region` of a map of `map_size`, each rendered by `render` if missing;
    // `use` receives each tile's image and its area in map pixels, once per tile.
    void for_tiles(const QRegion& region, const QSize& map_size,
                   const std::function<QImage(const QRect& area)>& render,
                   const std::function<void(const QImage& tile, const QRect& area)>& use);
    void clear() {
        tiles_.clear();
        ++generation_;
    }
    // Whether a kept tile meets `rect`.
    bool meets(const QRect& rect) const;
    // Copies `image`, the map's pixels of `rect`, into every kept tile that it meets.
    void paste(const QImage& image, const QRect& rect);
    // Changes whenever the tiles are dropped.
    std::uint64_t generation() const { return generation_; }
    // `rect` grown to whole tiles, within a map of `map_size`.
    static QRect tile_aligned(const QRect& rect, const QSize& map_size);
    int size() const { return static_cast<int>(tiles_.size()); }
    int rendered() const { return rendered_; }  // tiles rendered since construction

private:
    struct Tile {
        QImage image;
        std::uint64_t used = 0;
    };
    void trim(int keep);

    std::unordered_map<std::uint64_t, Tile> tiles_;
    std::uint64_t clock_ = 0;
    std::uint64_t generation_ = 0;
    int rendered_ = 0;
};

}  // namespace vimra
