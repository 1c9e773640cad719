/*
 * Derives sample items from an index and turns them into file bytes by running the program's own
 * writers. sample_file picks the builder and writer for a kind, and items() calls the builder for
 * 0 to n - 1. The record kinds then go through record_file and most text kinds through text_file,
 * both of which rely on written() to save to a temporary path and read the bytes back. The file_of
 * overloads take the same record route with records the caller supplies.
 */
#include "sample_files.h"

#include "files/arrow_file.h"
#include "files/gs_file.h"
#include "files/map_area_file.h"
#include "files/objective_file.h"
#include "files/op_file.h"
#include "files/polyline_file.h"
#include "files/record_slots.h"
#include "files/target_file.h"
#include "files/text_data_file.h"
#include "files/unit_file.h"
#include "model/colors.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace vimra::samples {
namespace {

// T is deduced from the builder, so items(n, sample_arrow) gives a vector of Arrow. An n of 0
// gives an empty one.
template <class T>
std::vector<T> items(int n, T (*make)(int)) {
    std::vector<T> out;
    for (int i = 0; i < n; ++i) out.push_back(make(i));
    return out;
}

// The writers take a path: the file is written in a folder of its own and read back.
template <class Write>
QByteArray written(Write write) {
    // Declared before the QFile, so the file is closed before the folder is removed on return.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample"));
    // Throwing stops a test from going on with empty bytes as if they were a sample.
    if (!dir.isValid() || !write(path).ok()) throw std::runtime_error("a sample file could not be written");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("a sample file could not be read");
    return f.readAll();
}

// The writer pads the last slot, so the file's size does not tell where the last item ends. That
// item is packed once more here to learn its length.
template <class T>
SampleFile record_file(int slot, const std::vector<T>& records, void (*pack)(ItemWriter&, const T&),
                       FileStatus (*write)(const QString&, std::span<const T>)) {
    SampleFile out;
    out.bytes = written([&](const QString& path) { return write(path, records); });
    out.end = 2;  // a file of no items: its count
    if (!records.empty()) {
        ItemWriter last;
        pack(last, records.back());
        // Slot 0 holds the count, so the last of n items starts at n * slot. For two arrows in
        // slots of 100 bytes, end is 200 plus the packed size of the second.
        out.end = static_cast<int>(records.size()) * slot + last.size();
    }
    return out;
}

template <class T>
SampleFile text_file(const std::vector<T>& records,
                     std::vector<TextLineWriter> (*lines)(std::span<const T>)) {
    SampleFile out;
    out.bytes = written([&](const QString& path) { return write_text_data_file(path, lines(records)); });
    out.end = static_cast<int>(out.bytes.size());
    return out;
}

// Gives the unit writer the exact signature of record_file's function pointer parameter.
FileStatus write_units(const QString& path, std::span<const Unit> units) {
    return write_unit_file(path, units);
}

}  // namespace

QString extension(Kind kind) {
    // Indexed by the value of Kind, so the order must match the enum; a new kind needs an entry in
    // the same place.
    static const char* const extensions[] = {".uni", ".lbl", ".arw", ".obj", ".map",
                                             ".pol", ".trg", ".obp", ".gsp"};
    return QString::fromLatin1(extensions[static_cast<int>(kind)]);
}

const char* name(Kind kind) {
    // Follows the order of Kind too.
    static const char* const names[] = {"units",     "labels",    "arrows",  "objectives",
                                        "map areas", "polylines", "targets", "observation points",
                                        "missions"};
    return names[static_cast<int>(kind)];
}

// Even items are bluefor and odd ones opfor, and the picture and colour go with the side. The
// position grows with i, and left still fits its 16 bits up to i = 465, where it is 32750.
Unit sample_unit(int i) {
    Unit u;
    const bool blue = i % 2 == 0;
    u.side = blue ? QStringLiteral("bluefor") : QStringLiteral("opfor");
    u.top = static_cast<std::int16_t>(100 + 50 * i);
    u.left = static_cast<std::int16_t>(200 + 70 * i);
    u.name = QStringLiteral("Sample %1").arg(i);
    u.type_text = QStringLiteral("Infantry");
    u.echelon = static_cast<std::int16_t>(1 + i % 12);
    // Type pictures the tests' program folders hold.
    u.type_picture = static_cast<std::int16_t>(blue ? 20 : 110);
    u.color = blue ? kBlueforDefault : kOpforDefault;
    u.supply = 80;
    u.force_count = 1;
    u.fe_name[0] = QStringLiteral("Company %1").arg(i + 1);
    u.fe_qty[0] = 100;
    u.fe_strength[0] = 90;
    u.orientation = static_cast<std::int16_t>(i % 9);
    u.aoo_count = 3;
    // Points are stored from index 1, so index 0 stays unset. Item 0 gets {310, 405}, {320, 410}
    // and {330, 415}.
    for (int k = 1; k <= 3; ++k) u.aoo_points[k] = {300 + 10 * k + i, 400 + 5 * k};
    u.wpt_count = 2;
    // Waypoints are placed relative to the unit, x from left and y from top: item 0, at left 200
    // and top 100, starts at {214, 115}.
    u.wpt_points[1] = {u.left + 14, u.top + 15};
    u.wpt_points[2] = {u.left + 100, u.top + 60};
    u.wpt_datetime[2] = TaggedValue::of_text(QStringLiteral("Jun 06 1944 06:30"));
    u.wpt_speed[2] = TaggedValue::of_single(4.5f);
    u.orders_start = TaggedValue::of_text(QStringLiteral("Jun 06 1944 05:00"));
    u.free_text = QStringLiteral("Hold the crossing.");
    // With the texts and the single above, this puts three types of tagged value into one unit.
    u.orders_color = TaggedValue::of_int(0xFF);
    return u;
}

// The captions include a line break and a comma, which a text format has to keep apart from its
// own separators.
LabelFileItem sample_label(int i) {
    LabelFileItem l;
    const QString captions[] = {QStringLiteral("Bridge"), QStringLiteral("Hill\r\n203"),
                                QStringLiteral("Wood, east")};
    // From item 3 on the captions repeat, so the index is appended to keep them distinct: item 3
    // is "Bridge3".
    l.caption = captions[i % 3] + (i >= 3 ? QString::number(i) : QString());
    l.top = static_cast<std::int16_t>(120 + 40 * i);
    l.left = static_cast<std::int16_t>(340 + 30 * i);
    l.fore_color = rgb(0, 0, i % 256);
    l.back_color = i % 2 ? kSysWindowBackground : rgb(255, 255, 255);
    l.font_bold = i % 2 == 1;
    l.font_name = QStringLiteral("Arial");
    l.font_size = static_cast<std::int16_t>(10 + i % 6);
    l.border_style = static_cast<std::int16_t>(i % 2);
    l.back_style = static_cast<std::int16_t>((i + 1) % 2);
    // The opposite of border_style, so an exchange of the two fields shows in every label.
    return l;
}

// The values are matched to Arrow's fields by position, so reordering those fields would change
// the sample without an error where the types agree. The second value runs from 3 to 99.
Arrow sample_arrow(int i) {
    return Arrow{rgb(200, i % 256, 0), static_cast<std::int16_t>(3 + i % 97),
                 100 + 10 * i,         200 + 7 * i,
                 300 + 11 * i,         260 + 3 * i,
                 290 + 11 * i,         250 + 3 * i,
                 291 + 11 * i,         270 + 3 * i};
}

// Shape and draw mode alternate together: even items are opaque rectangles, odd ones
// semi-transparent ovals.
Objective sample_objective(int i) {
    return Objective{QStringLiteral("Objective %1").arg(i),  static_cast<std::int16_t>(80 + 2 * i),
                     static_cast<std::int16_t>(60 + i),      rgb(0, 0, 192),
                     i % 2 ? kShapeOval : kShapeRectangle,   i % 2 ? kDrawSemiTransparent : kDrawOpaque,
                     static_cast<std::int16_t>(200 + 9 * i), static_cast<std::int16_t>(300 + 13 * i)};
}

MapArea sample_map_area(int i) {
    MapArea a;
    a.name = QStringLiteral("Area %1").arg(i);
    a.fill_mode = static_cast<std::int16_t>(i % 3);
    a.draw_mode = i % 2 ? kDrawSemiTransparent : kDrawOpaque;
    // The meaning of fill depends on fill_mode, which must be set first: a number from 0 to 5 for
    // a pattern, otherwise a colour.
    a.fill = a.fill_mode == kFillPattern ? i % 6 : rgb(0, 128, i % 256);
    // Gives 3 to 20 corners. next_node is one past the last used index, so 3 corners make it 4.
    const int corners = 3 + i % 18;
    a.next_node = static_cast<std::int16_t>(corners + 1);
    // The squared term keeps the corners off a single straight line: item 0 begins {117, 205},
    // {134, 220}, {151, 245}.
    for (int j = 1; j <= corners; ++j)
        a.nodes[static_cast<std::size_t>(j)] = {100 + 17 * j + i, 200 + 5 * j * j};
    return a;
}

Polyline sample_polyline(int i) {
    Polyline p;
    // Gives 2 to 20 nodes, stored from index 1 as in the map areas, so next_node runs from 3 to
    // 21.
    const int nodes = 2 + i % 19;
    p.next_node = static_cast<std::int16_t>(nodes + 1);
    for (int j = 1; j <= nodes; ++j) p.nodes[static_cast<std::size_t>(j)] = {50 + 23 * j + i, 80 + 9 * j};
    p.color = i % 2 ? kSysWindowText : rgb(0, 100, 0);
    p.width = static_cast<std::int16_t>(1 + i % 50);
    return p;
}

// Grid references inside the sample map sheet.
ArtyTarget sample_target(int i) {
    const char* statuses[] = {"SAFE", "UNSAFE", "Cancelled"};
    // Item 1 carries a line break in its description and the others a comma, so two targets cover
    // both.
    return ArtyTarget{QStringLiteral("T%1").arg(12 + i), static_cast<std::int16_t>(530 + 10 * i),
                      static_cast<std::int16_t>(7420 - 10 * i),
                      i == 1 ? QStringLiteral("Ford\r\nnorth") : QStringLiteral("Bridge, river bend"),
                      QString::fromLatin1(statuses[i % 3])};
}

ObservationPoint sample_obs_point(int i) {
    return ObservationPoint{QStringLiteral("OP %1").arg(i), static_cast<std::int16_t>(612 + 10 * i),
                            static_cast<std::int16_t>(7388 - 10 * i), QStringLiteral("Church tower"),
                            static_cast<std::int16_t>(500 * (i % 4))};
}

GsMission sample_mission(int i) {
    GsMission m;
    m.battery = QStringLiteral("Battery %1").arg(i + 2);
    // Padded with zeros to four digits: item 0 gives "0530".
    m.east = QStringLiteral("%1").arg(530 + 10 * i, 4, 10, QLatin1Char('0'));
    m.north = QStringLiteral("%1").arg(7420 - 10 * i, 4, 10, QLatin1Char('0'));
    m.barrage_start = QStringLiteral("0600");
    m.barrage_end = QStringLiteral("0630");
    m.rate = static_cast<std::int16_t>(1 + i % 6);
    m.shells = static_cast<std::int16_t>(24 + i);
    m.pattern = QString::number(i % 5);
    // Only pattern "2" has a line. Item 2 gets length 1500 and direction 0, item 7 direction 1;
    // the other patterns get length 0 and kNoLineDirection.
    const bool line = m.pattern == QStringLiteral("2");
    m.line_length = static_cast<std::int16_t>(line ? 1500 : 0);
    m.line_direction = line ? static_cast<std::int16_t>(i % 2) : kNoLineDirection;
    return m;
}

QByteArray file_of(const std::vector<Arrow>& arrows) {
    return record_file(kArrowSlotLength, arrows, pack_arrow, write_arrow_file).bytes;
}
QByteArray file_of(const std::vector<Objective>& objectives) {
    return record_file(kObjectiveSlotLength, objectives, pack_objective, write_objective_file).bytes;
}
QByteArray file_of(const std::vector<MapArea>& areas) {
    return record_file(kMapAreaSlotLength, areas, pack_map_area, write_map_area_file).bytes;
}
QByteArray file_of(const std::vector<Polyline>& polylines) {
    return record_file(kPolylineSlotLength, polylines, pack_polyline, write_polyline_file).bytes;
}

SampleFile sample_file(Kind kind, int n) {
    switch (kind) {
    case Kind::Units: return record_file(kUnitSlotLength, items(n, sample_unit), pack_unit, write_units);
    // The label writer takes the path and the items itself, so it bypasses text_file, but end is
    // still the whole size.
    case Kind::Labels: {
        const std::vector<LabelFileItem> labels = items(n, sample_label);
        SampleFile out;
        out.bytes = written([&](const QString& path) { return write_label_file(path, labels); });
        out.end = static_cast<int>(out.bytes.size());
        return out;
    }
    case Kind::Arrows:
        return record_file(kArrowSlotLength, items(n, sample_arrow), pack_arrow, write_arrow_file);
    case Kind::Objectives:
        return record_file(kObjectiveSlotLength, items(n, sample_objective), pack_objective,
                           write_objective_file);
    case Kind::MapAreas:
        return record_file(kMapAreaSlotLength, items(n, sample_map_area), pack_map_area, write_map_area_file);
    case Kind::Polylines:
        return record_file(kPolylineSlotLength, items(n, sample_polyline), pack_polyline,
                           write_polyline_file);
    case Kind::Targets: return text_file(items(n, sample_target), target_file_lines);
    case Kind::ObsPoints: return text_file(items(n, sample_obs_point), op_file_lines);
    case Kind::Missions: return text_file(items(n, sample_mission), gs_file_lines);
    }
    // Reached only with a value outside the enum; the result has no bytes and an end of 0.
    return {};
}

}  // namespace vimra::samples
