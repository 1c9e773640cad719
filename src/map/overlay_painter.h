#pragma once
// The map's overlay layers (areas of operations, paths, orientation arcs, arrows, map areas,
// polylines, missions; see overlay_layers.h) as the map's paint shows them, and the unit paths
// on the overview map.
//
// The layers are static between edits, so the painter records them once into a scene and keeps
// the painted map in tiles (overlay_tiles.h); a repaint copies the exposed part of the tiles.
// It notices by itself what the tools and toggles change: the zoom, the shown and tool flags,
// every counter, the node counts of what is being drawn, the rubber band, the preview pen, the
// unit icons' visibility and positions, the missions' deleted marks, the map image, the grid
// and the drawing attributes the layers inherit. An edit of a record's contents (a colour, a
// node, a date, a mission's fields, a loaded file) must call invalidate().

#include "map/overlay_inputs.h"
#include "map/overlay_scene.h"
#include "map/overlay_tiles.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

namespace vimra {

class DrawingSurface;
class MapView;

class OverlayPainter {
public:
    // Reads the unit and mission icons and the rubber band from the view's map picture and
    // draws the paths on its overview.
    OverlayPainter(const State& state, MapView& view);
    ~OverlayPainter();
    OverlayPainter(const OverlayPainter&) = delete;
    OverlayPainter& operator=(const OverlayPainter&) = delete;

    // The colour and width of the polyline dialog's preview line, which the polyline being
    // drawn takes while its rubber band shows. Without it the polyline keeps its own.
    std::function<LinePen()> polyline_preview;

    // MapView's overlay hook, which runs during the map picture's paint after the grid:
    //   view.set_overlay_painter([&p](DrawingSurface& s) { p.paint(s); });
    void paint(DrawingSurface& map_surface);
    // Drops everything kept; the next paint records and renders again.
    void invalidate();

    // How often the layers were recorded and tiles rendered (for measurements).
    int scenes_recorded() const { return scenes_recorded_; }
    int tiles_rendered() const { return tiles_.rendered(); }

private:
    struct Key;
    struct BaseKey;

    OverlayInputs inputs() const;
    void record(const DrawingSurface& map_surface, const OverlayInputs& in);
    void show_overview();

    const State& s_;
    MapView& view_;
    std::unique_ptr<Key> key_;
    std::unique_ptr<BaseKey> base_key_;
    std::unique_ptr<OverlayScene> scene_;
    std::unique_ptr<OverlayScene> overview_scene_;
    std::unique_ptr<OverlayScene> grid_;
    TileCache tiles_;
    // The tiles under the last exposed rectangle in one picture, so that a repaint inside it is
    // one copy and the surface need not draw its background first.
    QImage view_image_;
    QRect view_rect_;
    std::uint64_t view_generation_ = 0;
    int scenes_recorded_ = 0;
};

}  // namespace vimra
