// Writes the unit loader fuzzer's starting corpus: unit files made by the program's own writer,
// each behind the byte the fuzzer reads first (zoom, small icons, how full the map is), so that
// mutations start from records that pass the checks and reach the placing of units.
//
//   files_unit_seed_corpus <folder>

#include "files/item_writer.h"
#include "files/record_slots.h"
#include "files/unit_file.h"
#include "model/unit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <vector>

namespace vimra {
namespace {

Unit seed_unit(int i) {
    Unit u;
    u.side = i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor");
    u.top = static_cast<std::int16_t>(100 + 50 * i);
    u.left = static_cast<std::int16_t>(200 + 70 * i);
    u.name = QStringLiteral("Seed %1").arg(i);
    u.type_text = QStringLiteral("Infantry Battalion");
    u.echelon = static_cast<std::int16_t>(1 + i % 12);
    u.type_picture = static_cast<std::int16_t>(i % 2 ? 104 + i : 13 + i);
    u.color = 0x3366FF;
    u.supply = 80;
    u.force_count = static_cast<std::int16_t>(i % 4);
    for (int k = 0; k < u.force_count; ++k) {
        u.fe_name[k] = QStringLiteral("Company %1").arg(k + 1);
        u.fe_qty[k] = 100;
        u.fe_strength[k] = 90;
    }
    u.orientation = static_cast<std::int16_t>(i % 9);
    u.aoo_count = 3;
    for (int k = 1; k <= 3; ++k) u.aoo_points[k] = {300 + 10 * k, 400 + 5 * k};
    u.wpt_count = 2;
    u.wpt_points[1] = {u.left + 14, u.top + 15};
    u.wpt_points[2] = {u.left + 100, u.top + 60};
    u.wpt_datetime[2] = TaggedValue::of_text(QStringLiteral("Jun 06 1944 06:30"));
    u.wpt_speed[2] = TaggedValue::of_single(4.5f);
    u.orders_start = TaggedValue::of_text(QStringLiteral("Jun 06 1944 05:00"));
    u.free_text = QStringLiteral("Hold the crossing.");
    u.hidden = static_cast<std::int16_t>(i == 2 ? -1 : 0);
    u.reserved_text_count = 1;
    u.reserved_text[1] = QStringLiteral("r");
    u.orders_color = TaggedValue::of_int(0xFF);
    if (i == 1) {
        u.symbol_size = QStringLiteral("Company");
        u.symbol_file = QStringLiteral("\\inf.gif");
    }
    return u;
}

QByteArray written(const QString& path, const std::vector<Unit>& units) {
    if (!write_unit_file(path, units).ok()) return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same units in the previous layout, the rest of each slot filled so that the current layout
// cannot read them: the conversion path.
QByteArray previous_version(const std::vector<Unit>& units) {
    QByteArray file(static_cast<qsizetype>(units.size() + 1) * kUnitSlotLength, '\x55');
    file[0] = static_cast<char>(units.size());
    file[1] = 0;
    for (std::size_t k = 0; k < units.size(); ++k) {
        ItemWriter w;
        pack_old_unit(w, units[k]);
        file.replace(static_cast<qsizetype>(k + 1) * kUnitSlotLength, w.bytes().size(), w.bytes());
    }
    return file;
}

bool put(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace
}  // namespace vimra

int main(int argc, char** argv) {
    using namespace vimra;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) return 1;

    const std::vector<std::vector<Unit>> files{
        {seed_unit(0)},
        {seed_unit(1), seed_unit(2)},
        {seed_unit(3), seed_unit(4)},
    };
    // Setup bytes: each zoom level, small icons on and off, an empty map and one nearly full.
    const char setups[] = {0, 1, 2, 4, 5, 8, 24};
    int n = 0;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const QByteArray bytes = written(dir.filePath(QStringLiteral("tmp.uni")), files[f]);
        if (bytes.isEmpty()) return 1;
        for (const char setup : setups)
            if (!put(dir, QStringLiteral("seed-%1").arg(n++), QByteArray(1, setup) + bytes)) return 1;
    }
    if (!put(dir, QStringLiteral("seed-old"), QByteArray(1, '\1') + previous_version(files[1]))) return 1;
    QFile::remove(dir.filePath(QStringLiteral("tmp.uni")));
    std::printf("%d seed files in %s\n", n + 1, argv[1]);
    return 0;
}
