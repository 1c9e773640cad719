#pragma once
// A throw-away program folder with map/ and data/, filled by each test with what it needs.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace vimra::test {

class ProgramFolder {
public:
    ProgramFolder();

    QString path() const { return dir_.path(); }
    // Paths relative to the folder, written with '/'.
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    void remove(const QString& relative) const;

    // Writes the four JPEG images of a map set: the three maps at base, 2 x base and 4 x base,
    // and a small overview.
    void write_map_set(QSize base = QSize(40, 30)) const;
    // The default preference line, so that a test of default.dat sees no preference message.
    void write_default_preferences() const;

private:
    QTemporaryDir dir_;
};

}  // namespace vimra::test
