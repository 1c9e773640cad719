#pragma once
// Reading and checking every item of a unit file before anything of it is used.
//
// Items are read in the current layout first. When one of them cannot be read there (a member runs
// past the end of its slot, or a tagged value has an unknown type code), the file is taken as one of
// the previous version and all items are read again in that layout. Either way each item must pass
// the unit checks; one item that fails refuses the whole file.

#include "files/record_image.h"
#include "model/unit.h"

#include <vector>

namespace vimra {

struct UnitFileItems {
    int error = 0;                   // run-time error number of a refused file; 0 when all is well
    bool previous_layout = false;    // the items are in old_units, not in units
    std::vector<Unit> units;         // items 1 .. n in the current layout, at base scale
    std::vector<OldUnit> old_units;  // items 1 .. n in the previous layout

    bool ok() const { return error == 0; }
};

// Items 1 .. n of `image`, n from 0 to the units' capacity (the caller checks the count).
UnitFileItems read_unit_items(const RecordImage& image, int n);

}  // namespace vimra
