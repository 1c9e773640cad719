#pragma once
// The checks a unit read from a file must pass before it may reach the map. Every member that
// indexes a fixed array or an image list, and every text that names a picture, is held to its
// documented range or form; members that are only shown (names, texts, supply, fog of war) are
// taken as they are.

#include "model/unit.h"

#include <QString>

namespace vimra {

// 0 when the 37 members of the previous layout are acceptable, otherwise the run-time error
// number a refused file reports (err::kSubscriptOutOfRange).
int old_unit_error(const OldUnit& u);

// The same for a current record, the tactical symbol included (err::kBadFileNameOrNumber for a
// symbol that names no picture of the symbol folders).
int unit_error(const Unit& u);

// The symbol texts are both empty (an ordinary unit), or one of the ten echelon folders and
// "\" + a plain name + ".gif": no other separator, no drive, no "..", no control character.
bool is_loadable_symbol(const QString& symbol_size, const QString& symbol_file);

}  // namespace vimra
