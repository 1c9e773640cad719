#pragma once
// What the overlay layers draw on: the drawing steps and attribute setters of a picture surface,
// no more. The map's paint records the layers into a scene that it renders once and keeps
// (SceneRecorder); anything that draws the layers straight onto a surface, as the map export
// does on its persistent image, wraps the surface in a SurfaceCanvas. Either way the attributes
// behave as the surface's own: each keeps its last value until a layer sets it again.

#include "model/map_point.h"

#include <QString>
#include <cstdint>

namespace vimra {

class DrawingSurface;

class OverlayCanvas {
public:
    virtual ~OverlayCanvas() = default;

    virtual void set_draw_width(int width) = 0;
    virtual void set_draw_mode(int mode) = 0;
    virtual void set_fore_colour(std::int32_t colour) = 0;
    virtual void set_fill_style(int style) = 0;
    virtual void set_fill_colour(std::int32_t colour) = 0;
    virtual void set_font_name(const QString& name) = 0;
    virtual void set_font_size(double points) = 0;
    virtual void set_font_bold(bool bold) = 0;
    virtual void set_current(double x, double y) = 0;
    virtual double current_y() = 0;

    // A line in the pen colour; the text position moves to its end.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // Closed polygon (outline and fill) and open polyline; fewer than two points draw nothing.
    virtual void polygon(const MapPoint* points, int count) = 0;
    virtual void polyline(const MapPoint* points, int count) = 0;
    // A circle filled by the fill style; the text position moves to the centre.
    virtual void circle(double x, double y, double radius) = 0;
    // An arc, radians counter-clockwise from the direction of increasing x, running
    // counter-clockwise from start to end; the text position moves to the centre.
    virtual void arc(double x, double y, double radius, double start, double end) = 0;
    // Text with its top-left corner at the text position, which then goes to the next line.
    virtual void print(const QString& text) = 0;
};

// The layers drawn straight onto a surface.
class SurfaceCanvas final : public OverlayCanvas {
public:
    explicit SurfaceCanvas(DrawingSurface& surface) : surface_(surface) {}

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

private:
    DrawingSurface& surface_;
};

}  // namespace vimra
