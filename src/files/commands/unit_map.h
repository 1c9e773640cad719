#pragma once
// What the unit file commands need of the units on the map. The units subsystem owns the icons,
// name tags and overview markers and implements these; the commands stay free of windows.

#include <QPointF>
#include <QSizeF>

namespace vimra {

// Read by the savers and the single-unit export, for slots 0 .. unit_count - 1.
class UnitMapView {
public:
    virtual ~UnitMapView() = default;
    // The icon carries the deleted mark (its tag "del").
    virtual bool is_deleted(int slot) const = 0;
    // The icon's Left (x) and Top (y) in map pixels at the current zoom, fractions included.
    virtual QPointF icon_top_left(int slot) const = 0;
    // The icon's width and height in pixels as it is now (29 x 31, or 15 x 16 when small).
    virtual QSizeF icon_size(int slot) const = 0;
};

// Used by the loader for each loaded unit, in slot order. When it is called, units[slot] holds the
// loaded record with its points at the current zoom and cur_unit is `slot`.
class UnitMapPlacer {
public:
    virtual ~UnitMapPlacer() = default;
    // Builds the unit's controls (loading the elements of `slot` when it is above 0), clears the
    // deleted mark, composes the icon from the record (small at level 1 with small icons; a
    // tactical symbol whose picture is missing takes the error picture), puts the icon at
    // `icon_top_left`, colours and places the overview marker (update_overview_unit), puts the name
    // tag 2 pixels below the icon, centred, shown when unit names are shown, and hides all three
    // again when the unit is hidden.
    // Returns false when no picture can be found, not even the error picture; throws RunTimeError
    // for any other failure. In both cases it leaves no control element of `slot` loaded.
    virtual bool place_loaded_unit(int slot, QPointF icon_top_left) = 0;
    // Takes back a unit this load has placed: unloads the elements of `slot` (hides those of slot
    // 0). Used when a later unit of the same file cannot be placed, so that a load is all or
    // nothing. Must not fail.
    virtual void remove_loaded_unit(int slot) noexcept = 0;
    // Gives up a new unit that waits for its placing click, before the loader fills the slots from
    // unit_count on (the waiting click would otherwise place one of those slots).
    virtual void cancel_pending_placement() = 0;
};

}  // namespace vimra
