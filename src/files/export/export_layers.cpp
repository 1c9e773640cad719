/*
 * Draws the map export: a copy of the base picture over which the layers chosen by the savemap
 * flags are painted one after another. render_map_export makes the copy and a surface on it,
 * paint_layers picks the layers, and ExportPainter turns records and loaded controls into drawing
 * steps. The surface keeps pen, fill, mode, font and text position between steps, so a layer sets
 * what it needs, and one that changes the draw mode puts it back to copy. Control geometry, area
 * nodes and polyline nodes are used as they stand, while arrows are scaled first.
 */
#include "files/export/export_layers.h"

#include "map/orientation_arcs.h"
#include "map/overlay_inputs.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/draw_rules.h"
#include "platform/canvas/figure_renderer.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/conventions.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vimra {
namespace {

constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kWhite = 0xFFFFFF;

// The cast yields null for a null array and for one that holds another type of control, so callers
// need to test for null only.
template <class T>
const ControlArray<T>* array_named(const MapPicture& map, const char* name) {
    return dynamic_cast<const ControlArray<T>*>(map.find_array(QString::fromLatin1(name)));
}

// Null stands both for a missing array and for an index that is not loaded. The layers rely on
// this to skip such elements without looking at the array themselves.
template <class T>
const T* element(const ControlArray<T>* array, int index) {
    return array && array->exists(index) ? &(*array)(index) : nullptr;
}

// The export's picture surface: attributes that persist from step to step as a picture
// surface's do, each step drawn by the shared rules (draw_rules.h) with one renderer over one
// painter for the whole picture. Tens of thousands of steps go into one export; a painter and
// a renderer of their own for each step cost ten times the drawing.
class ExportSurface {
public:
    explicit ExportSurface(QImage& image) : painter_(&image), renderer_(painter_) {}

    void set_draw_width(int width) { a_.draw_width = width < 1 ? 1 : width; }
    void set_draw_mode(int mode) { a_.draw_mode = mode; }
    void set_fore_colour(std::int32_t colour) { a_.fore_colour = colour; }
    void set_fill_style(int style) { a_.fill_style = style; }
    void set_fill_colour(std::int32_t colour) { a_.fill_colour = colour; }
    void set_font(const FontSpec& font) { a_.font = font; }
    void set_current_x(double x) { a_.current_x = x; }
    void set_current_y(double y) { a_.current_y = y; }

    void line(double x1, double y1, double x2, double y2) {
        Figure f;
        f.kind = Figure::Kind::Line;
        f.line = QLineF(x1, y1, x2, y2);
        draw(f, figure_style(a_, a_.fore_colour, false), a_.draw_width);
    }
    // The box with corners (x1, y1) and (x2, y2): its outline with the pen and its interior with
    // the fill, or (filled_with_pen) all of it in `colour`.
    void box(double x1, double y1, double x2, double y2, bool filled_with_pen, std::int32_t colour) {
        // Normalised so that the two corners may be given in either order.
        const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        Figure f;
        f.kind = Figure::Kind::Rect;
        if (!filled_with_pen) {
            f.rect = r;
            draw(f, figure_style(a_, colour, true), a_.draw_width);
            return;
        }
        // Both corners belong to the box.
        f.rect = QRectF(QRect(
            QPoint(static_cast<int>(std::nearbyint(r.left())), static_cast<int>(std::nearbyint(r.top()))),
            QPoint(static_cast<int>(std::nearbyint(r.right())),
                   static_cast<int>(std::nearbyint(r.bottom())))));
        draw(f, FigureStyle{Qt::NoPen, QBrush(resolve_colour(colour)), a_.draw_mode}, 0);
    }
    void ellipse(double x, double y, double radius, double aspect) {
        Figure f;
        f.kind = Figure::Kind::Ellipse;
        f.rect = ellipse_bounds(x, y, radius, aspect);
        draw(f, figure_style(a_, a_.fore_colour, true), a_.draw_width);
    }
    void arc(double x, double y, double radius, double start, double end) {
        Figure f;
        f.kind = Figure::Kind::Arc;
        f.rect = ellipse_bounds(x, y, radius);
        f.angles = arc_angles(start, end);
        draw(f, figure_style(a_, a_.fore_colour, false), a_.draw_width);
    }
    void polygon(const MapPoint* points, int count) {
        points_step(Figure::Kind::Polygon, points, count, true);
    }
    void polyline(const MapPoint* points, int count) {
        points_step(Figure::Kind::Polyline, points, count, false);
    }
    // Text at the text position in the pen colour, which then goes to the start of the next line.
    void print(const QString& text) {
        const QFont& font = font_of(a_.font);
        TextStep step;
        step.text = static_text(text);
        step.font = font;
        step.colour = resolve_colour(a_.fore_colour);
        step.at = QPointF(a_.current_x, a_.current_y);
        renderer_.draw(step);
        // The text position returns to the left edge of the picture, not to where this text began,
        // so a caller printing several lines must set x before each one. The y position moves down
        // by itself.
        a_.current_x = 0;
        a_.current_y += QFontMetricsF(font).height();
    }
    // A picture into a box: SRCCOPY leaves fully transparent pixels out, SRCAND counts them white.
    void picture(const QImage& picture, const QRectF& target, std::uint32_t op) {
        if (picture.isNull() || target.isEmpty()) return;
        painter_.setCompositionMode(composition_for_raster_op(op));
        // ANDing with white leaves the pixel below unchanged, so flattening onto white keeps the
        // transparent parts of an icon from marking the map.
        painter_.drawImage(target, op == raster_op::kSrcCopy ? picture : on_white(picture));
    }

private:
    // Chooses between two ways of drawing. Plain figures in copy mode go through the one shared
    // renderer, and the rest through a renderer made for the step under a clip.
    void draw(const Figure& f, const FigureStyle& style, double pen_width) {
        const QRect reach = FigureRenderer::reach_of(f.extent(), pen_width);
        if (drawn_by_painter(f, style)) {
            renderer_.draw(f, style, reach);
            return;
        }
        // A raster mode combines pixels through a scratch mask as large as what the renderer
        // may draw on: clipped to the figure's reach, each mask stays the figure's size instead
        // of growing towards the whole map as figures fall all over it.
        painter_.save();
        painter_.setClipRect(reach);
        FigureRenderer(painter_).draw(f, style, reach);
        // Removes the clip, which would otherwise cut off all later steps outside this figure's
        // reach.
        painter_.restore();
    }
    // True for a figure that is drawn in source-over mode and has no hatched interior. The
    // comparison relies on Qt numbering its hatch brushes in one run from HorPattern to
    // DiagCrossPattern. A hatch brush on a figure without an interior does not count.
    static bool drawn_by_painter(const Figure& f, const FigureStyle& style) {
        const bool hatched = f.has_interior() && style.brush.style() >= Qt::HorPattern &&
                             style.brush.style() <= Qt::DiagCrossPattern;
        return !hatched && composition_for_draw_mode(style.draw_mode) == QPainter::CompositionMode_SourceOver;
    }
    void points_step(Figure::Kind kind, const MapPoint* points, int count, bool filled) {
        // A single point or an empty node list draws nothing, so records without usable nodes need
        // no test in the layers.
        if (count < 2 || !points) return;
        Figure f;
        f.kind = kind;
        f.points = QPolygon(count);
        for (int i = 0; i < count; ++i) f.points[i] = QPoint(points[i].x, points[i].y);
        draw(f, figure_style(a_, a_.fore_colour, filled), a_.draw_width);
    }
    const QFont& font_of(const FontSpec& spec) {
        // Only the last font is kept, which is enough for runs of labels that share one. The
        // returned reference shows the new font after the next call with a different spec.
        if (!font_spec_ || !(*font_spec_ == spec)) {
            font_spec_ = spec;
            font_ = make_font(spec);
        }
        return font_;
    }
    // The icons of one kind share a few pictures: each is flattened onto white once.
    const QImage& on_white(const QImage& picture) {
        if (!picture.hasAlphaChannel()) return picture;
        // The cache key is the same for images that share their data, so icons using one picture
        // find the same flattened copy.
        auto it = flattened_.find(picture.cacheKey());
        if (it == flattened_.end()) {
            QImage flat(picture.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter p(&flat);
            p.drawImage(0, 0, picture);
            p.end();
            it = flattened_.insert(picture.cacheKey(), flat);
        }
        // The reference points into the hash, and a later insert may move the entry. It must be
        // used before the next call, as picture() does.
        return *it;
    }

    // Must stay declared before renderer_, which is built from it; members are initialised in the
    // order of their declaration.
    QPainter painter_;
    FigureRenderer renderer_;
    DrawAttributes a_;
    std::optional<FontSpec> font_spec_;
    QFont font_;
    QHash<qint64, QImage> flattened_;
};

// Draws one picture's layers; every step in copy mode unless it says otherwise.
class ExportPainter {
public:
    ExportPainter(const State& s, const ExportControls& c, ExportSurface& surface)
        : s_(s), c_(c), d_(surface) {}

    void map_areas();
    void objectives();
    void polylines();
    void arrows();
    void orientation_arcs();
    void units();
    void icons(const ControlArray<ImageControl>* array, int last);
    void labels();

private:
    void pen(std::int32_t colour, int width) {
        d_.set_fore_colour(colour);
        d_.set_draw_width(width);
    }
    // The transparent fill makes box() draw the border only, and it stays set afterwards. The
    // border is black whatever the pen colour is, because the colour is passed directly.
    void outline(const QRectF& r) {
        d_.set_fill_style(fill_style::kTransparent);
        d_.box(r.left(), r.top(), r.right(), r.bottom(), false, kBlack);
    }
    void filled(const QRectF& r, std::int32_t colour) {
        d_.box(r.left(), r.top(), r.right(), r.bottom(), true, colour);
    }
    void text_at(const QString& text, double x, double y) {
        d_.set_current_x(x);
        d_.set_current_y(y);
        d_.print(text);
    }
    // A name box: white, outlined, its caption in black in the label's face and size only.
    void name_box(const LabelControl& label, double inset_x);
    void unit_area(int slot, const Unit& u);
    void unit_path(const Unit& u);
    // Arrow coordinates are stored for 50 pixels per kilometre. At a pixperkm of 100 the factor is
    // 2, so a tail_x of 30 is drawn at 60.
    double scale() const { return s_.pixperkm / 50.0; }

    const State& s_;
    const ExportControls& c_;
    ExportSurface& d_;
};

void ExportPainter::map_areas() {
    pen(kBlack, 1);
    // The count is held within the array, so a count out of range cannot lead to reading past its
    // end.
    const int count = std::clamp<int>(s_.map_area_count, 0, kMaxMapAreas);
    for (int i = 0; i < count; ++i) {
        const MapArea& a = s_.map_areas[static_cast<std::size_t>(i)];
        d_.set_fore_colour(kBlack);
        d_.set_draw_mode(draw_mode::kCopyPen);
        if (a.fill_mode == kFillColor) {
            d_.set_fill_style(fill_style::kSolid);
            d_.set_fill_colour(a.fill);
            // Only a colour fill takes the area's own draw mode. Patterns and bare outlines stay
            // in the copy mode set above.
            d_.set_draw_mode(a.draw_mode);
        } else if (a.fill_mode == kFillPattern) {
            // Stored pattern 0 becomes fill style 2, pattern 3 becomes 5, and so on.
            d_.set_fill_style(static_cast<int>(a.fill) + 2);
            d_.set_fill_colour(kBlack);
        } else {
            d_.set_fill_style(fill_style::kTransparent);
        }
        // Nodes are counted from 1, so the address of element 1 is passed and element 0 is left
        // out.
        d_.polygon(&a.nodes[1], nodes_in_use(a.next_node));
    }
    d_.set_draw_mode(draw_mode::kCopyPen);
    d_.set_fill_style(fill_style::kTransparent);
}

void ExportPainter::objectives() {
    const int count = std::clamp<int>(s_.objective_count, 0, kMaxObjectives);
    for (int i = 0; i < count; ++i) {
        pen(kBlack, 1);
        if (const ShapeControl* shape = element(c_.shpObject, i)) {
            const QRectF r = shape->geometry();
            d_.set_draw_mode(shape->draw_mode());
            d_.set_fill_style(fill_style::kSolid);
            d_.set_fill_colour(shape->fill_colour());
            // Shape 2 is drawn as an ellipse, every other value as a box. Both are filled first
            // and then outlined, in the draw mode of the shape control.
            if (s_.objectives[static_cast<std::size_t>(i)].shape != 2) {
                filled(r, shape->fill_colour());
                outline(r);
            } else {
                // The radius is half the longer side, and the aspect is height over width: a shape
                // 40 wide and 20 high gives radius 20 and aspect 0.5. A width of 0 takes aspect 1
                // to avoid dividing by zero.
                const double radius = std::max(r.width(), r.height()) / 2;
                const double aspect = r.width() > 0 ? r.height() / r.width() : 1.0;
                d_.ellipse(r.center().x(), r.center().y(), radius, aspect);
                d_.set_fill_style(fill_style::kTransparent);
                d_.set_fore_colour(kBlack);
                d_.ellipse(r.center().x(), r.center().y(), radius, aspect);
            }
            d_.set_draw_mode(draw_mode::kCopyPen);
        }
        if (const LabelControl* label = element(c_.lblObject, i)) name_box(*label, 1);
    }
    d_.set_fill_style(fill_style::kTransparent);
}

void ExportPainter::name_box(const LabelControl& label, double inset_x) {
    const QRectF r = label.geometry();
    d_.set_draw_mode(draw_mode::kCopyPen);
    pen(kBlack, 1);
    filled(r, kWhite);
    outline(r);
    FontSpec font;
    font.name = label.font().name;
    font.size = label.font().size;
    d_.set_font(font);
    d_.set_fore_colour(kBlack);
    text_at(label.caption(), r.left() + inset_x, r.top() + 2);
}

void ExportPainter::polylines() {
    for (int i = 1; i <= last_polyline(s_); ++i) {
        const Polyline& p = s_.polylines[static_cast<std::size_t>(i)];
        // Only the width needs converting here; the nodes are already in map pixels at the current
        // zoom.
        pen(p.color, export_pen_width(p.width, s_.pixperkm));
        d_.polyline(&p.nodes[1], nodes_in_use(p.next_node));
    }
}

void ExportPainter::arrows() {
    const double k = scale();
    for (int i = 0; i < arrows_in_use(s_); ++i) {
        const Arrow& a = s_.arrows[static_cast<std::size_t>(i)];
        pen(a.color, export_pen_width(a.width, s_.pixperkm));
        const double tip_x = a.tip_x * k;
        const double tip_y = a.tip_y * k;
        // The shaft runs from tail to tip, and the two barbs end at the same tip, which is why it
        // is computed once.
        d_.line(a.tail_x * k, a.tail_y * k, tip_x, tip_y);
        d_.line(a.barb1_x * k, a.barb1_y * k, tip_x, tip_y);
        d_.line(a.barb2_x * k, a.barb2_y * k, tip_x, tip_y);
    }
}

void ExportPainter::orientation_arcs() {
    const double radius = orientation_radius(s_);
    pen(kBlack, 3);
    for (int i = 0; i < units_in_use(s_); ++i) {
        const ImageControl* icon = element(c_.imgUnit, i);
        if (!icon || !icon->visible()) continue;
        const Unit& u = s_.units[static_cast<std::size_t>(i)];
        // The centre is rounded to whole pixels, halves to the even one: a left of 10.5 and a
        // width of 30 give 25.5, which becomes 26.
        const QPointF centre(round_half_even(icon->left() + icon->width() / 2),
                             round_half_even(icon->top() + icon->height() / 2));
        d_.set_fore_colour(side_colour(s_, u));
        if (const auto arc = orientation_arc(u.orientation, centre, radius))
            d_.arc(arc->x, arc->y, arc->radius, arc->start, arc->end);
    }
    d_.set_fore_colour(kBlack);
}

void ExportPainter::unit_area(int slot, const Unit& u) {
    const ImageControl* icon = element(c_.imgUnit, slot);
    if (!icon || !icon->visible()) return;
    const bool blue = u.side == QLatin1String("bluefor");
    pen(blue ? 0x009966 : 0x808080, 2);  // RGB(102,153,0) and RGB(128,128,128), red in the low byte
    // Mask mode ANDs the colour with what is already drawn, so dark map detail stays visible
    // through the area and white ground takes the area's colour.
    d_.set_draw_mode(draw_mode::kMaskPen);
    d_.set_fill_style(fill_style::kSolid);
    d_.set_fill_colour(blue ? 0x00D28C : 0x9E9E9E);  // RGB(140,210,0) and RGB(158,158,158)
    d_.polygon(&u.aoo_points[1], aoo_vertices(u));
    d_.set_draw_mode(draw_mode::kCopyPen);
    d_.set_fill_style(fill_style::kTransparent);
    d_.set_fore_colour(kBlack);
}

void ExportPainter::unit_path(const Unit& u) {
    pen(kBlack, 2);
    const int nodes = path_nodes(u);
    // Joins each node to the next, so 3 nodes give 2 lines, and fewer than 2 give none.
    for (int k = 1; k < nodes; ++k) {
        const MapPoint& a = u.wpt_points[static_cast<std::size_t>(k)];
        const MapPoint& b = u.wpt_points[static_cast<std::size_t>(k + 1)];
        d_.line(a.x, a.y, b.x, b.y);
    }
}

// Each unit is finished before the next one starts: area, path, name box, then icon on top. A
// later unit can therefore cover an earlier one. The path and name depend on the deleted mark, the
// area and icon on the icon being visible. A unit whose icon is not loaded does not count as
// deleted.
void ExportPainter::units() {
    for (int i = 0; i < units_in_use(s_); ++i) {
        const Unit& u = s_.units[static_cast<std::size_t>(i)];
        const ImageControl* icon = element(c_.imgUnit, i);
        const bool deleted = icon && icon->tag() == QLatin1String("del");
        if (s_.savemap_aoo) unit_area(i, u);
        if (s_.savemap_waypts && !deleted) unit_path(u);
        if (s_.savemap_unit_names && !deleted) {
            if (const LabelControl* tag = element(c_.lblUnitName, i)) name_box(*tag, 2);
        }
        if (s_.savemap_units && icon && icon->visible()) {
            d_.picture(icon->picture(), icon->geometry(), raster_op::kSrcCopy);
        }
    }
}

void ExportPainter::icons(const ControlArray<ImageControl>* array, int last) {
    // Element 0 is skipped, and the count is itself the last index drawn.
    for (int i = 1; i <= last; ++i) {
        const ImageControl* icon = element(array, i);
        if (icon && icon->visible()) d_.picture(icon->picture(), icon->geometry(), raster_op::kSrcAnd);
    }
}

void ExportPainter::labels() {
    // Runs from 0 up to and including label_count. Indexes that are not loaded are passed over by
    // the null test.
    for (int i = 0; i <= s_.label_count; ++i) {
        const LabelControl* label = element(c_.lblUser, i);
        if (!label || !label->visible()) continue;
        const QRectF r = label->geometry();
        d_.set_draw_mode(draw_mode::kCopyPen);
        pen(label->fore_colour(), 1);
        d_.set_font(label->font());
        // The order matters: the background comes first because it would cover the border and the
        // text.
        if (label->back_style() == label_style::kOpaque) filled(r, label->back_colour());
        if (label->border_style() == label_style::kSingleBorder) outline(r);
        d_.set_fore_colour(label->fore_colour());
        QStringList lines = label->caption().split(u'\n');
        d_.set_current_y(r.top() + 2);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            QString line = lines[k];
            // Splitting at the line feed leaves the carriage return behind, so "A\r\nB" would
            // print A with a stray character. The last line has no line feed after it and is kept
            // whole.
            if (k + 1 < lines.size() && line.endsWith(u'\r')) line.chop(1);
            d_.set_current_x(r.left() + 1);
            d_.print(line);
        }
    }
}

// The calls go from bottom to top, so changing their order changes what covers what. units() is
// called unconditionally because it tests a separate flag for each part of a unit.
void paint_layers(const State& s, const ExportControls& controls, ExportSurface& surface) {
    ExportPainter p(s, controls, surface);
    if (s.savemap_map_areas) p.map_areas();
    if (s.savemap_objectives) p.objectives();
    if (s.savemap_polylines) p.polylines();
    if (s.savemap_arrows) p.arrows();
    if (s.savemap_orientation) p.orientation_arcs();
    p.units();
    if (s.savemap_targets) p.icons(controls.imgTrp, std::clamp<int>(s.target_count, 0, kMaxArtyTargets));
    if (s.savemap_ops) p.icons(controls.imgOP, std::clamp<int>(s.op_count, 0, kMaxObsPoints));
    if (s.savemap_gs) p.icons(controls.imgGS, std::clamp<int>(s.gs_count, 0, kMaxGsMissions));
    if (s.savemap_labels) p.labels();
}

}  // namespace

// Looks the arrays up by control name. One that is not found stays null, and the layers then draw
// nothing from it.
ExportControls ExportControls::from_map(const MapPicture& map) {
    ExportControls c;
    c.imgUnit = array_named<ImageControl>(map, "imgUnit");
    c.lblUnitName = array_named<LabelControl>(map, "lblUnitName");
    c.shpObject = array_named<ShapeControl>(map, "shpObject");
    c.lblObject = array_named<LabelControl>(map, "lblObject");
    c.imgTrp = array_named<ImageControl>(map, "imgTrp");
    c.imgOP = array_named<ImageControl>(map, "imgOP");
    c.imgGS = array_named<ImageControl>(map, "imgGS");
    c.lblUser = array_named<LabelControl>(map, "lblUser");
    return c;
}

int export_pen_width(int stored_width, int pixperkm) {
    if (stored_width < 2) return 1;
    // A stored width of 5 becomes 10 at a pixperkm of 100. At 25 it comes to 2.5, which rounds to
    // the even 2. Thin lines never drop below 1.
    return std::max(1, static_cast<int>(round_half_even(stored_width * pixperkm / 50.0)));
}

QImage render_map_export(const State& s, const ExportControls& controls, const QImage& base) {
    // The picture starts as the 25 % map whatever the view shows.
    QImage image = base.convertToFormat(QImage::Format_RGB32);
    // A base picture that is null gives a null result, before a painter is opened on it.
    if (image.isNull()) return image;
    {
        // The inner block ends the painter before the image is returned. Painting detaches the
        // image from the base picture, which stays unchanged.
        ExportSurface surface(image);
        // The grid's pen and font, as the map view leaves them before its layers.
        surface.set_draw_width(1);
        surface.set_fore_colour(0xC00000);
        surface.set_font(FontSpec{QStringLiteral("MS Sans Serif"), 9, true});
        paint_layers(s, controls, surface);
    }
    return image;
}

}  // namespace vimra
