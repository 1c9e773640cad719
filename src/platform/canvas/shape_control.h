#pragma once
// A shape control: rectangle, square, oval, circle or rounded rectangle/square inside its
// bounds, with a border, an optional back colour and a fill style, drawn in a draw mode (mask pen
// tints what lies below without hiding it). Shapes let mouse clicks through.

#include "platform/canvas/box_control.h"
#include "platform/canvas/draw_modes.h"

#include <cstdint>

namespace vimra {

namespace shape_kind {
inline constexpr int kRectangle = 0;
inline constexpr int kSquare = 1;
inline constexpr int kOval = 2;
inline constexpr int kCircle = 3;
inline constexpr int kRoundedRectangle = 4;
inline constexpr int kRoundedSquare = 5;
}  // namespace shape_kind

class ShapeControl : public BoxControl {
public:
    static constexpr ControlKind kKind = ControlKind::Shape;

    int shape() const { return shape_; }
    void set_shape(int shape);
    std::int32_t border_colour() const { return border_colour_; }
    void set_border_colour(std::int32_t colour);
    // 0 transparent, 1 solid, 2..5 broken lines (one pixel wide only), 6 inside solid.
    int border_style() const { return border_style_; }
    void set_border_style(int style);
    int border_width() const { return border_width_; }
    void set_border_width(int width);
    std::int32_t fill_colour() const { return fill_colour_; }
    void set_fill_colour(std::int32_t colour);
    int fill_style() const { return fill_style_; }
    void set_fill_style(int style);
    std::int32_t back_colour() const { return back_colour_; }
    void set_back_colour(std::int32_t colour);
    // 0 transparent, 1 opaque.
    int back_style() const { return back_style_; }
    void set_back_style(int style);
    int draw_mode() const { return draw_mode_; }
    void set_draw_mode(int mode);

protected:
    ShapeControl();
    ShapeControl(const ShapeControl&) = default;
    template <class>
    friend class ControlArray;

private:
    void paint(QPainter& painter) const override;
    bool integer_outline(const QPainter& painter, const QPen& pen) const;

    int shape_ = shape_kind::kRectangle;
    std::int32_t border_colour_;
    int border_style_ = 1;
    int border_width_ = 1;
    std::int32_t fill_colour_ = 0;
    int fill_style_ = fill_style::kTransparent;
    std::int32_t back_colour_;
    int back_style_ = 0;
    int draw_mode_ = draw_mode::kCopyPen;
};

}  // namespace vimra
