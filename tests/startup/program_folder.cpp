/*
 * Fills a temporary directory with the files a start-up test needs: raw bytes through write,
 * one-colour JPEG pictures through save_jpeg. Both work below dir_, whose QTemporaryDir deletes
 * the whole tree together with the object.
 */
#include "program_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace vimra::test {

namespace {

void save_jpeg(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The assertion leaves only this helper: a failed save marks the test as failed, but
    // write_map_set still goes on to the next picture.
    ASSERT_TRUE(image.save(path, "JPG"));
}

}  // namespace

ProgramFolder::ProgramFolder() {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("map"));
    root.mkpath(QStringLiteral("data"));
}

void ProgramFolder::write(const QString& relative, const QByteArray& bytes) const {
    QFile f(file(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray ProgramFolder::read(const QString& relative) const {
    QFile f(file(relative));
    // A file that cannot be opened reads like an empty one; exists tells them apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ProgramFolder::exists(const QString& relative) const { return QFile::exists(file(relative)); }

void ProgramFolder::remove(const QString& relative) const { QFile::remove(file(relative)); }

void ProgramFolder::write_map_set(QSize base) const {
    // The default base gives maps of 40 x 30, 80 x 60 and 160 x 120.
    save_jpeg(file(QStringLiteral("map/map025.jpg")), base, QColor(200, 220, 180));
    save_jpeg(file(QStringLiteral("map/map050.jpg")), base * 2, QColor(200, 220, 180));
    save_jpeg(file(QStringLiteral("map/map100.jpg")), base * 4, QColor(200, 220, 180));
    save_jpeg(file(QStringLiteral("map/overview.jpg")), QSize(20, 15), QColor(90, 120, 60));
}

void ProgramFolder::write_default_preferences() const {
    write(QStringLiteral("data/vimra.prf"), QByteArrayLiteral("#TRUE#,#TRUE#,#FALSE#,\"jpg\"\r\n"));
}

}  // namespace vimra::test
