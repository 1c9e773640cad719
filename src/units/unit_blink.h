#pragma once
// The blink of a unit chosen with Page Up or Page Down (timer tmrUnit, 300 ms): its icon
// disappears for one interval and comes back on the second tick.
//
// The blink remembers the slot it hid, not cur_unit: a unit selected by a click while the icon is
// away does not leave the first icon hidden for good. It counts its own ticks (BlinkTimer), so
// the find marker's blink running at the same time neither ends it early nor stretches it. At
// the end the icon is shown only when the unit is still on the map, not deleted and not hidden.

#include "map/blink_timer.h"

namespace vimra {

struct State;
class MapView;
class UnitLayer;

class UnitBlink {
public:
    static constexpr int kTicks = 2;

    UnitBlink(State& state, UnitLayer& layer, MapView& view);
    UnitBlink(const UnitBlink&) = delete;
    UnitBlink& operator=(const UnitBlink&) = delete;

    // Starts the blink of `slot`; a blink still running first gives its own icon back.
    void start(int slot);
    // Ends a running blink at once, giving the icon back as the last tick would.
    void finish_now();

    bool running() const { return blink_.running(); }
    int slot() const { return slot_; }
    ManualTimer& tmrUnit() { return blink_.timer(); }

private:
    void invert();
    void restore();

    State& s_;
    UnitLayer& layer_;
    MapView& view_;
    BlinkTimer blink_;
    int slot_ = -1;
};

// The unit in `slot` is placed, not marked deleted and not hidden: it belongs on the map.
bool unit_shown_on_map(const State& s, const UnitLayer& layer, int slot);

}  // namespace vimra
