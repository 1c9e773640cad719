#pragma once
// Reading and checking every item of a unit file before anything of it is used.
//
// Items are read in the current layout first. When one of them cannot be read there (a member runs
// past the end of its slot, or a tagged value has an unknown type code), the file is one of the
// previous version: the result says it needs converting, and the items are read again in that
// layout only once the user has agreed. Either way each item must pass the unit checks; one item
// that fails refuses the whole file.

#include "files/record_image.h"
#include "model/unit.h"

#include <span>
#include <vector>

namespace vimra {

struct UnitFileItems {
    int error = 0;                  // run-time error number of a refused file; 0 when all is well
    bool needs_conversion = false;  // an item does not read in the current layout; units is empty
    std::vector<Unit> units;        // items 1 .. n, at base scale

    bool ok() const { return error == 0 && !needs_conversion; }
};

// Items 1 .. n of `image` in the current layout, n from 0 to the units' capacity (the caller
// checks the count).
UnitFileItems read_unit_items(const RecordImage& image, int n);

// The same reading straight into `dest` (n = dest.size()), every member of each record written; the
// result's units stay empty. After a failure the records hold what was read up to it, and the
// caller puts back what they held before.
UnitFileItems read_unit_items_into(const RecordImage& image, std::span<Unit> dest);

// Items 1 .. n in the previous layout, each converted to a current record (black path colour, no
// tactical symbol). A file that reads in neither layout is refused with the error of its first
// reading.
UnitFileItems read_previous_version_items(const RecordImage& image, int n);

}  // namespace vimra
