/*
 * Resets unit records and widens previous-version ones by assigning their shared base part.
 */
#include "model/unit.h"

namespace vimra {

void reset_unit(Unit& u) { u = Unit{}; }

Unit unit_from_old(const OldUnit& old) {
    Unit u;
    static_cast<OldUnit&>(u) = old;
    u.orders_color = TaggedValue::of_int(0);
    return u;
}

}  // namespace vimra
