#include "output_folder.h"

#include "files/save_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace vimra::mkfolder {

bool write_file(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error) *error = QStringLiteral("cannot create folder ") + info.absolutePath();
        return false;
    }
    // The program's own writer: a folder written again keeps every file whole until its new bytes
    // are on the disk, and a FIFO, a device or a link loop in it is neither waited on nor replaced.
    const SaveOutcome saved = save_whole_file(path, bytes);
    if (saved == SaveOutcome::Saved) return true;
    if (error) {
        *error = QStringLiteral("cannot write ") + path +
                 (saved == SaveOutcome::NotRegular ? QStringLiteral(": not a regular file") : QString());
    }
    return false;
}

QByteArray crlf_lines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toLatin1();
        out += "\r\n";
    }
    return out;
}

bool write_png(const QString& path, const QImage& image, QString* error) {
    // Encoding into memory first means a failed encode leaves an existing file at the path
    // untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        if (error)
            *error = QStringLiteral("cannot encode ") + path + QStringLiteral(": ") + writer.errorString();
        return false;
    }
    return write_file(path, bytes, error);
}

}  // namespace vimra::mkfolder
