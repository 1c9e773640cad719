#pragma once
// A throw-away program folder for the unit graphics tests. Pictures are written as PNG data
// under their ".gif" names (the readers go by content), each type picture a solid colour of its
// own so a test can tell which one landed where.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vimra::testing_units {

inline QRgb type_colour(bool bluefor, int k, bool small) {
    return qRgb(k, bluefor ? 40 : 140, small ? 200 : 100);
}

inline QImage solid(QSize size, QRgb colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

inline const QSize kNormal(29, 31);
inline const QSize kSmall(15, 16);
inline const QRgb kErrorNormal = qRgb(250, 0, 250);
inline const QRgb kErrorSmall = qRgb(0, 250, 250);

class ProgramFolder {
public:
    ProgramFolder() {
        EXPECT_TRUE(dir_.isValid());
        for (const QString& side : {QStringLiteral("bluefor"), QStringLiteral("opfor")}) {
            QDir().mkpath(file(QStringLiteral("data/pictures/%1/zoom").arg(side)));
        }
    }

    QString root() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

    void write_picture(const QString& relative, const QImage& img) const {
        QDir().mkpath(QFileInfo(file(relative)).absolutePath());
        ASSERT_TRUE(img.save(file(relative), "PNG")) << relative.toStdString();
    }
    void write_bytes(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(file(relative)).absolutePath());
        QFile f(file(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void remove(const QString& relative) const { ASSERT_TRUE(QFile::remove(file(relative))); }

    static QString name(bool bluefor, int k) { return (bluefor ? u'b' : u'r') + QString::number(k); }

    // Both sides complete: names b1..b91 / r1..r91, their pictures in both sizes, the four error
    // pictures. `extra_blue` names are appended to the Blue Force list file.
    void write_complete(const QStringList& extra_blue = {}) const {
        for (const bool blue : {true, false}) {
            const QString side = blue ? QStringLiteral("bluefor") : QStringLiteral("opfor");
            QStringList names;
            for (int k = 1; k <= 91; ++k) {
                names << name(blue, k);
                write_picture(QStringLiteral("data/pictures/%1/%2.gif").arg(side, name(blue, k)),
                              solid(kNormal, type_colour(blue, k, false)));
                write_picture(QStringLiteral("data/pictures/%1/zoom/%2.gif").arg(side, name(blue, k)),
                              solid(kSmall, type_colour(blue, k, true)));
            }
            if (blue) names << extra_blue;
            write_list(blue, names.join(QStringLiteral(",\r\n")));
            write_picture(QStringLiteral("data/pictures/%1/error.gif").arg(side),
                          solid(kNormal, kErrorNormal));
            write_picture(QStringLiteral("data/pictures/%1/zoom/error.gif").arg(side),
                          solid(kSmall, kErrorSmall));
        }
    }

    void write_list(bool blue, const QString& text) const {
        const QString side = blue ? QStringLiteral("bluefor") : QStringLiteral("opfor");
        write_bytes(QStringLiteral("data/pictures/%1/%1_unitlist.txt").arg(side), text.toLatin1());
    }

private:
    QTemporaryDir dir_;
};

}  // namespace vimra::testing_units
