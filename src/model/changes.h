#pragma once
// The one way an edit of a painted record makes itself known: whatever changes a record that the
// map paints (a unit's orientation, side, area, path, shown state or position; an arrow, a map
// area, a polyline, a mission) calls notify() with the kind of change and, where it has them at
// hand, the slot and the rectangle of map pixels it touched. The painter keeps what it drew and
// drops only what a change names, so an edit that does not notify stays invisible until the next
// zoom step: notify after every such edit, also when nothing is repainted at once.
//
// A new kind of record adds its kinds here and calls notify() where it is edited; a listener
// that does not know a kind treats it as a change of everything.

#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

namespace vimra {

enum class ChangeKind : std::uint8_t {
    // Unit slots, one (slot given) or all (kAllSlots).
    unit_orientation,
    unit_side,
    unit_colour,
    unit_area,      // aoo_points, aoo_count
    unit_path,      // wpt_points, wpt_count, wpt_datetime, orders_color
    unit_shown,     // hidden, the deleted mark, the icon shown or hidden
    unit_position,  // the icon moved
    unit_record,    // any or all of the above: a record written whole, a slot reused
    // Whole arrays of the annotations and fire support.
    arrows,
    map_areas,
    polylines,
    gs_missions,
    // Anything else that is painted; everything is drawn again.
    everything,
};

inline constexpr int kAllSlots = -1;

struct RecordChange {
    ChangeKind kind = ChangeKind::everything;
    int slot = kAllSlots;
    QRect rect;  // map pixels at the current zoom; empty when the notifier did not know it
};

class ChangeChannel {
public:
    using Listener = std::function<void(const RecordChange&)>;

    ChangeChannel() = default;
    // A copy of the state is a snapshot of the records: it hears nobody's changes.
    ChangeChannel(const ChangeChannel&) {}
    ChangeChannel& operator=(const ChangeChannel&) { return *this; }
    friend bool operator==(const ChangeChannel&, const ChangeChannel&) { return true; }

    void notify(ChangeKind kind, int slot = kAllSlots, const QRect& rect = {}) const;
    void notify(const RecordChange& change) const;

    // Returns an id for unlisten(); listeners hear changes in the order they listened. Those
    // who only read the records listen too, so listening does not count as changing the state.
    int listen(Listener listener) const;
    void unlisten(int id) const;

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    mutable std::vector<Entry> listeners_;
    mutable int next_id_ = 1;
};

}  // namespace vimra
