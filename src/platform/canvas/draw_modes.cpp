/*
 * Translates the program's numeric drawing codes into Qt composition modes, brush styles and pen
 * styles, and fills hatches under raster operations without disturbing the gaps. The translators
 * are plain switches whose default takes the codes without a case, so an unknown code still gives
 * a usable setting. For a hatch, needs_masked_hatch is asked first, and masked_hatch_fill is then
 * called with the same composition mode still set on the painter. Both rest on identity_colour, so
 * an operation added there reaches the test and the fill together.
 */
#include "platform/canvas/draw_modes.h"

#include <QPainterPath>

namespace vimra {

// Mode 13 (copy pen) has no case: it shares the default with out-of-range values and becomes
// SourceOver.
QPainter::CompositionMode composition_for_draw_mode(int mode) {
    using C = QPainter::CompositionMode;
    switch (mode) {
    case 1: return C::RasterOp_ClearDestination;            // black
    case 2: return C::RasterOp_NotSourceAndNotDestination;  // not merge pen
    case 3: return C::RasterOp_NotSourceAndDestination;     // mask not pen
    case 4: return C::RasterOp_NotSource;                   // not copy pen
    case 5: return C::RasterOp_SourceAndNotDestination;     // mask pen not
    case 6: return C::RasterOp_NotDestination;              // invert
    case 7: return C::RasterOp_SourceXorDestination;        // xor pen
    case 8: return C::RasterOp_NotSourceOrNotDestination;   // not mask pen
    case 9: return C::RasterOp_SourceAndDestination;        // mask pen
    case 10: return C::RasterOp_NotSourceXorDestination;    // not xor pen
    case 11: return C::CompositionMode_Destination;         // nop
    case 12: return C::RasterOp_NotSourceOrDestination;     // merge not pen
    case 14: return C::RasterOp_SourceOrNotDestination;     // merge pen not
    case 15: return C::RasterOp_SourceOrDestination;        // merge pen
    case 16: return C::RasterOp_SetDestination;             // white
    default: return C::CompositionMode_SourceOver;          // copy pen
    }
}

// kTransparent shares the default with unknown codes; brush_for tests for the resulting NoBrush.
Qt::BrushStyle brush_style_for_fill_style(int style) {
    switch (style) {
    case fill_style::kSolid: return Qt::SolidPattern;
    case fill_style::kHorizontal: return Qt::HorPattern;
    case fill_style::kVertical: return Qt::VerPattern;
    // Qt names its diagonals by the direction they fall: BDiag rises to the right ("/").
    case fill_style::kUpwardDiagonal: return Qt::BDiagPattern;
    case fill_style::kDownwardDiagonal: return Qt::FDiagPattern;
    case fill_style::kCross: return Qt::CrossPattern;
    case fill_style::kDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

// Styles 0 and 6 both end in the default, so inside solid draws like solid.
Qt::PenStyle pen_style_for_draw_style(int style) {
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

namespace {

// The colour c for which c op d = d, or an invalid colour.
QColor identity_colour(QPainter::CompositionMode mode) {
    using C = QPainter::CompositionMode;
    // On a channel holding 0x5A, white under AND gives 0xFF & 0x5A = 0x5A, and black under XOR
    // gives 0x00 ^ 0x5A = 0x5A. The NotSource modes invert the colour first, which swaps white and
    // black.
    switch (mode) {
    case C::RasterOp_SourceAndDestination:
    case C::RasterOp_NotSourceXorDestination:
    case C::RasterOp_NotSourceOrDestination: return Qt::white;
    case C::RasterOp_SourceOrDestination:
    case C::RasterOp_SourceXorDestination:
    case C::RasterOp_NotSourceAndDestination: return Qt::black;
    default: return QColor();
    }
}

// Relies on the order of Qt's enum, where the six line hatches are consecutive; dense patterns
// come before them and gradients after.
bool is_hatch(Qt::BrushStyle style) { return style >= Qt::HorPattern && style <= Qt::DiagCrossPattern; }

}  // namespace

bool needs_masked_hatch(const QPainter& painter, const QBrush& brush) {
    return is_hatch(brush.style()) && identity_colour(painter.compositionMode()).isValid();
}

// Expects needs_masked_hatch to have returned true, since otherwise there is no valid gap colour.
void masked_hatch_fill(QPainter& painter, const QPainterPath& area, const QBrush& brush) {
    QRect bounds = area.boundingRect().toAlignedRect();
    if (painter.hasClipping()) bounds &= painter.clipBoundingRect().toAlignedRect();
    if (bounds.isEmpty()) return;
    QImage scratch(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter s(&scratch);
        // Keeps the hatch in phase with the painter's coordinates: with bounds starting at x = 13,
        // scratch column 0 shows column 13 of the pattern.
        s.translate(-bounds.topLeft());
        s.setPen(Qt::NoPen);
        s.fillPath(area, QBrush(Qt::black, brush.style()));
    }
    const QRgb line = brush.color().rgb();
    const QRgb gap = identity_colour(painter.compositionMode()).rgb();
    for (int y = 0; y < scratch.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(scratch.scanLine(y));
        // Pixels inside the bounds but outside the area are transparent too, so they get the gap
        // colour and the blit keeps the area's shape.
        for (int x = 0; x < scratch.width(); ++x) row[x] = qAlpha(row[x]) ? line : gap;
    }
    painter.drawImage(bounds.topLeft(), scratch);
}

// kSrcCopy has no case and takes the default, so transparent pixels of a copied picture leave the
// destination visible.
QPainter::CompositionMode composition_for_raster_op(std::uint32_t op) {
    using C = QPainter::CompositionMode;
    switch (op) {
    case raster_op::kSrcAnd: return C::RasterOp_SourceAndDestination;
    case raster_op::kSrcPaint: return C::RasterOp_SourceOrDestination;
    case raster_op::kSrcInvert: return C::RasterOp_SourceXorDestination;
    case raster_op::kSrcErase: return C::RasterOp_SourceAndNotDestination;
    case raster_op::kNotSrcCopy: return C::RasterOp_NotSource;
    case raster_op::kNotSrcErase: return C::RasterOp_NotSourceAndNotDestination;
    case raster_op::kMergePaint: return C::RasterOp_NotSourceOrDestination;
    case raster_op::kDstInvert: return C::RasterOp_NotDestination;
    case raster_op::kBlackness: return C::RasterOp_ClearDestination;
    case raster_op::kWhiteness: return C::RasterOp_SetDestination;
    default: return C::CompositionMode_SourceOver;
    }
}

}  // namespace vimra
