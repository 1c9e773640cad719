#pragma once
// What the View menu's toggles do to the map: the flags they flip and the controls on the map
// picture whose visibility follows. The menu check marks and toolbar shading are the caller's;
// each function here takes the check mark as the caller read it back, or flips the kind's flag.
//
// The controls of a kind are looked up by their array's name on the map picture, so a kind whose
// arrays are not on the map (yet) is simply skipped. A control tagged "del" is deleted and never
// shown again; a unit whose record is hidden stays invisible like a deleted one.

namespace vimra {

struct State;
class MapView;
class Control;

bool is_deleted_control(const Control& control);

// "Units" with its check mark now `shown`: the icons of the units that are neither deleted nor
// hidden come back (with their name tags while names are shown); unchecked hides them all. The
// layers that draw only units with a visible icon follow at the next repaint.
void show_units(State& s, MapView& view, bool shown);
// The name tags of units whose icon is visible, and the flag.
void show_unit_names(State& s, MapView& view);
void hide_unit_names(State& s, MapView& view);

// "Objectives" with its check mark now `shown`: every objective's label and shape.
void show_objectives(const State& s, MapView& view, bool shown);

// The fire-support toggles invert each icon that is not deleted (rather than setting it from the
// flag), so an icon placed while its kind was hidden is out of step until the next toggle.
void toggle_targets(State& s, MapView& view);
void toggle_obs_points(State& s, MapView& view);   // icons and range circles, each on its own
void toggle_gs_missions(State& s, MapView& view);  // icons, and the mission patterns

// Every user label that is not deleted shows exactly when labels are now shown.
void toggle_labels(State& s, MapView& view);

// Inverts a flag that only a painted layer reads (grid, areas of operations, paths, arrows, map
// areas, polylines) and repaints; returns the new value.
bool toggle_painted(bool& flag, MapView& view);

}  // namespace vimra
