#pragma once
// The colours the shared state starts with. rgb() and the system-colour references come from the
// platform layer (red in the low byte; a value with the high bit set names a system colour).

#include "platform/core/colour.h"

#include <cstdint>

namespace vimra {

inline constexpr std::int32_t kBlueforDefault = rgb(51, 102, 255);
inline constexpr std::int32_t kOpforDefault = 255;  // pure red

inline constexpr std::int32_t kSysWindowText = syscolour::kWindowText;              // &H80000008
inline constexpr std::int32_t kSysWindowBackground = syscolour::kWindowBackground;  // &H80000005
inline constexpr std::int32_t kSysButtonFace = syscolour::kButtonFace;              // &H8000000F
inline constexpr std::int32_t kSysButtonShadow = syscolour::kButtonShadow;          // &H80000010

}  // namespace vimra
