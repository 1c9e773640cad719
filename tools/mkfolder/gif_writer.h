#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vimra::mkfolder {

// Encodes an image as a single-frame GIF. Every distinct colour gets a palette entry
// (in the order the colours first appear, so equal images give equal bytes); fully
// transparent pixels share one transparent entry. Returns an empty array and sets
// error when the image holds more than 256 colours.
QByteArray encode_gif(const QImage& image, QString* error = nullptr);

// encode_gif followed by writing the file; false with error set on failure.
bool write_gif(const QString& path, const QImage& image, QString* error = nullptr);

}  // namespace vimra::mkfolder
