/*
 * Writes a picture as a BMP through a QSaveFile, so the target is replaced only by the final
 * commit, and turns each kind of failure into a run-time error number.
 */
#include "files/export/bmp_file.h"

#include "files/save_file.h"
#include "platform/core/run_time_error.h"

#include <QImageWriter>
#include <QSaveFile>

namespace vimra {

int write_bmp_file(const QString& path, const QImage& picture) {
    if (path.isEmpty()) return err::kBadFileNameOrNumber;
    if (picture.isNull()) return err::kInvalidPicture;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return out.error() == QFileDevice::PermissionsError ? err::kPermissionDenied
                                                            : err::kPathFileAccessError;
    }
    QImageWriter writer(&out, "bmp");
    if (!writer.write(picture)) {
        // Drops the partly written temporary file, so the old file stays.
        out.cancelWriting();
        return err::kDeviceIoError;
    }
    return commit_checked(out) ? 0 : err::kDeviceIoError;
}

}  // namespace vimra
