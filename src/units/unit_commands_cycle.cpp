// Next and previous unit (Page Up, Page Down): the search for the next unit on the map, the
// scroll that centres it and the blink that shows which one it is.

#include "map/find_marker.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/core/conventions.h"
#include "units/place_unit.h"
#include "units/unit_blink.h"
#include "units/unit_commands.h"
#include "units/unit_layer.h"

namespace vimra {

void UnitCommands::next_unit() { cycle(1); }
void UnitCommands::previous_unit() { cycle(-1); }
bool UnitCommands::blinking() const { return blink_->running(); }

void UnitCommands::cycle(int step) {
    // The orders dialog works on the unit it opened for, also while it is hidden for waypoints.
    if (s_.orders_open) return;
    cancel_pending_placement(s_);
    const int count = s_.unit_count;
    if (count <= 0) return;
    // At most one full round: the current unit itself comes last.
    int c = s_.cur_unit;
    bool found = false;
    for (int k = 0; k < count && !found; ++k) {
        if (step > 0) c = (c < 0 || c >= count - 1) ? 0 : c + 1;
        else c = (c <= 0 || c > count - 1) ? count - 1 : c - 1;
        found = unit_shown_on_map(s_, layer_, c);
    }
    if (!found) return;

    s_.cur_unit = static_cast<std::int16_t>(c);
    ImageControl& img = layer_.icon(c);
    centre_view_on(view_, round_half_even(img.width() / 2 + img.left()),
                   round_half_even(img.height() / 2 + img.top()));
    if (layer_.show_unit_info) layer_.show_unit_info();
    img.bring_to_front();
    blink_->start(c);
}

}  // namespace vimra
