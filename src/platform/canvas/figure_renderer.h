#pragma once
// Draws figures and texts, by the rules of draw_rules.h, with a QPainter.
//
// On a painter of a 32-bit QImage (moved by whole pixels at most) the raster modes are combined
// here: what a figure covers is drawn into a scratch mask, and each covered pixel of the image is
// combined with the colour by the draw mode (mask pen is a bitwise AND with what lies beneath).
// A hatch changes only the pixels on its lines and leaves its gaps as they are; its lines lie on
// the painter's 8-pixel grid, wherever the figure or the part being drawn starts, so that the
// hatch of an area drawn in pieces (tiles, exposed rectangles) joins up. Copy-pen drawing with no
// fill or a solid one goes straight through the painter. Qt's own raster operations give the
// same pixels for plain figures but are many times slower, and they combine a hatch's gaps too.
//
// On any other painter (a widget's, on screen) Qt's raster operations draw; a hatch under a mode
// that leaves some colour unchanged is filled through a scratch image (masked_hatch_fill).

#include "platform/canvas/draw_rules.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <memory>
#include <optional>

namespace vimra {

class FigureRenderer {
public:
    explicit FigureRenderer(QPainter& painter);
    ~FigureRenderer();
    FigureRenderer(const FigureRenderer&) = delete;
    FigureRenderer& operator=(const FigureRenderer&) = delete;

    // `reach` holds every pixel, in the painter's coordinates, that the figure may touch.
    void draw(const Figure& figure, const FigureStyle& style, const QRect& reach);
    // A path drawn as a figure is: filled with the brush, outlined with the pen. The shape
    // controls outline their own paths and fill them under a raster mode many times a repaint.
    void draw(const QPainterPath& path, const FigureStyle& style, const QRect& reach);
    // Text ignores the draw mode.
    void draw(const TextStep& text);

    // Every pixel a figure drawn with a pen of `pen_width` may touch.
    static QRect reach_of(const QRectF& extent, double pen_width);

private:
    // Draw draws the figure on a painter; Interior gives its interior as a path.
    template <class Draw, class Interior>
    void draw_any(Draw draw, Interior interior, bool has_interior, const FigureStyle& style,
                  const QRect& reach);
    template <class Draw, class Interior>
    void draw_qt(Draw draw, Interior interior, bool has_interior, const FigureStyle& style);
    template <class Draw>
    void cover(Draw draw, const QRect& r, const QPen& pen, const QBrush& brush);
    void apply(const QRect& r, QRgb colour, int draw_mode, const std::uint8_t* hatch);
    template <class Op>
    void each_covered(const QRect& r, const std::uint8_t* hatch, Op op);

    QPainter& p_;
    QImage* image_ = nullptr;  // set when pixels are combined here
    QPoint offset_;            // where the painter's 0, 0 lies in the image
    QRect drawable_;           // the image, in the painter's coordinates, within its clip
    std::optional<QRegion> clip_;
    QImage scratch_;
    QRect scratch_rect_;  // the part of the painter's coordinates the scratch holds
    std::unique_ptr<QPainter> mask_;
    // The font the texts last set: the labels of a layer share one, and setting it again
    // resolves it again each time.
    std::optional<QFont> text_font_;
};

}  // namespace vimra
