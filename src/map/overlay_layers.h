#pragma once
// The map's drawn overlays, painted from the records after the map image, grid and rulers, in
// this order (a later layer lies on top of an earlier one):
//    7 areas of operations          (aoo_shown)
//    8 the area of operations being drawn (aoo_mode, from its third vertex)
//    9 the selected unit's path while waypoints are entered (waypt_mode)
//   10 all units' paths, on the map and the overview, with node date/time labels (waypts_shown)
//   11 orientation arcs             (orientation_shown; the pen width is set in any case)
//   12 arrows                       (arrows_shown)
//   13 the map area being drawn     (map_area_mode, from its second node)
//   14 map areas                    (map_areas_shown)
//   15 polylines, then the one being drawn (polylines_shown)
//   16 general-support mission patterns and, at zoom level 3, their texts (gs_shown)
//
// Each layer sets only the drawing attributes it needs and draws with whatever the others hold
// from earlier layers or earlier paints: after a semi-transparent map area the mask pen stays on
// until a later layer sets copy pen again, so the grid and layers 8 to 11, 13 and 16 may draw
// with it; the date/time labels take the font face last set on the map.

namespace vimra {

class OverlayCanvas;
struct OverlayInputs;

void paint_areas_of_operation(OverlayCanvas& map, const OverlayInputs& in);
void paint_area_being_drawn(OverlayCanvas& map, const OverlayInputs& in);
void paint_selected_path(OverlayCanvas& map, const OverlayInputs& in);
// `overview` may be null: the paths are then drawn on the map only.
void paint_all_paths(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in);
void paint_orientation_arcs(OverlayCanvas& map, const OverlayInputs& in);
void paint_arrows(OverlayCanvas& map, const OverlayInputs& in);
void paint_map_area_being_drawn(OverlayCanvas& map, const OverlayInputs& in);
void paint_map_areas(OverlayCanvas& map, const OverlayInputs& in);
void paint_polylines(OverlayCanvas& map, const OverlayInputs& in);
void paint_missions(OverlayCanvas& map, const OverlayInputs& in);

// Layers 7 to 16 in order.
void paint_overlay_layers(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in);

// Layers 7, 10 and 11 draw the same figures for each unit in turn. Split, each unit's share can
// be drawn on its own: the head sets what the layer sets before its first unit, each share draws
// one unit slot (nothing for a unit that is not shown, or while the layer is off), the tail sets
// what the layer leaves after its last. The head, the shares in slot order and the tail draw
// exactly what the whole layer draws.
void begin_areas_of_operation(OverlayCanvas& map, const OverlayInputs& in);
void paint_unit_area(OverlayCanvas& map, const OverlayInputs& in, int slot);
void begin_all_paths(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in);
void paint_unit_path(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in, int slot);
void end_all_paths(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in);
void begin_orientation_arcs(OverlayCanvas& map, const OverlayInputs& in);
void paint_unit_arc(OverlayCanvas& map, const OverlayInputs& in, int slot);

}  // namespace vimra
