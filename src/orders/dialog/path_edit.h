#pragma once
// Edits of a unit's movement path that need no window: the waypoint list's entries, deleting a
// node, the lengths the dialogs show, and moving later arrival times along. Node 1 is the start;
// waypoint k (k >= 2) is list entry k - 2.
//
// Dates are counted by the orders' calendar (orders/calendar.h): whole seconds, no time zone.

#include "model/map_point.h"
#include "model/tagged_value.h"

#include <QString>
#include <cstdint>

namespace vimra {

struct State;
struct Unit;

// The nodes in use, kept inside the array whatever a damaged record says.
int path_nodes_in_use(const Unit& u);

// A tagged value as the dialog shows it: a text as it is, a number in its plain form.
QString tagged_text(const TaggedValue& v);

// "EE.ee - NN.nn" of a node, as the end coordinate and the list show it.
QString node_grid_text(const State& s, MapPoint p);

// List entry of node k: the grid position, then "  " and the date when it has one, then "  ",
// the speed with one decimal and " km/h" when it has one.
QString waypoint_entry(const State& s, const Unit& u, int k);

// Removes node k (2 .. wpt_count): the later nodes move down with their dates and speeds.
void delete_node(Unit& u, int k);

// The leg from node a to node b in hundredths of a kilometre (the map's distance rule).
std::int32_t node_leg(const State& s, const Unit& u, int a, int b);

// The committed path in hundredths of a kilometre: the legs' lengths added to a running total
// that is rounded after each leg.
std::int32_t committed_path_length(const State& s, const Unit& u);

// Moves the date of every node after k that has one by `seconds`. Every new date is worked out
// before any is written: when one cannot be (no date, out of the calendar) nothing changes and
// the result is false.
bool shift_later_dates(Unit& u, int k, std::int64_t seconds);

}  // namespace vimra
