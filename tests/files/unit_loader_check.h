#pragma once
// One run of the unit loader over arbitrary bytes, checked for what must hold whatever the file:
// either every unit of it is on the map and passes the unit checks, or nothing changed at all.
// Shared by the fixed-seed fuzz test and the coverage-guided fuzzer.

#include <QByteArrayView>
#include <string>

namespace vimra::check {

// The first byte chooses the zoom, the small-icons preference and how full the map is; the rest
// is the unit file. Returns an empty text when everything held, else what went wrong.
std::string check_unit_load(QByteArrayView input);

}  // namespace vimra::check
