#include "map/find_coordinate.h"

#include "map/find_marker.h"
#include "map/frm_enter_coord.h"
#include "model/state.h"

namespace vimra {

FindCoordinate::FindCoordinate(State& state, MapView& view, FindMarker& marker, QWidget* parent)
    : s_(state), view_(view), marker_(marker), parent_(parent) {}

void FindCoordinate::mnuFindCoord_Click() {
    if (!ask_grid_reference(s_, view_, parent_)) return;
    // coord_x 0 is the start value, read as "no reference yet" (also for one on the left edge).
    if (s_.coord_x == 0) return;
    marker_.show_at(s_.coord_x, s_.coord_y);
}

}  // namespace vimra
