/*
 * Paints shapes and static text through a painter, choosing for each shape between Qt's own
 * drawing and a mask combined with the image pixel by pixel. The constructor decides once whether
 * the pixels can be reached directly and within which rectangle; draw_any then picks the route. On
 * the pixel route, cover draws the shape into a shared scratch mask and apply must follow with the
 * same rectangle, since it both reads the mask and empties it for the next shape. The fill goes
 * first, so that the outline combines with pixels already filled.
 */
#include "platform/canvas/figure_renderer.h"

#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>

namespace vimra {
namespace {

// Row y of a hatch: bit x is set where the hatch has a line at (x, y), both modulo 8.
using Hatch = std::array<std::uint8_t, 8>;

// The hatches exactly as Qt draws them, taken once from Qt itself.
const std::uint8_t* hatch_of(Qt::BrushStyle style) {
    // Built on the first call and kept until the program ends, so the pointers handed out stay
    // valid. The six hatch styles have consecutive numbers, so HorPattern + i reaches each of
    // them.
    static const std::array<Hatch, 6> hatches = [] {
        std::array<Hatch, 6> out{};
        for (int i = 0; i < 6; ++i) {
            QImage cell(8, 8, QImage::Format_ARGB32_Premultiplied);
            cell.fill(Qt::transparent);
            // The temporary painter ends with this statement, so the cell is finished before its
            // pixels are read.
            QPainter(&cell).fillRect(cell.rect(),
                                     QBrush(Qt::black, static_cast<Qt::BrushStyle>(Qt::HorPattern + i)));
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (qAlpha(cell.pixel(x, y))) out[i][y] |= static_cast<std::uint8_t>(1u << x);
        }
        return out;
    }();
    // Solid, dense, gradient and texture brushes give null, which each_covered takes as "change
    // every covered pixel".
    if (style < Qt::HorPattern || style > Qt::DiagCrossPattern) return nullptr;
    return hatches[static_cast<std::size_t>(style - Qt::HorPattern)].data();
}

bool is_copy(int draw_mode) {
    return composition_for_draw_mode(draw_mode) == QPainter::CompositionMode_SourceOver;
}

// The raster modes on 24-bit colours: pen s, picture d.
std::uint32_t combine(int draw_mode, std::uint32_t s, std::uint32_t d) {
    // The inverting modes also set the top 8 bits; each_covered masks them off. With s = 0xFF8000
    // and d = 0x80FF40, mode 9 gives 0x808000. Mode 7 applied twice with the same colour restores
    // d. Mode 13 and unlisted numbers give the pen colour.
    switch (draw_mode) {
    case 1: return 0;
    case 2: return ~(s | d);
    case 3: return ~s & d;
    case 4: return ~s;
    case 5: return s & ~d;
    case 6: return ~d;
    case 7: return s ^ d;
    case 8: return ~(s & d);
    case 9: return s & d;
    case 10: return ~(s ^ d);
    case 11: return d;
    case 12: return ~s | d;
    case 14: return s | ~d;
    case 15: return s | d;
    case 16: return 0xFFFFFF;
    default: return s;
    }
}

void draw_figure(QPainter& p, const Figure& f) {
    using K = Figure::Kind;
    switch (f.kind) {
    case K::Line: p.drawLine(f.line); break;
    case K::Polyline: p.drawPolyline(f.points); break;
    case K::Polygon: p.drawPolygon(f.points, Qt::OddEvenFill); break;
    case K::Ellipse: p.drawEllipse(f.rect); break;
    case K::Arc: p.drawArc(f.rect, f.angles.start16, f.angles.span16); break;
    case K::Pie: p.drawPie(f.rect, f.angles.start16, f.angles.span16); break;
    case K::Rect: p.drawRect(f.rect); break;
    }
}

// The interior of a figure that has one.
QPainterPath interior_of(const Figure& f) {
    using K = Figure::Kind;
    QPainterPath path;
    // The same rule as drawPolygon gets in draw_figure, so a self-crossing polygon has the same
    // holes on both routes.
    path.setFillRule(Qt::OddEvenFill);
    switch (f.kind) {
    case K::Polygon:
        path.addPolygon(QPolygonF(f.points));
        path.closeSubpath();
        break;
    case K::Ellipse: path.addEllipse(f.rect); break;
    case K::Pie:
        path.moveTo(f.rect.center());
        // arcTo takes degrees while the angles are in sixteenths, so 1440 becomes 90. It also
        // joins the centre to the start of the arc with a straight line, and closing the path adds
        // the other straight side.
        path.arcTo(f.rect, f.angles.start16 / 16.0, f.angles.span16 / 16.0);
        path.closeSubpath();
        break;
    case K::Rect: path.addRect(f.rect); break;
    default: break;
    }
    return path;
}

// Pixels of the largest scratch mask made at once for the whole drawable part (4 MB).
constexpr qint64 kWholeScratch = qint64{1} << 20;

bool whole(double v) { return v == std::floor(v); }

// These formats hold one QRgb per pixel, so their scan lines can be read and written as QRgb. The
// pixels written get full alpha, for which premultiplied and plain values are equal.
bool combinable(const QImage& image) {
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

FigureRenderer::FigureRenderer(QPainter& painter) : p_(painter) {
    QPaintDevice* device = painter.device();
    const QTransform t = painter.deviceTransform();
    // Each early return leaves image_ null, which sends every shape through draw_qt.
    if (!device || device->devType() != QInternal::Image) return;
    if (t.type() > QTransform::TxTranslate || !whole(t.dx()) || !whole(t.dy())) return;
    auto* image = static_cast<QImage*>(device);
    if (!combinable(*image)) return;
    image_ = image;
    offset_ = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    // An offset of (10, 20) makes the painter's (-10, -20) the image's top-left pixel, so the
    // rectangle starts there.
    drawable_ = QRect(-offset_, image->size());
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        drawable_ &= clip.boundingRect();
        // A single rectangle is kept by drawable_ alone.
        if (clip.rectCount() > 1) clip_ = clip;
    }
}

FigureRenderer::~FigureRenderer() = default;

QRect FigureRenderer::reach_of(const QRectF& extent, double pen_width) {
    // Half the pen, rounded up, plus two pixels to spare: a pen of width 3 reaches 2 + 2 = 4
    // pixels beyond each side.
    const int reach = static_cast<int>(std::ceil(pen_width / 2.0)) + 2;
    return extent.normalized().toAlignedRect().adjusted(-reach, -reach, reach, reach);
}

void FigureRenderer::draw(const Figure& figure, const FigureStyle& style, const QRect& reach) {
    draw_any([&figure](QPainter& p) { draw_figure(p, figure); }, [&figure] { return interior_of(figure); },
             figure.has_interior(), style, reach);
}

void FigureRenderer::draw(const QPainterPath& path, const FigureStyle& style, const QRect& reach) {
    draw_any([&path](QPainter& p) { p.drawPath(path); }, [&path] { return path; }, true, style, reach);
}

template <class Draw, class Interior>
void FigureRenderer::draw_any(Draw draw, Interior interior, bool has_interior, const FigureStyle& style,
                              const QRect& reach) {
    const bool copy = is_copy(style.draw_mode);
    const bool filled = has_interior && style.brush.style() != Qt::NoBrush;
    const std::uint8_t* hatch = filled ? hatch_of(style.brush.style()) : nullptr;
    // Copying with a plain brush never needs the pixels beneath, so only a hatch or another mode
    // takes the pixel route.
    if ((copy && !hatch) || !image_) {
        draw_qt(draw, interior, has_interior, style);
        return;
    }
    const QRect r = reach & drawable_;
    if (r.isEmpty()) return;
    if (filled) {
        // The mask gets a solid fill even for a hatch; apply picks out the hatch lines afterwards.
        cover(draw, r, Qt::NoPen, QBrush(Qt::black));
        apply(r, style.brush.color().rgb(), style.draw_mode, hatch);
    }
    if (style.pen.style() == Qt::NoPen) return;
    // Only a hatched fill gets here in copy mode, and its outline needs no combining.
    if (copy) {
        p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p_.setPen(style.pen);
        p_.setBrush(Qt::NoBrush);
        draw(p_);
    } else {
        QPen outline = style.pen;
        // Coverage is read as a non-zero mask pixel, so the outline is drawn in opaque black
        // whatever the pen's own colour; its width and style stay.
        outline.setColor(Qt::black);
        cover(draw, r, outline, Qt::NoBrush);
        apply(r, style.pen.color().rgb(), style.draw_mode, nullptr);
    }
}

void FigureRenderer::draw(const TextStep& t) {
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (t.back) p_.fillRect(*t.back, t.back_colour);
    // The comparison is with the font last set here, not with the painter's own, so it holds only
    // while nothing else changes the painter's font.
    if (!text_font_ || !(*text_font_ == t.font)) {
        p_.setFont(t.font);
        text_font_ = t.font;
    }
    p_.setPen(t.colour);
    p_.drawStaticText(t.at, t.text);
}

// Through Qt's raster operations.
template <class Draw, class Interior>
void FigureRenderer::draw_qt(Draw draw, Interior interior, bool has_interior, const FigureStyle& style) {
    p_.setCompositionMode(composition_for_draw_mode(style.draw_mode));
    p_.setPen(style.pen);
    QBrush brush = has_interior ? style.brush : QBrush();
    if (brush.style() != Qt::NoBrush && needs_masked_hatch(p_, brush)) {
        masked_hatch_fill(p_, interior(), brush);
        // The hatch is already filled, so the draw below must add only the outline.
        brush = Qt::NoBrush;
    }
    p_.setBrush(brush);
    draw(p_);
}

// Draws what the figure covers within r into the scratch mask.
template <class Draw>
void FigureRenderer::cover(Draw draw, const QRect& r, const QPen& pen, const QBrush& brush) {
    if (!mask_ || !scratch_rect_.contains(r)) {
        // The painter must end before the image it paints on is replaced.
        mask_.reset();
        // A tile's worth is kept for all its figures; beyond that, only what the figures need.
        const bool small = static_cast<qint64>(drawable_.width()) * drawable_.height() <= kWholeScratch;
        // A drawable part of 1000 x 1000 is within the limit and gets one mask for good. One of
        // 2000 x 2000 starts with r and grows to the union with each r that does not fit. The old
        // content can be dropped because apply has already cleared it.
        scratch_rect_ = small ? drawable_ : scratch_rect_.isEmpty() ? r : scratch_rect_.united(r);
        scratch_ = QImage(scratch_rect_.size(), QImage::Format_ARGB32_Premultiplied);
        scratch_.fill(0);
        mask_ = std::make_unique<QPainter>(&scratch_);
        // Lets the shape be drawn in the same coordinates as on p_.
        mask_->translate(-scratch_rect_.topLeft());
    }
    // Replaces the clip of the previous shape. Nothing may land outside r, because apply clears
    // only r and a leftover pixel would count as covered by a later shape.
    mask_->setClipRect(r);
    if (clip_) mask_->setClipRegion(*clip_, Qt::IntersectClip);
    mask_->setPen(pen);
    mask_->setBrush(brush);
    draw(*mask_);
}

// Combines each pixel of r that the mask covers (and, for a hatch, that lies on a hatch line)
// with the colour, and clears the mask again.
void FigureRenderer::apply(const QRect& r, QRgb colour, int draw_mode, const std::uint8_t* hatch) {
    const std::uint32_t s = colour & 0xFFFFFFu;
    switch (draw_mode) {
    // These two modes get an operation of their own, which spares them the switch in combine for
    // each pixel.
    case draw_mode::kMaskPen: each_covered(r, hatch, [s](std::uint32_t d) { return s & d; }); break;
    case draw_mode::kCopyPen: each_covered(r, hatch, [s](std::uint32_t) { return s; }); break;
    default:
        each_covered(r, hatch, [s, draw_mode](std::uint32_t d) { return combine(draw_mode, s, d); });
        break;
    }
}

template <class Op>
void FigureRenderer::each_covered(const QRect& r, const std::uint8_t* hatch, Op op) {
    const int image_left = r.left() + offset_.x();
    const int mask_left = r.left() - scratch_rect_.left();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(image_->scanLine(y + offset_.y())) + image_left;
        QRgb* m = reinterpret_cast<QRgb*>(scratch_.scanLine(y - scratch_rect_.top())) + mask_left;
        // y & 7 also holds for negative coordinates (-1 & 7 is 7), so the grid runs on unbroken
        // past the origin.
        const unsigned lines = hatch ? hatch[static_cast<std::size_t>(y & 7)] : 0xFFu;
        for (int i = 0, x = r.left(); x <= r.right(); ++i, ++x) {
            if (!m[i]) continue;
            // Cleared before the hatch test, so that pixels in the gaps leave the mask empty too.
            m[i] = 0;
            // At x = 12 bit 4 of the row decides, since 12 & 7 is 4.
            if ((lines >> (x & 7)) & 1u) d[i] = 0xFF000000u | (op(d[i] & 0xFFFFFFu) & 0xFFFFFFu);
        }
    }
}

}  // namespace vimra
