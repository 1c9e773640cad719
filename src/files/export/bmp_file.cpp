#include "files/export/bmp_file.h"

#include "files/save_file.h"
#include "platform/core/run_time_error.h"

#include <QBuffer>
#include <QImageWriter>

namespace vimra {

int write_bmp_file(const QString& path, const QImage& picture) {
    if (path.isEmpty()) return err::kBadFileNameOrNumber;
    if (picture.isNull()) return err::kInvalidPicture;
    // Encoded whole before the save begins: the file takes less memory than the picture held.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "bmp").write(picture)) return err::kDeviceIoError;
    return save_error_number(save_whole_file(path, bytes));
}

}  // namespace vimra
