// Writes the starting corpus of the eight kinds' loader fuzzers, one folder per kind: files made
// by the program's own writers, of one to twelve items, each behind the scene byte the fuzzers
// read first (every zoom level, an empty map and a full one, each way of naming the file), so
// that mutations start from items that pass the checks and reach the placing and saving.
//
//   files_kind_seed_corpus <folder>

#include "sample_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

namespace {

bool put(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A folder per kind, named as its fuzzer: files_<name>_loader_fuzzer.
struct KindFolder {
    vimra::samples::Kind kind;
    const char* name;
};
constexpr KindFolder kFolders[] = {
    {vimra::samples::Kind::Labels, "labels"},         {vimra::samples::Kind::Arrows, "arrows"},
    {vimra::samples::Kind::Objectives, "objectives"}, {vimra::samples::Kind::MapAreas, "map_areas"},
    {vimra::samples::Kind::Polylines, "polylines"},   {vimra::samples::Kind::Targets, "targets"},
    {vimra::samples::Kind::ObsPoints, "obs_points"},  {vimra::samples::Kind::Missions, "missions"},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Zoom 1, 2, 3; a few present and a full map; the dialog, "Load any file...", a named set;
    // the labels' preference and their other answer.
    const unsigned char scenes[] = {0x00, 0x01, 0x02, 0x05, 0x0C, 0x11, 0x22, 0x41, 0x85};
    const int sizes[] = {1, 3, 12};
    int n = 0;
    for (const KindFolder& folder : kFolders) {
        const QDir dir(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') + QString::fromLatin1(folder.name));
        if (!QDir().mkpath(dir.path())) return 1;
        for (const int size : sizes) {
            const QByteArray bytes = vimra::samples::sample_file(folder.kind, size).bytes;
            for (const unsigned char scene : scenes)
                if (!put(dir, QStringLiteral("seed-%1").arg(n++),
                         QByteArray(1, static_cast<char>(scene)) + bytes))
                    return 1;
        }
    }
    std::printf("%d seed files in %s\n", n, argv[1]);
    return 0;
}
