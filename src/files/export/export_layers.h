#pragma once
// The picture of the whole-map export: the 25 % map with the chosen layers drawn over it, from
// the records and the map's controls as they stand at zoom level 1. It draws on a surface of
// its own, by the same drawing rules as the map's, so the map's own surface keeps its
// attributes and its painting.
//
// Layers, each when its savemap_* flag is on, in this order: map areas, objectives, polylines,
// arrows, orientation arcs, then unit by unit its area of operations, path, name tag and icon,
// then target, observation-point and mission icons, and last the user labels.

#include <QImage>

namespace vimra {

struct State;
class MapPicture;
class ImageControl;
class LabelControl;
class ShapeControl;
template <class T>
class ControlArray;

// The control arrays the export reads, each null while no subsystem has made it.
struct ExportControls {
    const ControlArray<ImageControl>* imgUnit = nullptr;
    const ControlArray<LabelControl>* lblUnitName = nullptr;
    const ControlArray<ShapeControl>* shpObject = nullptr;
    const ControlArray<LabelControl>* lblObject = nullptr;
    const ControlArray<ImageControl>* imgTrp = nullptr;
    const ControlArray<ImageControl>* imgOP = nullptr;
    const ControlArray<ImageControl>* imgGS = nullptr;
    const ControlArray<LabelControl>* lblUser = nullptr;

    static ExportControls from_map(const MapPicture& map);
};

// The pen width of a polyline or arrow stored at base scale: 1 below 2, else scaled to the zoom
// and rounded half to even (3, 5, 7 give 2, 2, 4 at 25 pixels per kilometre).
int export_pen_width(int stored_width, int pixperkm);

// `base` is the 25 % map; the result has its size.
QImage render_map_export(const State& s, const ExportControls& controls, const QImage& base);

}  // namespace vimra
