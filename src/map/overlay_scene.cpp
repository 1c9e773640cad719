/*
 * Turns drawing calls into a list of operations that can be replayed later, and decides whether
 * that list still holds for a surface whose attributes have changed. The recorder's setters alter
 * a working copy of the attributes. The drawing calls read that copy, note what they took over
 * from the surface, store a style or a text and append an operation that refers to it by index.
 * take() hands over the scene with the attributes as the last call left them. valid_for then
 * compares a surface with what was taken over, and apply_final puts the end state on it without
 * drawing.
 */
#include "map/overlay_scene.h"

#include "map/overlay_inputs.h"
#include "platform/canvas/draw_modes.h"
#include "platform/canvas/point_font.h"
#include "platform/canvas/system_colour.h"
#include "platform/core/colour.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace vimra {
namespace {

constexpr std::uint32_t kPenBits = kAttrWidth | kAttrStyle | kAttrMode | kAttrFore;

// Corners lose their fraction towards zero: 10.7 becomes 10 and -10.7 becomes -10. The cast comes
// after safe_coordinate, since converting a double outside int's range is undefined.
QPolygon safe_polygon(const MapPoint* points, int count) {
    QPolygon poly(count);
    for (int i = 0; i < count; ++i) {
        poly[i] = QPoint(static_cast<int>(safe_coordinate(points[i].x)),
                         static_cast<int>(safe_coordinate(points[i].y)));
    }
    return poly;
}

}  // namespace

// --- the scene ---

bool OverlayScene::valid_for(const DrawAttributes& now, std::int32_t back_colour) const {
    // System colours are resolved when drawn: a new palette shows at the next paint.
    if (palette && *palette != QGuiApplication::palette().cacheKey()) return false;
    // Only a difference in an inherited attribute counts. A scene that set its width before the
    // first figure stays valid whatever width the surface holds now.
    const auto differs = [this](std::uint32_t bit, bool same) { return (inherited & bit) && !same; };
    const DrawAttributes& e = entry;
    if (differs(kAttrWidth, now.draw_width == e.draw_width)) return false;
    if (differs(kAttrStyle, now.draw_style == e.draw_style)) return false;
    if (differs(kAttrMode, now.draw_mode == e.draw_mode)) return false;
    if (differs(kAttrFore, now.fore_colour == e.fore_colour)) return false;
    if (differs(kAttrFillStyle, now.fill_style == e.fill_style)) return false;
    if (differs(kAttrFillColour, now.fill_colour == e.fill_colour)) return false;
    if (differs(kAttrFontName, now.font.name == e.font.name)) return false;
    if (differs(kAttrFontSize, now.font.size == e.font.size)) return false;
    if (differs(kAttrFontBold, now.font.bold == e.font.bold)) return false;
    if (differs(kAttrFontOther, now.font.italic == e.font.italic && now.font.underline == e.font.underline &&
                                    now.font.strikethrough == e.font.strikethrough))
        return false;
    // The back colour matters only while text is opaque; behind transparent text it may change
    // freely.
    if (differs(kAttrTextBack, now.font_transparent == e.font_transparent &&
                                   (now.font_transparent || back_colour == entry_back_colour)))
        return false;
    if (differs(kAttrCurrent, now.current_x == e.current_x && now.current_y == e.current_y)) return false;
    return true;
}

// Touches only what the recording set, so the surface keeps its own values elsewhere. Draw style,
// italic, underline, strikethrough and text transparency are missing because the recorder has no
// setter for them.
void OverlayScene::apply_final(DrawingSurface& surface) const {
    const DrawAttributes& f = final_attributes;
    if (assigned & kAttrWidth) surface.set_draw_width(f.draw_width);
    if (assigned & kAttrMode) surface.set_draw_mode(f.draw_mode);
    if (assigned & kAttrFore) surface.set_fore_colour(f.fore_colour);
    if (assigned & kAttrFillStyle) surface.set_fill_style(f.fill_style);
    if (assigned & kAttrFillColour) surface.set_fill_colour(f.fill_colour);
    if (assigned & kAttrFontName) surface.set_font_name(f.font.name);
    if (assigned & kAttrFontSize) surface.set_font_size(f.font.size);
    if (assigned & kAttrFontBold) surface.set_font_bold(f.font.bold);
    if (assigned & kAttrCurrent) {
        surface.set_current_x(f.current_x);
        surface.set_current_y(f.current_y);
    }
}

// --- recording ---

SceneRecorder::SceneRecorder(const DrawAttributes& entry, std::int32_t back_colour, TextLayouts* layouts)
    : layouts_(layouts ? layouts : &own_layouts_), a_(entry) {
    scene_.entry = entry;
    scene_.entry_back_colour = back_colour;
}

// Must run before the matching sets(): a bit already set is not inherited. After set_draw_width, a
// line inherits style, mode and fore colour, but not width.
void SceneRecorder::uses(std::uint32_t bits) { scene_.inherited |= bits & ~set_; }

// The stored colour is a resolved one, so the scene has to remember which palette it came from.
// Ordinary colours leave the scene independent of the palette.
void SceneRecorder::resolves(std::int32_t colour) {
    if (is_system_colour(colour)) scene_.palette = QGuiApplication::palette().cacheKey();
}

void SceneRecorder::set_draw_width(int width) {
    a_.draw_width = width < 1 ? 1 : width;
    sets(kAttrWidth);
}
void SceneRecorder::set_draw_mode(int mode) {
    a_.draw_mode = mode;
    sets(kAttrMode);
}
void SceneRecorder::set_fore_colour(std::int32_t colour) {
    a_.fore_colour = colour;
    sets(kAttrFore);
}
void SceneRecorder::set_fill_style(int style) {
    a_.fill_style = style;
    sets(kAttrFillStyle);
}
void SceneRecorder::set_fill_colour(std::int32_t colour) {
    a_.fill_colour = colour;
    sets(kAttrFillColour);
}
void SceneRecorder::set_font_name(const QString& name) {
    a_.font.name = name;
    sets(kAttrFontName);
}
void SceneRecorder::set_font_size(double points) {
    a_.font.size = points;
    sets(kAttrFontSize);
}
void SceneRecorder::set_font_bold(bool bold) {
    a_.font.bold = bold;
    sets(kAttrFontBold);
}
void SceneRecorder::set_current(double x, double y) {
    a_.current_x = x;
    a_.current_y = y;
    sets(kAttrCurrent);
}

// Reading the position makes the scene depend on it just as drawing there does, unless a call has
// already set it.
double SceneRecorder::current_y() {
    uses(kAttrCurrent);
    return a_.current_y;
}

// Returns the index of the style for the next figure. Only neighbours share an entry: figures
// styled A, A, B, A get indices 0, 0, 1, 2.
int SceneRecorder::current_style(bool filled) {
    uses(kPenBits);
    if (filled) {
        uses(kAttrFillStyle);
        // With a fill style that paints nothing, the fill colour cannot show, so a change of it
        // must not make the scene invalid.
        if (brush_style_for_fill_style(a_.fill_style) != Qt::NoBrush) {
            uses(kAttrFillColour);
            resolves(a_.fill_colour);
        }
    }
    resolves(a_.fore_colour);
    const SceneStyle style = figure_style(a_, a_.fore_colour, filled);
    if (!last_style_ || !(*last_style_ == style)) {
        scene_.styles.push_back(style);
        last_style_ = style;
    }
    return static_cast<int>(scene_.styles.size()) - 1;
}

// Grows the bounds equally on all sides; the renderer works the pen's reach back out of that
// growth. A pen 5 wide reaches 2.5, rounded up to 3, plus 2 for a margin of 5 pixels.
void SceneRecorder::add(SceneOp op, double pen_reach) {
    const int reach = static_cast<int>(std::ceil(pen_reach)) + 2;
    op.bounds = op.bounds.adjusted(-reach, -reach, reach, reach);
    scene_.ops.push_back(std::move(op));
}

void SceneRecorder::line(double x1, double y1, double x2, double y2) {
    SceneOp op;
    op.kind = SceneOp::Kind::Line;
    op.style = current_style(false);
    op.line = QLineF(safe_coordinate(x1), safe_coordinate(y1), safe_coordinate(x2), safe_coordinate(y2));
    // A level or upright line can give an empty rectangle here, which culling would pass over; the
    // margin from add() makes it non-empty.
    op.bounds = QRectF(op.line.p1(), op.line.p2()).normalized().toAlignedRect();
    add(std::move(op), a_.draw_width / 2.0);
    // Comes after current_style, and keeps the end point as given; print() limits it when it reads
    // it.
    set_current(x2, y2);
}

void SceneRecorder::polygon(const MapPoint* points, int count) {
    // Too few points leave no trace: no operation, no style and no inherited attribute.
    if (count < 2 || !points) return;
    SceneOp op;
    op.kind = SceneOp::Kind::Polygon;
    op.style = current_style(true);
    op.points = safe_polygon(points, count);
    op.bounds = op.points.boundingRect();
    add(std::move(op), a_.draw_width / 2.0);
}

// Takes no fill, so the scene does not come to depend on the fill attributes. Like polygon, it
// leaves the text position alone.
void SceneRecorder::polyline(const MapPoint* points, int count) {
    if (count < 2 || !points) return;
    SceneOp op;
    op.kind = SceneOp::Kind::Polyline;
    op.style = current_style(false);
    op.points = safe_polygon(points, count);
    op.bounds = op.points.boundingRect();
    add(std::move(op), a_.draw_width / 2.0);
}

void SceneRecorder::circle(double x, double y, double radius) {
    SceneOp op;
    op.kind = SceneOp::Kind::Circle;
    op.style = current_style(true);
    x = safe_coordinate(x);
    y = safe_coordinate(y);
    radius = safe_coordinate(radius);
    op.rect = ellipse_bounds(x, y, radius);
    op.bounds = op.rect.toAlignedRect();
    add(std::move(op), a_.draw_width / 2.0);
    set_current(x, y);
}

// The bounds are those of the full circle, however short the arc, and the position ends at the
// centre.
void SceneRecorder::arc(double x, double y, double radius, double start, double end) {
    SceneOp op;
    op.kind = SceneOp::Kind::Arc;
    op.style = current_style(false);
    x = safe_coordinate(x);
    y = safe_coordinate(y);
    radius = safe_coordinate(radius);
    op.rect = ellipse_bounds(x, y, radius);
    const ArcAngles angles = arc_angles(start, end);
    op.start16 = angles.start16;
    op.span16 = angles.span16;
    op.bounds = op.rect.toAlignedRect();
    add(std::move(op), a_.draw_width / 2.0);
    set_current(x, y);
}

// Rebuilt only when the font attributes differ from those last used. The pointer into the shared
// layouts stays good while other fonts are added, but not across TextLayouts::clear().
const QFont& SceneRecorder::current_font() {
    if (!font_spec_ || !(*font_spec_ == a_.font)) {
        font_spec_ = a_.font;
        font_ = make_font(a_.font);
        laid_out_ = &layouts_->of_font(font_);  // a layout holds for one font
        const QFontMetricsF fm(font_);
        font_height_ = fm.height();
    }
    return font_;
}

void SceneRecorder::print(const QString& text) {
    // Noted before the position moves below, and for an empty text too, since that still advances
    // the line.
    uses(kAttrFont | kAttrFore | kAttrTextBack | kAttrCurrent);
    const double x = safe_coordinate(a_.current_x);
    const double y = safe_coordinate(a_.current_y);
    const QFont& font = current_font();
    if (!text.isEmpty()) {
        // Equal texts share their layout and width: path labels repeat dates and times often.
        auto laid_out = laid_out_->find(text);
        if (laid_out == laid_out_->end()) {
            laid_out = laid_out_
                           ->emplace(text, TextLayouts::LaidOut{static_text(text),
                                                                QFontMetricsF(font).horizontalAdvance(text)})
                           .first;
        }
        SceneText t;
        t.text = laid_out->second.text;
        t.font = font;
        t.colour = resolve_colour(a_.fore_colour);
        resolves(a_.fore_colour);
        t.at = QPointF(x, y);
        const QRectF box(x, y, laid_out->second.width, font_height_);
        if (!a_.font_transparent) {
            t.back = box;
            // The entry colour serves throughout, as the recorder has no call that changes the
            // back colour.
            t.back_colour = resolve_colour(scene_.entry_back_colour);
            resolves(scene_.entry_back_colour);
        }
        SceneOp op;
        op.kind = SceneOp::Kind::Text;
        // The index is taken before the text is appended, so it names the entry about to be added.
        op.style = static_cast<int>(scene_.texts.size());
        // Glyphs may reach beyond their advance (italics, overhangs): a margin of the line height.
        op.bounds = box.adjusted(-font_height_, -2, font_height_, 2).toAlignedRect();
        scene_.texts.push_back(std::move(t));
        add(std::move(op), 0);
    }
    // Moves to the left edge, one line down: from (40, 100) with a height of 15 to (0, 115).
    set_current(0, y + font_height_);
}

// Call once, after the last drawing call: the scene is moved out while the remembered last style
// stays, so a further figure could refer to a style no longer in the list.
OverlayScene SceneRecorder::take() {
    scene_.assigned = set_;
    scene_.final_attributes = a_;
    return std::move(scene_);
}

}  // namespace vimra
