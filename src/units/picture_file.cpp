#include "units/picture_file.h"

#include "platform/core/regular_file.h"
#include "platform/core/run_time_error.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vimra {

namespace {
// Unit and symbol pictures are icons; nothing near this size is one.
constexpr int kMaxPictureSide = 2048;
}  // namespace

bool picture_file_exists(const QString& path) { return QFileInfo::exists(path); }

LoadedPicture load_picture(const QString& path) {
    LoadedPicture out;
    QFile file;
    if (const RegularFile opened = open_regular_file(file, path); opened != RegularFile::Ok) {
        // Anything but a regular file holds no picture.
        out.error = opened == RegularFile::Missing ? err::kFileNotFound : err::kInvalidPicture;
        return out;
    }
    QImageReader reader(&file);
    // A damaged header must not make the reader allocate without bound. The reader's allocation
    // limit is process-wide (the map set needs a large one), so refuse outsized pictures here.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)) {
        out.error = err::kInvalidPicture;
        return out;
    }
    out.image = reader.read();
    if (out.image.isNull()) out.error = err::kInvalidPicture;
    return out;
}

}  // namespace vimra
