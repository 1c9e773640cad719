#pragma once

#include <QImage>
#include <QString>

namespace vimra::mkfolder {

// A small black-on-white picture drawn pixel by pixel, for unit and symbol pictures
// whose white is the program's mask colour: no anti-aliasing, so every pixel is either
// the line colour or pure white.
class Sprite {
public:
    Sprite(int width, int height);

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    const QImage& image() const { return img_; }

    void set(int x, int y);
    void line(int x0, int y0, int x1, int y1);
    void rect(int left, int top, int right, int bottom);  // outline, corners included
    // Outline or fill of the ellipse |dx/rx|^2 + |dy/ry|^2 <= 1; part selects a half:
    // 0 whole, -1 the upper half only, +1 the lower half only.
    void ellipse(double cx, double cy, double rx, double ry, bool filled, int part = 0);
    // Outline or fill of the diamond |dx|/rx + |dy|/ry <= 1.
    void diamond(double cx, double cy, double rx, double ry, bool filled);
    void triangle(int x0, int y0, int x1, int y1, int x2, int y2, bool filled);
    // Capital letters and digits from a built-in pixel font: 5 x 7 when large, else 3 x 5.
    void text(const QString& letters, int cx, int cy, bool large);
    static int text_width(const QString& letters, bool large);

    void set_color(QRgb c) { ink_ = c; }

private:
    template <class Inside>
    void shape(double cx, double cy, double rx, double ry, bool filled, int part, Inside inside);

    QImage img_;
    QRgb ink_ = qRgb(0, 0, 0);
};

}  // namespace vimra::mkfolder
