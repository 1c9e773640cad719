/*
 * Puts generated text, bytes and pictures on disk. Pictures are encoded in memory and then take
 * the same path as other bytes, which creates the folder and replaces an old file.
 */
#include "output_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace vimra::mkfolder {

bool write_file(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error) *error = QStringLiteral("cannot create folder ") + info.absolutePath();
        return false;
    }
    QFile f(path);
    // Opened without the Text flag, so the line ends from crlf_lines are not translated again on
    // Windows. A short write counts as failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        if (error) *error = QStringLiteral("cannot write ") + path + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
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
