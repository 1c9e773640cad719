#pragma once
// Truth values as the records and files hold them: a 16-bit integer, true = -1, false = 0.
// Any non-zero value reads as true, as a condition does.

#include <cstdint>

namespace vimra {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

constexpr std::int16_t vb_bool(bool b) { return b ? kTrue : kFalse; }
constexpr bool is_true(std::int16_t v) { return v != 0; }

}  // namespace vimra
