#pragma once
// The map's overlay layers (areas of operations, paths, orientation arcs, arrows, map areas,
// polylines, missions; see overlay_layers.h) as the map's paint shows them, and the unit paths
// on the overview map.
//
// The layers are static between edits, so the painter records them into pieces and keeps the
// painted map in tiles (overlay_tiles.h); a repaint copies the exposed part of the tiles. Each
// unit's share of the unit layers is a piece of its own, each other layer one piece. An edit
// names what it changed on the state's change channel (model/changes.h): the painter records
// again only the pieces the change names and renders again only where those pieces lay before
// and lie now. What is not a record it notices by itself: the zoom, the shown and tool flags,
// the counters, the rubber band and the preview pen, the side colours, the map image, the grid
// and the drawing attributes the layers inherit.
//
// The members live in two files: overlay_pieces.cpp holds the piece bookkeeping (construction,
// the change channel, the inputs, marking, keys, recording and the damage a recording leaves);
// overlay_repair.cpp the damage repair (invalidate, paint, and rendering the damage into the
// tiles, the view's picture and the overview).

#include "map/overlay_inputs.h"
#include "map/overlay_scene.h"
#include "map/overlay_tiles.h"
#include "model/changes.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace vimra {

class DrawingSurface;
class MapView;
class OverlayCanvas;

class OverlayPainter {
public:
    // Reads the unit and mission icons and the rubber band from the view's map picture and
    // draws the paths on its overview. Listens to the state's change channel while it lives.
    OverlayPainter(const State& state, MapView& view);
    ~OverlayPainter();
    OverlayPainter(const OverlayPainter&) = delete;
    OverlayPainter& operator=(const OverlayPainter&) = delete;

    // The colour and width of the polyline dialog's preview line, which the polyline being
    // drawn takes while its rubber band shows. Without it the polyline keeps its own.
    std::function<LinePen()> polyline_preview;
    // The slot the area-of-operations tool draws for, -1 while it is off. Without it the area
    // being drawn is the selected unit's.
    std::function<int()> area_tool_unit;

    // MapView's overlay hook, which runs during the map picture's paint after the grid:
    //   view.set_overlay_painter([&p](DrawingSurface& s) { p.paint(s); });
    void paint(DrawingSurface& map_surface);
    // Drops everything kept; the next paint records and renders again.
    void invalidate();

    // For measurements: paints that recorded anything, pieces recorded, tiles rendered whole,
    // and map pixels rendered again where pieces changed.
    int scenes_recorded() const { return scenes_recorded_; }
    int pieces_recorded() const { return pieces_recorded_; }
    int tiles_rendered() const { return tiles_.rendered(); }
    qint64 pixels_patched() const { return pixels_patched_; }

private:
    enum Layer : int {
        kAreas,
        kAreaDrawn,
        kSelectedPath,
        kPaths,
        kArcs,
        kArrows,
        kMapAreaDrawn,
        kMapAreas,
        kPolylines,
        kMissions,
        kLayerCount
    };
    // One recorded piece of the layers, on the map and on the overview.
    struct Piece {
        OverlayScene map;
        OverlayScene overview;
        QRect bounds;           // map pixels its operations may touch
        QRect overview_bounds;  // overview pixels
        std::uint64_t key = 0;  // what it depends on that the channel does not announce
        bool recorded = false;
        bool dirty = true;
        // Where the changes that made it dirty lie, when every one of them said so.
        std::optional<QRect> hint;
        // The attributes the surfaces held after it in the last paint.
        DrawAttributes exit_map;
        DrawAttributes exit_overview;
    };
    struct LayerPieces {
        std::uint64_t key = 0;
        bool keyed = false;
        Piece head;                // the whole layer, for a layer that is not split by unit
        std::vector<Piece> units;  // one per unit slot in use
        Piece tail;
    };
    // What a paint has to render again: rectangles of map and of overview pixels.
    struct Damage {
        std::vector<QRect> map;
        std::vector<QRect> overview;
    };
    struct Walk;

    // --- the pieces (overlay_pieces.cpp) ---
    OverlayInputs inputs() const;
    void hear(const RecordChange& change);
    void mark_unit_layer(Layer layer, int slot);
    void mark_piece(Piece& piece, const QRect& hint);
    static void draw_piece(Layer layer, int slot, OverlayCanvas& map, OverlayCanvas& overview,
                           const OverlayInputs& in);
    static bool split_by_unit(Layer layer);
    std::uint64_t walk_key(const DrawingSurface& map_surface, const OverlayInputs& in) const;
    void update_pieces(const DrawingSurface& map_surface, const OverlayInputs& in, Damage& damage);
    void update_layer(Layer layer, Walk& walk);
    void update_piece(Layer layer, int slot, Piece& piece, Walk& walk);
    void record_piece(Layer layer, int slot, Piece& piece, Walk& walk);
    std::uint64_t layer_key(Layer layer, const OverlayInputs& in) const;
    std::uint64_t piece_key(Layer layer, int slot, const OverlayInputs& in) const;
    void resize_units(LayerPieces& layer, int count, Damage& damage);
    // --- rendering (overlay_repair.cpp) ---
    void each_scene(const std::function<void(const Piece&)>& use) const;
    QImage render_area(const QRect& area, const TileBase& base) const;
    void repair(const std::vector<QRect>& damage, const TileBase& base, const QSize& map_size);
    void show_overview(const std::vector<QRect>& damage, bool whole);

    const State& s_;
    MapView& view_;
    int listener_ = 0;
    std::array<LayerPieces, kLayerCount> layers_;
    TextLayouts layouts_;
    bool all_dirty_ = true;
    bool changes_heard_ = false;
    bool walked_ = false;
    std::uint64_t walk_key_ = 0;
    // Everything beneath the layers that the tiles hold.
    struct BaseKey {
        std::int32_t back_colour = 0;
        qint64 picture = 0;
        QSize map_size;
        bool grid = false;
        std::int16_t grid_cols = 0, grid_rows = 0;
        int width = 0, style = 0, mode = 0;
        std::int32_t fore = 0;

        auto tie() const {
            return std::tie(back_colour, picture, map_size, grid, grid_cols, grid_rows, width, style, mode,
                            fore);
        }
        bool operator==(const BaseKey& o) const { return tie() == o.tie(); }
    };
    std::optional<BaseKey> base_key_;
    std::unique_ptr<OverlayScene> grid_;
    TileCache tiles_;
    // The tiles under the last exposed rectangle in one picture, so that a repaint inside it is
    // one copy and the surface need not draw its background first.
    QImage view_image_;
    QRect view_rect_;
    std::uint64_t view_generation_ = 0;
    // The paths on the overview, transparent elsewhere.
    QImage overview_paths_;
    // The attributes the surfaces held as the layers began in the last paint.
    DrawAttributes entry_map_;
    DrawAttributes entry_overview_;
    std::int32_t entry_map_back_ = 0;
    std::int32_t entry_overview_back_ = 0;
    DrawAttributes map_final_;
    std::uint32_t map_assigned_ = 0;
    DrawAttributes overview_final_;
    std::uint32_t overview_assigned_ = 0;
    int scenes_recorded_ = 0;
    int pieces_recorded_ = 0;
    qint64 pixels_patched_ = 0;
};

}  // namespace vimra
