#pragma once
// The overlay layers recorded once into a list of drawing operations, each with the pen, fill,
// raster mode and font it was drawn with and the pixels it may touch, so that any part of the
// map can be rendered from the list without reading the records again.
//
// The recorder keeps the attributes exactly as a picture surface does, starting from the
// surface's own (`entry`). It notes which attributes the layers used before setting them: only
// those make the recorded scene depend on what the surface held when the paint began.

#include "map/overlay_canvas.h"
#include "platform/canvas/draw_rules.h"
#include "platform/canvas/drawing_surface.h"

#include <QLineF>
#include <QPolygon>
#include <QRect>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vimra {

// Pen, fill and raster mode of recorded operations, and their texts, as the picture surfaces
// draw them (draw_rules.h).
using SceneStyle = FigureStyle;
using SceneText = TextStep;

struct SceneOp {
    enum class Kind : std::uint8_t { Line, Polygon, Polyline, Circle, Arc, Text };
    Kind kind = Kind::Line;
    int style = 0;  // into styles, or into texts for Text
    QRect bounds;   // every pixel the operation may touch
    QLineF line;
    QRectF rect;                  // circles and arcs
    int start16 = 0, span16 = 0;  // arcs, sixteenths of a degree
    QPolygon points;
};

// Attributes a scene may depend on or change.
enum AttributeBit : std::uint32_t {
    kAttrWidth = 1u << 0,
    kAttrStyle = 1u << 1,
    kAttrMode = 1u << 2,
    kAttrFore = 1u << 3,
    kAttrFillStyle = 1u << 4,
    kAttrFillColour = 1u << 5,
    kAttrFontName = 1u << 6,
    kAttrFontSize = 1u << 7,
    kAttrFontBold = 1u << 8,
    kAttrFontOther = 1u << 9,  // italic, underline, strikethrough
    kAttrTextBack = 1u << 10,  // transparency of text and the surface's back colour
    kAttrCurrent = 1u << 11,   // the text position
    kAttrFont = kAttrFontName | kAttrFontSize | kAttrFontBold | kAttrFontOther,
};

struct OverlayScene {
    std::vector<SceneStyle> styles;
    std::vector<SceneText> texts;
    std::vector<SceneOp> ops;
    DrawAttributes entry;  // as the surface held them when recording began
    std::int32_t entry_back_colour = 0;
    std::uint32_t inherited = 0;  // AttributeBit of those used before being set
    std::uint32_t assigned = 0;   // AttributeBit of those set
    DrawAttributes final_attributes;
    // The palette that the system colours used were taken from; none when no colour was one.
    std::optional<qint64> palette;

    // Whether a surface holding `now` would record this same scene.
    bool valid_for(const DrawAttributes& now, std::int32_t back_colour) const;
    // Leaves on the surface what drawing the layers on it would have left.
    void apply_final(DrawingSurface& surface) const;
};

// Texts laid out once per font, with their widths. Recorders that share one keep a text that
// many labels repeat (path dates and times) laid out, and later drawn, once.
class TextLayouts {
public:
    struct LaidOut {
        QStaticText text;
        double width = 0;
    };
    using OfFont = std::unordered_map<QString, LaidOut>;
    OfFont& of_font(const QFont& font) { return fonts_[font.key()]; }
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& [key, texts] : fonts_) n += texts.size();
        return n;
    }
    void clear() { fonts_.clear(); }

private:
    std::unordered_map<QString, OfFont> fonts_;
};

class SceneRecorder final : public OverlayCanvas {
public:
    // `layouts`, when given, is shared with other recorders and must outlive this one.
    SceneRecorder(const DrawAttributes& entry, std::int32_t back_colour, TextLayouts* layouts = nullptr);

    void set_draw_width(int width) override;
    void set_draw_mode(int mode) override;
    void set_fore_colour(std::int32_t colour) override;
    void set_fill_style(int style) override;
    void set_fill_colour(std::int32_t colour) override;
    void set_font_name(const QString& name) override;
    void set_font_size(double points) override;
    void set_font_bold(bool bold) override;
    void set_current(double x, double y) override;
    double current_y() override;
    void line(double x1, double y1, double x2, double y2) override;
    void polygon(const MapPoint* points, int count) override;
    void polyline(const MapPoint* points, int count) override;
    void circle(double x, double y, double radius) override;
    void arc(double x, double y, double radius, double start, double end) override;
    void print(const QString& text) override;

    const DrawAttributes& attributes() const { return a_; }
    OverlayScene take();

private:
    void uses(std::uint32_t bits);
    void resolves(std::int32_t colour);
    void sets(std::uint32_t bits) { set_ |= bits; }
    int current_style(bool filled);
    void add(SceneOp op, double pen_reach);
    const QFont& current_font();

    OverlayScene scene_;
    TextLayouts own_layouts_;
    TextLayouts* layouts_;
    TextLayouts::OfFont* laid_out_ = nullptr;  // of the current font
    DrawAttributes a_;
    std::uint32_t set_ = 0;
    std::optional<SceneStyle> last_style_;
    std::optional<FontSpec> font_spec_;
    QFont font_;
    double font_height_ = 0;
};

}  // namespace vimra
