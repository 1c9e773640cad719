#pragma once
// The check and conversion behind the grid-reference dialog's OK, apart from its widgets.

#include "map/grid_reference.h"

#include <QString>

namespace vimra {

struct State;

struct GridEntryResult {
    // The message shown when the entry is refused; empty when it is accepted.
    QString refusal;
    // The refusal of a place off the map also puts both boxes back to "0000".
    bool reset_boxes = false;
    // The map position at the current zoom of an accepted entry.
    PixelPoint position;
};

// A typed part of a reference of two to four digits, completed to four with zeros at the end:
// "05" is 0500, "055" is 0550.
QString complete_reference(const QString& digits);

// Checks the two typed texts in order: each at least two characters, then only the digits 0 to
// 9, then the converted position no further out than the map's edges (a map of map_width x
// map_height pixels at the current zoom).
GridEntryResult check_grid_entry(const State& s, const QString& east, const QString& north, int map_width,
                                 int map_height);

}  // namespace vimra
