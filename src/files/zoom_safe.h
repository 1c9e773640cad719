#pragma once
// The values a file may hold for a position or size that the zoom halves and doubles.
//
// At zoom level 3 a value is doubled. At level 1 it is halved, a half to the even neighbour, and a
// later zoom step or save doubles it again, which takes an odd value one up. A value the file may
// hold stays inside its field after every such step: from -2^(bits-2) to 2^(bits-2) - 2. The odd
// value just below the upper end would come back from level 1 as 2^(bits-2), which no longer
// doubles into the field, so a file saved there would not load again.

#include <cstdint>

namespace vimra {

template <int Bits>
constexpr bool zoom_safe(std::int64_t v) {
    constexpr std::int64_t quarter = std::int64_t{1} << (Bits - 2);
    return v >= -quarter && v <= quarter - 2;
}

}  // namespace vimra
