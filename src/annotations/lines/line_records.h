#pragma once
// The edits of the arrow and polyline records that the tools, the lists and "Clear everything"
// share. None of them tells the painter; their callers notify once the edit is complete.
//
// A polyline slot that the next click writes into holds the line being drawn or nothing: a
// deletion moves that slot down with the lines after the deleted one and empties the slot it
// left, a reset to 0 empties every slot, so no line is continued from nodes that a finished or
// deleted line left behind.

#include "model/state.h"

#include <QPoint>
#include <optional>

namespace vimra {

// Arrows 0 .. arrow_count - 1 as the list numbers them (entry k is arrow k).
int arrows_listed(const State& s);
// Complete polylines 1 .. polyline_cur - 1 (entry k is polyline k + 1).
int polylines_listed(const State& s);

// The later arrows move down over entry k; false, changing nothing, when there is no arrow k.
bool delete_arrow(State& s, int entry);
void delete_all_arrows(State& s);

// The later polylines and the slot of the next line, with the line in progress if there is one,
// move down over entry k; false, changing nothing, when there is no polyline k + 1.
bool delete_polyline(State& s, int entry);
// The slot polyline_cur holds nodes of a line not yet ended.
bool line_in_progress(const State& s);
// polyline_cur and polyline_in_progress at 0, every slot empty.
void delete_all_polylines(State& s);

// The slot as Draw prepares it: no node yet.
void empty_polyline(Polyline& p);

// The place Find marks, in map pixels at the current zoom: the arrow's tip, the polyline's first
// node. None for an entry that no longer exists or a polyline without nodes.
std::optional<QPoint> arrow_find_point(const State& s, int entry);
std::optional<QPoint> polyline_find_point(const State& s, int entry);

// The zoom step's share of the polylines: the nodes of complete polylines halved or doubled, the
// one being drawn left alone. `level` is the new level; prev_zoom_level still holds the old one.
void zoom_polylines(State& s, int level);

}  // namespace vimra
