#pragma once
// Colour values as drawn: a plain value (red in the low byte) or a system-colour reference
// (high bit set, system colour number in the low byte), resolved from the application palette at
// the moment of drawing so that a palette change shows at the next repaint.

#include <QColor>
#include <cstdint>

namespace vimra {

// The button text colour: the default pen of a picture surface and text of a label.
inline constexpr std::int32_t kSysButtonText = static_cast<std::int32_t>(0x80000012u);
// The window frame colour: label borders.
inline constexpr std::int32_t kSysWindowFrame = static_cast<std::int32_t>(0x80000006u);

QColor resolve_colour(std::int32_t value);

}  // namespace vimra
