#pragma once
// A map picture with detail in every pixel, so that blits and repaints do their real work.

#include <QImage>

inline QImage busy_map(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return image;
}
