#pragma once
// The checks a unit read from a file must pass before it may reach the map. Every member that
// indexes a fixed array or an image list is held to its range. Members that index nothing are
// taken as they are: names, texts, supply, fog of war, an orientation outside 0 .. 8 (drawn as
// none), the reserved-text count (the texts are carried whole, never counted off). So is a
// tactical symbol whose folder or name is not in its documented form: it names no file that is
// read, and the unit gets the error picture.

#include "model/unit.h"

namespace vimra {

// 0 when the 37 members of the previous layout are acceptable, otherwise the run-time error
// number a refused file reports (err::kSubscriptOutOfRange).
int old_unit_error(const OldUnit& u);

// The same for a current record.
int unit_error(const Unit& u);

}  // namespace vimra
