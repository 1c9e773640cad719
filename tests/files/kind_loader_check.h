#pragma once
// One run of the loader of one kind (labels, arrows, objectives, map areas, polylines, targets,
// observation points or missions) over arbitrary bytes, checked for what must hold whatever the
// file: either every item of it is on the map, each counter agrees with the controls and icons,
// nothing else changed and what was loaded saves again, or nothing changed and one message says
// why. Shared by the fixed-seed fuzz test and the coverage-guided fuzzers.

#include "sample_files.h"

#include <QByteArrayView>
#include <string>

namespace vimra::check {

// Byte 0 sets the scene: bits 0-1 the zoom level (1 + value % 3), bits 2-3 how full the kind
// already is (nothing, a few items, three short of its capacity, at it), bits 4-5 how the file is
// named (the dialog, "Load any file...", a named set), bit 6 the labels' resize preference, bit 7
// the answer to the labels' add-or-replace question and, for the fire-support kinds, an icon that
// cannot be placed. The rest is the file. Returns an empty text when everything held, else what
// went wrong. The file is written to, and saved again in, a temporary folder of its own.
std::string check_kind_load(samples::Kind kind, QByteArrayView input);

}  // namespace vimra::check
