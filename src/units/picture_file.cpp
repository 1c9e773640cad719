#include "units/picture_file.h"

#include "platform/core/run_time_error.h"

#include <QFileInfo>
#include <QImageReader>

namespace vimra {

bool picture_file_exists(const QString& path) { return QFileInfo::exists(path); }

LoadedPicture load_picture(const QString& path) {
    LoadedPicture out;
    if (!picture_file_exists(path)) {
        out.error = err::kFileNotFound;
        return out;
    }
    QImageReader reader(path);
    // A damaged header must not make the reader allocate without bound.
    reader.setAllocationLimit(64);
    out.image = reader.read();
    if (out.image.isNull()) out.error = err::kInvalidPicture;
    return out;
}

}  // namespace vimra
