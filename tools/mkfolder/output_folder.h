#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace vimra::mkfolder {

// Writes bytes to a file, creating its folder first; false with error set on failure.
bool write_file(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A text file in the program's single-byte code page, one line per entry, each ended
// by carriage return and line feed as the program's own files are.
QByteArray crlf_lines(const QStringList& lines);

// Saves an image as PNG (toolbar pictures and artwork).
bool write_png(const QString& path, const QImage& image, QString* error = nullptr);

// Collects the first failure of a sequence of writes, so a generator step can report it.
class WriteLog {
public:
    void check(bool ok, const QString& error) {
        if (!ok && first_error_.isEmpty())
            first_error_ = error.isEmpty() ? QStringLiteral("write failed") : error;
    }
    bool ok() const { return first_error_.isEmpty(); }
    const QString& error() const { return first_error_; }

private:
    QString first_error_;
};

}  // namespace vimra::mkfolder
