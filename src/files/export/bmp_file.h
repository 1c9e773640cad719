#pragma once
// Pictures written as BMP files: through a temporary file that replaces the old one only once the
// whole picture has reached the disk.

#include <QImage>
#include <QString>

namespace vimra {

// 0 when written; otherwise the run-time error number of the failure, any old file kept.
int write_bmp_file(const QString& path, const QImage& picture);

}  // namespace vimra
