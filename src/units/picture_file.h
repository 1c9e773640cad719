#pragma once
// Reading one picture file (GIF, or any format the image readers know) for the unit graphics.
// A failure is given as the run-time error number the messages report, never thrown.

#include <QImage>
#include <QString>

namespace vimra {

struct LoadedPicture {
    QImage image;   // null when the file could not be read
    int error = 0;  // 0, or err::kFileNotFound / err::kInvalidPicture (also for no regular file)
    bool ok() const { return error == 0; }
};

// True when a directory lookup of the exact path finds an entry.
bool picture_file_exists(const QString& path);

LoadedPicture load_picture(const QString& path);

}  // namespace vimra
