#pragma once
// Moving a force element from one unit to another by clicking the receiving unit's icon.
//
// The pick (a line of the unit panel's element list) remembers the unit it was taken from, so
// that selecting another unit in between cannot make the transfer take an element from the wrong
// list; the element is checked to be still there, unchanged, when the transfer runs. A unit
// keeps to its 31 element slots: a full receiving unit refuses the element and nothing moves.

#include <QString>

namespace vimra {

struct State;

struct ElementPick {
    int source_unit = -1;  // -1: no pick recorded; the selected unit is taken as the source
};

enum class TransferResult { Moved, Split, Abandoned, Refused };

// Records element `element` of the selected unit as the one to transfer: transfer_name,
// transfer_qty (no leading blank), transfer_strength, transfer_exp and transfer_index.
void pick_transfer_element(State& s, ElementPick& pick, int element);

// The click on the icon of unit `target` while transfer_mode is set. Asks "Transfer how many?"
// unless the element's quantity is 1; moves the whole element or splits it. Afterwards (whatever
// the result) transfer_mode is False and the pick is spent; after a move or a split the receiving
// unit is selected and units_saved is False.
TransferResult transfer_element(State& s, ElementPick& pick, int target);

// The refusals, as shown.
QString transfer_full_message();
QString transfer_stale_message();

}  // namespace vimra
