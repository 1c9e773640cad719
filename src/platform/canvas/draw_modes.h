#pragma once
// The drawing codes the program uses (draw modes, draw styles, fill styles, picture raster
// operations) and the Qt painter settings that reproduce them.

#include <QPainter>
#include <cstdint>

namespace vimra {

namespace draw_mode {
inline constexpr int kMaskPen = 9;  // pen AND picture: tints without hiding
inline constexpr int kXorPen = 7;
inline constexpr int kCopyPen = 13;  // the pen colour unchanged
}  // namespace draw_mode

namespace fill_style {
inline constexpr int kSolid = 0;
inline constexpr int kTransparent = 1;
inline constexpr int kHorizontal = 2;
inline constexpr int kVertical = 3;
inline constexpr int kUpwardDiagonal = 4;    // "/"
inline constexpr int kDownwardDiagonal = 5;  // "\"
inline constexpr int kCross = 6;
inline constexpr int kDiagonalCross = 7;
}  // namespace fill_style

namespace raster_op {
inline constexpr std::uint32_t kSrcCopy = 0x00CC0020;
inline constexpr std::uint32_t kSrcAnd = 0x008800C6;
inline constexpr std::uint32_t kSrcPaint = 0x00EE0086;
inline constexpr std::uint32_t kSrcInvert = 0x00660046;
inline constexpr std::uint32_t kSrcErase = 0x00440328;
inline constexpr std::uint32_t kNotSrcCopy = 0x00330008;
inline constexpr std::uint32_t kNotSrcErase = 0x001100A6;
inline constexpr std::uint32_t kMergePaint = 0x00BB0226;
inline constexpr std::uint32_t kDstInvert = 0x00550009;
inline constexpr std::uint32_t kBlackness = 0x00000042;
inline constexpr std::uint32_t kWhiteness = 0x00FF0062;
}  // namespace raster_op

// Draw modes 1..16; anything else draws as copy pen.
QPainter::CompositionMode composition_for_draw_mode(int mode);
// Fill styles 0..7; anything else fills nothing.
Qt::BrushStyle brush_style_for_fill_style(int style);
// Draw styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid.
Qt::PenStyle pen_style_for_draw_style(int style);
// Hatch fills leave the gaps between their lines untouched. Qt combines the gaps too when it
// fills a hatch under a raster operation, so such a fill is made here instead: the hatch is
// drawn into a scratch image whose gaps hold the colour that leaves a pixel as it is under that
// operation (white for AND, black for OR and XOR), which is then blitted with the operation.
// Operations without such a colour (none the program uses) are left to Qt. The hatch keeps the
// painter's own 8-pixel grid wherever the area or the painted part starts. Pictures drawn into an
// image combine hatches themselves (figure_renderer.h); this serves the shape controls and the
// painters of other devices.
bool needs_masked_hatch(const QPainter& painter, const QBrush& brush);
void masked_hatch_fill(QPainter& painter, const QPainterPath& area, const QBrush& brush);

// Picture raster operations; an unknown one copies.
QPainter::CompositionMode composition_for_raster_op(std::uint32_t op);

}  // namespace vimra
