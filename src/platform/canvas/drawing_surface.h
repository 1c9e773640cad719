#pragma once
// The drawing surface of a picture. Its attributes (pen width and colour, draw mode and style,
// fill, font, text position) are properties of the surface: each drawing step uses whatever they
// hold, and they keep their values from one step and one repaint to the next.
//
// Where a step draws depends on the moment:
// - during the picture's paint, straight onto the painter of that paint, clipped to the exposed
//   region;
// - with the persistent image on, into that image, which the picture then shows instead of
//   running its paint handler;
// - at any other time (a paint handler drawing on a second picture, a toggle drawing on the map
//   outside its paint) into a list of recorded steps that the picture replays on top of its
//   background until the next clear.
// Clearing (cls) puts the background back: the back colour with the background picture at 0, 0.

#include "platform/canvas/draw_rules.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vimra {

// A picture converted once to the format the screen blits fastest (RGB32 when opaque,
// premultiplied ARGB otherwise), so that repeated paints do not convert it again.
QImage prepare_picture(const QImage& picture);

class DrawingSurface {
public:
    DrawingSurface();

    // --- attributes ---
    const DrawAttributes& attributes() const { return attr_; }
    void set_draw_width(int width) { attr_.draw_width = width < 1 ? 1 : width; }
    void set_draw_style(int style) { attr_.draw_style = style; }
    void set_draw_mode(int mode) { attr_.draw_mode = mode; }
    void set_fore_colour(std::int32_t colour) { attr_.fore_colour = colour; }
    void set_fill_style(int style) { attr_.fill_style = style; }
    void set_fill_colour(std::int32_t colour) { attr_.fill_colour = colour; }
    void set_font(const FontSpec& font) { attr_.font = font; }
    void set_font_name(const QString& name) { attr_.font.name = name; }
    void set_font_size(double points) { attr_.font.size = points; }
    void set_font_bold(bool bold) { attr_.font.bold = bold; }
    void set_font_italic(bool italic) { attr_.font.italic = italic; }
    void set_font_transparent(bool transparent) { attr_.font_transparent = transparent; }
    void set_current_x(double x) { attr_.current_x = x; }
    void set_current_y(double y) { attr_.current_y = y; }

    // --- drawing steps ---
    // A line in the pen colour (or the given colour); the text position moves to its end.
    void line(double x1, double y1, double x2, double y2, std::optional<std::int32_t> colour = {});
    // A box with corners (x1, y1) and (x2, y2): filled_with_pen false draws its outline with the
    // pen and its interior with the fill style; true fills all of it with the line colour.
    void box(double x1, double y1, double x2, double y2, bool filled_with_pen = false,
             std::optional<std::int32_t> colour = {});
    // A circle, an ellipse (aspect = height / width of the radius) or an arc. Angles are radians
    // counter-clockwise from the direction of increasing x; the arc runs counter-clockwise from
    // start to end. A negative angle also draws the radius to that end; with both negative the
    // pie is filled like a circle. The text position moves to the centre.
    void circle(double x, double y, double radius, std::optional<std::int32_t> colour = {},
                std::optional<double> start = {}, std::optional<double> end = {}, double aspect = 1.0);
    // A closed polygon (pen outline, fill style interior, alternate filling) and an open
    // polyline through points in the picture's pixels; fewer than two points draw nothing.
    void polygon(const QPolygon& points);
    void polyline(const QPolygon& points);
    // Text with its top-left corner at the text position, in the pen colour and the surface font.
    // With new_line the text position goes to the start of the next line (x 0), otherwise it
    // moves right past the text.
    void print(const QString& text, bool new_line = true);
    double text_width(const QString& text) const;
    double text_height(const QString& text = QStringLiteral("X")) const;
    // A picture at (x, y), unscaled or scaled to the destination rectangle, with a raster
    // operation (copy, AND, ...). Fully transparent pixels stay out of a copy, and count as white
    // for the other operations.
    void paint_picture(const QImage& picture, double x, double y, std::uint32_t op = raster_op::kSrcCopy);
    void paint_picture(const QImage& picture, const QRectF& target, const QRectF& source = {},
                       std::uint32_t op = raster_op::kSrcCopy);
    // Everything drawn disappears; the background shows again.
    void cls();

    // --- background and persistent image (set by the picture) ---
    void set_background(std::int32_t back_colour, const QImage& picture);
    std::int32_t back_colour() const { return back_colour_; }
    const QImage& background_picture() const { return picture_; }
    void set_size(const QSize& size);
    QSize size() const { return size_; }
    void set_persistent(bool on);
    bool persistent() const { return persistent_; }
    const QImage& persistent_image() const { return image_; }
    // Called when something drawn outside a paint should be shown.
    void set_on_change(std::function<void()> on_change) { on_change_ = std::move(on_change); }

    // --- the picture's paint ---
    // Starts a paint on painter for the exposed region: shows the persistent image, or
    // replays the recorded steps over the background. The background itself is drawn only
    // when a step needs it, so a first picture that covers the region costs one blit.
    void begin_paint(QPainter& painter, const QRegion& exposed);
    void end_paint();
    bool painting() const { return painter_ != nullptr; }
    // The exposed region of the current paint; outside a paint the whole surface.
    QRegion exposed() const;
    bool has_recorded() const { return !recorded_.empty(); }

private:
    // A drawing step; exposed, when given, is the region of the paint it draws in.
    using Step = std::function<void(QPainter&, const DrawAttributes&, const QRegion* exposed)>;
    void run(Step step);
    void flush_background();
    void draw_background(QPainter& painter, const QRect& area) const;
    void reset_persistent_image();
    void changed() const;

    DrawAttributes attr_;
    std::int32_t back_colour_;
    QImage picture_;
    QSize size_;
    bool persistent_ = false;
    QImage image_;
    struct Recorded {
        DrawAttributes attr;  // as they were when the step was taken
        Step step;
    };
    std::vector<Recorded> recorded_;
    std::function<void()> on_change_;

    QPainter* painter_ = nullptr;
    QRegion exposed_;
    bool background_pending_ = false;
};

}  // namespace vimra
