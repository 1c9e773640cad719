/*
 * Turns drawing calls into steps, small functions that draw on the painter they are given, and
 * run() decides where each one goes. A persistent surface draws it into its image at once, a paint
 * in progress draws it on that paint's painter, and otherwise it is recorded with the attributes
 * of the moment and replayed by begin_paint(). The background waits until a step or end_paint()
 * needs it, so a picture that covers the paint can replace it. Each begin_paint() must be paired
 * with end_paint(), which lets go of the painter.
 */
#include "platform/canvas/drawing_surface.h"

#include "platform/canvas/figure_renderer.h"
#include "platform/core/colour.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace vimra {

namespace {

// One figure of a step, drawn by the shared rules.
void draw(QPainter& p, const Figure& figure, const FigureStyle& style, double pen_width) {
    FigureRenderer(p).draw(figure, style, FigureRenderer::reach_of(figure.extent(), pen_width));
}

Figure line_figure(QPointF from, QPointF to) {
    Figure f;
    f.kind = Figure::Kind::Line;
    f.line = QLineF(from, to);
    return f;
}

Figure box_figure(const QRectF& r) {
    Figure f;
    f.kind = Figure::Kind::Rect;
    f.rect = r;
    return f;
}

Figure points_figure(Figure::Kind kind, const QPolygon& points) {
    Figure f;
    f.kind = kind;
    f.points = points;
    return f;
}

// The rectangles of the paint that a drawing of the given bounds touches.
template <class F>
void for_each_exposed(const QRegion* exposed, const QRect& bounds, F&& f) {
    if (!exposed) {
        f(bounds);
        return;
    }
    for (const QRect& r : *exposed) {
        // Bounds of 100 by 100 at (0, 0) and an exposed 50 by 50 at (90, 90) leave a part of 10 by
        // 10.
        const QRect part = r & bounds;
        if (!part.isEmpty()) f(part);
    }
}

// Makes transparent pixels count as white under a raster operation; with AND, white leaves the
// surface as it is.
QImage opaque_on_white(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, picture);
    return flat;
}

}  // namespace

QImage prepare_picture(const QImage& picture) {
    if (picture.isNull()) return picture;
    const QImage::Format wanted = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32;
    return picture.format() == wanted ? picture : picture.convertToFormat(wanted);
}

DrawingSurface::DrawingSurface() : back_colour_(syscolour::kButtonFace) {}

// --- drawing steps ---

void DrawingSurface::line(double x1, double y1, double x2, double y2, std::optional<std::int32_t> colour) {
    // Captured by value, because a recorded step runs after this call has returned. The current
    // point below moves at once, whether or not the step has been drawn.
    run([=](QPainter& p, const DrawAttributes& a, const QRegion*) {
        draw(p, line_figure({x1, y1}, {x2, y2}), figure_style(a, colour.value_or(a.fore_colour), false),
             a.draw_width);
    });
    attr_.current_x = x2;
    attr_.current_y = y2;
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, bool filled_with_pen,
                         std::optional<std::int32_t> colour) {
    run([=](QPainter& p, const DrawAttributes& a, const QRegion*) {
        const std::int32_t c = colour.value_or(a.fore_colour);
        const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        if (!filled_with_pen) {
            draw(p, box_figure(r), figure_style(a, c, true), a.draw_width);
            return;
        }
        // Both corners belong to the box.
        const QRect cells(
            QPoint(static_cast<int>(std::nearbyint(r.left())), static_cast<int>(std::nearbyint(r.top()))),
            QPoint(static_cast<int>(std::nearbyint(r.right())),
                   static_cast<int>(std::nearbyint(r.bottom()))));
        // Corners (2, 3) and (5, 7) give 4 by 5 pixels, as QRect counts both corner points. There
        // is no pen, hence the width of 0.
        const FigureStyle style{Qt::NoPen, QBrush(resolve_colour(c)), a.draw_mode};
        draw(p, box_figure(QRectF(cells)), style, 0);
    });
    attr_.current_x = x2;
    attr_.current_y = y2;
}

void DrawingSurface::circle(double x, double y, double radius, std::optional<std::int32_t> colour,
                            std::optional<double> start, std::optional<double> end, double aspect) {
    run([=](QPainter& p, const DrawAttributes& a, const QRegion*) {
        const std::int32_t c = colour.value_or(a.fore_colour);
        Figure f;
        f.rect = ellipse_bounds(x, y, radius, aspect);
        if (!start && !end) {
            f.kind = Figure::Kind::Ellipse;
            draw(p, f, figure_style(a, c, true), a.draw_width);
            return;
        }
        // A missing angle falls back to the start or end of a full turn. The signs then choose the
        // figure: two negative angles make a pie that can be filled, one makes an open arc with a
        // radius at that end, none a bare arc.
        const double s = start.value_or(0.0);
        const double e = end.value_or(2 * std::numbers::pi);
        f.angles = arc_angles(s, e);
        if (s < 0 && e < 0) {
            f.kind = Figure::Kind::Pie;
            draw(p, f, figure_style(a, c, true), a.draw_width);
            return;
        }
        f.kind = Figure::Kind::Arc;
        const FigureStyle style = figure_style(a, c, false);
        draw(p, f, style, a.draw_width);
        const QPointF centre(x, y);
        const double rx = f.rect.width() / 2;
        const double ry = f.rect.height() / 2;
        for (const double angle : {s, e}) {
            if (angle >= 0) continue;
            // Minus on the sine because y grows downwards: centre (50, 50), radius 10 and angle
            // -pi/2 give a line up to (50, 40).
            draw(p, line_figure(centre, QPointF(x + rx * std::cos(-angle), y - ry * std::sin(-angle))), style,
                 a.draw_width);
        }
    });
    attr_.current_x = x;
    attr_.current_y = y;
}

void DrawingSurface::polygon(const QPolygon& points) {
    // A single point draws nothing. Unlike line, box and circle, polygons and polylines leave the
    // current point where it was.
    if (points.size() < 2) return;
    run([points](QPainter& p, const DrawAttributes& a, const QRegion*) {
        draw(p, points_figure(Figure::Kind::Polygon, points), figure_style(a, a.fore_colour, true),
             a.draw_width);
    });
}

void DrawingSurface::polyline(const QPolygon& points) {
    if (points.size() < 2) return;
    run([points](QPainter& p, const DrawAttributes& a, const QRegion*) {
        draw(p, points_figure(Figure::Kind::Polyline, points), figure_style(a, a.fore_colour, false),
             a.draw_width);
    });
}

void DrawingSurface::print(const QString& text, bool new_line) {
    const double x = attr_.current_x;
    const double y = attr_.current_y;
    // The back colour is not among the attributes recorded with a step, so it is copied here; a
    // later set_background() does not recolour the box of text already printed.
    const std::int32_t back = back_colour_;
    const QStaticText laid_out = static_text(text);
    run([=](QPainter& p, const DrawAttributes& a, const QRegion*) {
        TextStep t;
        t.text = laid_out;
        t.font = make_font(a.font);
        t.colour = resolve_colour(a.fore_colour);
        t.at = QPointF(x, y);
        if (!a.font_transparent) {
            const QFontMetricsF fm(t.font);
            t.back = QRectF(x, y, fm.horizontalAdvance(text), fm.height());
            t.back_colour = resolve_colour(back);
        }
        FigureRenderer(p).draw(t);
    });
    // Without a new line, text 40 pixels wide printed at x = 10 leaves the current x at 50, and y
    // stays.
    if (new_line) {
        attr_.current_x = 0;
        attr_.current_y = y + text_height(text);
    } else {
        attr_.current_x = x + text_width(text);
    }
}

double DrawingSurface::text_width(const QString& text) const {
    return QFontMetricsF(make_font(attr_.font)).horizontalAdvance(text);
}

double DrawingSurface::text_height(const QString&) const {
    return QFontMetricsF(make_font(attr_.font)).height();
}

void DrawingSurface::paint_picture(const QImage& picture, double x, double y, std::uint32_t op) {
    paint_picture(picture, QRectF(x, y, picture.width(), picture.height()), QRectF(), op);
}

void DrawingSurface::paint_picture(const QImage& picture, const QRectF& target, const QRectF& source,
                                   std::uint32_t op) {
    if (picture.isNull() || target.isEmpty()) return;
    const QRectF src = source.isEmpty() ? QRectF(picture.rect()) : source;
    const bool copy = op == raster_op::kSrcCopy;
    const QImage img = copy ? picture : opaque_on_white(picture);
    // A first opaque copy that covers the whole paint makes the background unnecessary.
    if (painter_ && !persistent_ && background_pending_ && copy && !img.hasAlphaChannel() &&
        target.contains(QRectF(exposed_.boundingRect()))) {
        // run() then finds nothing to flush. A raster operation, an alpha channel or an uncovered
        // part would let the background show, so in those cases it stays pending.
        background_pending_ = false;
    }
    const bool unscaled = target.size() == src.size();
    run([=](QPainter& p, const DrawAttributes&, const QRegion* exposed) {
        p.setCompositionMode(composition_for_raster_op(op));
        if (!unscaled) {
            p.drawImage(target, img, src);
            return;
        }
        // Unscaled: blit only the parts of the picture that the paint shows.
        const QPointF offset = src.topLeft() - target.topLeft();
        // Target at (100, 50), source at (0, 0): the offset is (-100, -50), so an exposed part at
        // (110, 60) reads the picture from (10, 10).
        for_each_exposed(exposed, target.toAlignedRect(), [&](const QRect& part) {
            p.drawImage(QRectF(part), img, QRectF(part).translated(offset));
        });
    });
}

void DrawingSurface::cls() {
    recorded_.clear();
    if (persistent_) {
        reset_persistent_image();
        changed();
    } else if (painter_) {
        // During a paint the erase is only marked: the next step or end_paint() lays the
        // background over what was drawn so far.
        background_pending_ = true;
    } else {
        changed();
    }
}

// --- background and persistent image ---

void DrawingSurface::set_background(std::int32_t back_colour, const QImage& picture) {
    back_colour_ = back_colour;
    picture_ = prepare_picture(picture);
    if (persistent_) reset_persistent_image();
    changed();
}

void DrawingSurface::set_size(const QSize& size) {
    if (size == size_) return;
    size_ = size;
    if (persistent_) {
        // Keeps the old pixels while the reset makes a new image; they go back at the top left, so
        // growing adds background and shrinking crops.
        const QImage old = image_;
        reset_persistent_image();
        QPainter p(&image_);
        p.drawImage(0, 0, old);
    }
}

void DrawingSurface::set_persistent(bool on) {
    if (on == persistent_) return;
    persistent_ = on;
    // Neither way carries the drawing over: recorded steps are not drawn into the new image, and
    // the image's content is not turned into steps.
    recorded_.clear();
    if (on) {
        reset_persistent_image();
    } else {
        image_ = QImage();
    }
    changed();
}

void DrawingSurface::reset_persistent_image() {
    // At least 1 by 1, since a painter cannot open on an empty image.
    image_ = QImage(size_.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&image_);
    draw_background(p, image_.rect());
}

void DrawingSurface::draw_background(QPainter& p, const QRect& area) const {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect covered = area & picture_.rect();
    // The colour is skipped when an opaque picture fills the whole area. With a picture 100 wide,
    // an area from x = 50 to 149 is only half covered and needs it.
    if (covered != area || picture_.hasAlphaChannel()) p.fillRect(area, resolve_colour(back_colour_));
    if (!covered.isEmpty()) p.drawImage(covered.topLeft(), picture_, covered);
}

void DrawingSurface::changed() const {
    if (on_change_) on_change_();
}

// --- the picture's paint ---

void DrawingSurface::begin_paint(QPainter& painter, const QRegion& exposed) {
    painter_ = &painter;
    exposed_ = exposed;
    background_pending_ = false;
    if (persistent_) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const QRect& r : exposed_) painter.drawImage(r.topLeft(), image_, r);
        return;
    }
    background_pending_ = true;
    if (recorded_.empty()) return;
    // The steps below are replayed directly and not through run(), which would otherwise have laid
    // the background first.
    flush_background();
    for (const Recorded& r : recorded_) r.step(painter, r.attr, &exposed_);
}

void DrawingSurface::end_paint() {
    if (!painter_) return;
    flush_background();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_ = nullptr;
    exposed_ = QRegion();
}

QRegion DrawingSurface::exposed() const { return painter_ ? exposed_ : QRegion(QRect(QPoint(0, 0), size_)); }

void DrawingSurface::flush_background() {
    if (!background_pending_ || !painter_) return;
    background_pending_ = false;
    for (const QRect& r : exposed_) draw_background(*painter_, r);
}

void DrawingSurface::run(Step step) {
    if (persistent_) {
        QPainter p(&image_);
        step(p, attr_, nullptr);
        // Closed before the notice, so that a listener reading the image does not find a painter
        // still open on it.
        p.end();
        changed();
    } else if (painter_) {
        flush_background();
        step(*painter_, attr_, &exposed_);
    } else {
        // The list grows until cls() or a switch in set_persistent() empties it; begin_paint()
        // replays it without clearing, so later paints show the same steps again.
        recorded_.push_back({attr_, std::move(step)});
        changed();
    }
}

}  // namespace vimra
