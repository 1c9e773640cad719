#pragma once
// 32-bit colour values as the records and files hold them: red in the low byte (0x00BBGGRR). A
// value with the high bit set names a system colour instead and is resolved only when drawn.

#include <QColor>
#include <cstdint>

namespace vimra {

constexpr std::int32_t rgb(int r, int g, int b) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(b & 0xFF) << 16) |
                                     (static_cast<std::uint32_t>(g & 0xFF) << 8) |
                                     static_cast<std::uint32_t>(r & 0xFF));
}

constexpr int red_of(std::int32_t c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFF); }
constexpr int green_of(std::int32_t c) {
    return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFF);
}
constexpr int blue_of(std::int32_t c) {
    return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFF);
}

namespace syscolour {
inline constexpr std::int32_t kWindowBackground = static_cast<std::int32_t>(0x80000005u);
inline constexpr std::int32_t kWindowText = static_cast<std::int32_t>(0x80000008u);
inline constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);
inline constexpr std::int32_t kButtonShadow = static_cast<std::int32_t>(0x80000010u);
}  // namespace syscolour

constexpr bool is_system_colour(std::int32_t c) { return c < 0; }

// The RGB part of a plain colour value (a system reference gives black; resolve it first).
QColor to_qcolor(std::int32_t c);
// A QColor as a plain colour value; alpha is dropped.
std::int32_t from_qcolor(const QColor& c);

}  // namespace vimra
