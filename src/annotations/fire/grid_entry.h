#pragma once
// The grid-reference entry of the fire-support dialogs (targets, observation points, missions):
// the two boxes txtLongdata / txtLatdata as typed, checked in a fixed order, completed to four
// digits and converted to the map position at the current zoom. No widget here: the dialogs show
// the refusal and reset their boxes as the result says.

#include "map/grid_reference.h"

#include <QString>

namespace vimra {

struct State;

// What a coordinate box holds before anything is entered or after a reset.
inline const QString kNoCoordinate = QStringLiteral("0000");

struct GridEntry {
    // The message to show when the entry is refused (lines separated by '\n'); empty when accepted.
    QString refusal;
    // A reference off the map also puts both boxes back to "0000"; other refusals keep the entries.
    bool reset_boxes = false;
    // An accepted entry: both texts completed to four digits ("53" is "5300") and the map position
    // they name at the current zoom.
    QString east;
    QString north;
    PixelPoint position;

    bool accepted() const { return refusal.isEmpty(); }
};

// Two or three typed digits read as an abbreviated reference: zeros appended up to four
// ("05" is "0500", "053" is "0530"); four digits stay as they are.
QString complete_to_four(const QString& digits);

// Whether the kilometre numbers E and N (the first two digits of each completed reference) lie on
// the map, with one square of slack beyond each edge; eastings may pass 99 inside the map.
bool grid_square_on_map(const State& s, int east_km, int north_km);

// The check of OK / Update, in this order: both boxes "0000"; a box shorter than two characters;
// anything but the digits 0 to 9 (or more than four of them); the square off the map.
GridEntry check_fire_grid_entry(const State& s, const QString& east, const QString& north);

}  // namespace vimra
