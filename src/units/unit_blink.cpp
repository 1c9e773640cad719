/*
 * Blinks a unit's icon by flipping its visibility on each tick, then sets it from the unit's real
 * state. The normal end and finish_now both go through restore, which lets go of the slot.
 */
#include "units/unit_blink.h"

#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "units/unit_layer.h"

namespace vimra {

bool unit_shown_on_map(const State& s, const UnitLayer& layer, int slot) {
    if (slot < 0 || slot >= s.unit_count || !layer.imgUnit().exists(slot)) return false;
    return !layer.is_deleted(slot) && s.units[static_cast<std::size_t>(slot)].hidden == 0;
}

UnitBlink::UnitBlink(State& state, UnitLayer& layer, MapView& view)
    : s_(state), layer_(layer), view_(view), blink_(state.blink_count, kTicks) {
    blink_.timer().setObjectName(QStringLiteral("tmrUnit"));
    blink_.on_tick = [this] { invert(); };
    blink_.on_finished = [this] { restore(); };
}

void UnitBlink::start(int slot) {
    // Must come before slot_ changes: restore works on slot_, and the earlier icon would otherwise
    // stay as its last tick left it.
    if (running()) finish_now();
    slot_ = slot;
    blink_.start();
}

void UnitBlink::finish_now() {
    if (!running()) return;
    blink_.stop();
    restore();
}

void UnitBlink::invert() {
    // The element may have been unloaded since start.
    if (!layer_.imgUnit().exists(slot_)) return;
    ImageControl& img = layer_.icon(slot_);
    img.set_visible(!img.visible());
    s_.changes.notify(ChangeKind::unit_shown, slot_);
}

void UnitBlink::restore() {
    // Whatever happened to the unit meanwhile decides, not the inversions: a unit deleted or
    // hidden during the blink stays invisible.
    if (layer_.imgUnit().exists(slot_)) layer_.icon(slot_).set_visible(unit_shown_on_map(s_, layer_, slot_));
    // Notifies before slot_ becomes -1, so listeners get the slot that blinked.
    s_.changes.notify(ChangeKind::unit_shown, slot_);
    slot_ = -1;
    view_.refresh();
}

}  // namespace vimra
