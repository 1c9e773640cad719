/*
 * Paints the ten overlay layers bottom to top; the order fixes both what covers what and which
 * drawing attributes a layer inherits from earlier ones.
 */
#include "map/overlay_layers.h"

namespace vimra {

void paint_overlay_layers(OverlayCanvas& map, OverlayCanvas* overview, const OverlayInputs& in) {
    paint_areas_of_operation(map, in);
    paint_area_being_drawn(map, in);
    paint_selected_path(map, in);
    paint_all_paths(map, overview, in);
    paint_orientation_arcs(map, in);
    paint_arrows(map, in);
    paint_map_area_being_drawn(map, in);
    paint_map_areas(map, in);
    paint_polylines(map, in);
    paint_missions(map, in);
}

}  // namespace vimra
