#pragma once
// A line control from (x1, y1) to (x2, y2) with a border width, colour and style. Its geometry is
// the rectangle spanned by its ends. Lines let mouse clicks through.

#include "platform/canvas/control.h"
#include "platform/canvas/draw_modes.h"

#include <cstdint>

namespace vimra {

class LineControl : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::Line;

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void set_x1(double v) { set_points(v, y1_, x2_, y2_); }
    void set_y1(double v) { set_points(x1_, v, x2_, y2_); }
    void set_x2(double v) { set_points(x1_, y1_, v, y2_); }
    void set_y2(double v) { set_points(x1_, y1_, x2_, v); }
    void set_points(double x1, double y1, double x2, double y2);

    int border_width() const { return border_width_; }
    void set_border_width(int width);
    std::int32_t border_colour() const { return border_colour_; }
    void set_border_colour(std::int32_t colour);
    int border_style() const { return border_style_; }
    void set_border_style(int style);
    int draw_mode() const { return draw_mode_; }
    void set_draw_mode(int mode);

protected:
    LineControl();
    LineControl(const LineControl&) = default;
    template <class>
    friend class ControlArray;
    QRect paint_rect() const override;

private:
    void paint(QPainter& painter) const override;

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int border_width_ = 1;
    std::int32_t border_colour_;
    int border_style_ = 1;
    int draw_mode_ = draw_mode::kCopyPen;
};

}  // namespace vimra
