// What the nine kinds of data file share, through their File menu items as the user meets them:
// the dialogs' proposed names and filters, every kind's load and save error texts, the saved
// flags, and the files that end early.

#include "annotations/fire/fire_fixture.h"
#include "files/record_slots.h"
#include "files/unit_file.h"
#include "platform/core/support_address.h"
#include "sample_files.h"

#include <QFile>
#include <algorithm>
#include <ostream>

// Texts in a failure message as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace vimra {
namespace {

using samples::Kind;

// How many items of a kind are on the map, as its counter says.
int items_of(const State& s, Kind kind) {
    switch (kind) {
    case Kind::Units: return s.unit_count;
    case Kind::Labels: return s.label_count;
    case Kind::Arrows: return s.arrow_count;
    case Kind::Objectives: return s.objective_count;
    case Kind::MapAreas: return s.map_area_count;
    case Kind::Polylines: return std::max(s.polyline_cur - 1, 0);
    case Kind::Targets: return s.target_count;
    case Kind::ObsPoints: return s.op_count;
    case Kind::Missions: return s.gs_count;
    }
    return -1;
}

bool* saved_flag(State& s, Kind kind) {
    switch (kind) {
    case Kind::Units: return &s.units_saved;
    case Kind::Labels: return &s.labels_saved;
    case Kind::Arrows: return &s.arrows_saved;
    case Kind::Objectives: return &s.objectives_saved;
    case Kind::MapAreas: return &s.map_areas_saved;
    case Kind::Polylines: return &s.polylines_saved;
    default: return nullptr;  // the fire-support kinds have none
    }
}

struct DataKindsWindow : testing_fire::FireTest {
    QString put(const QString& name, const QByteArray& bytes) const {
        folder.write_bytes(name, bytes);
        return folder.file(name);
    }
    void run(const char* item, const QString& path) {
        script.file(path);
        w->action(item)->trigger();
    }
};

struct KindRow {
    Kind kind;
    const char* load_item;
    const char* save_item;
    const char* default_name;
    const char* filter;
    QByteArray damaged;  // refused with error number `load_error_number`
    int load_error_number;
    const char* load_error;  // the first line of the load error; the units' whole text
    const char* save_error;  // before the error number
};

// A record file whose count is -1.
QByteArray negative_count(int slot) {
    QByteArray b(slot, '\0');
    b[0] = b[1] = '\xFF';
    return b;
}

// A unit whose echelon lies outside 1 .. 12.
QByteArray bad_echelon_unit() {
    QByteArray b = samples::sample_file(Kind::Units, 1).bytes;
    Unit u = samples::sample_unit(0);
    u.echelon = 99;
    const ItemWriter item = packed_unit(u);
    b.replace(kUnitSlotLength, item.size(), item.bytes());
    return b;
}

// The rows of the nine kinds. Each text file's damage is a double quote in an unquoted field,
// which no save could write again.
std::vector<KindRow> kind_rows() {
    return {
        {Kind::Units, "mnuLoadUnits", "mnuSaveUnits", "vimra unit file", "uni|*.uni", bad_echelon_unit(), 9,
         "Error when loading files. Error number:  9", "Error when saving files. Error number: "},
        {Kind::Labels, "mnuLoadLabels", "mnuSaveLabels", "vimra label file", "lbl|*.lbl",
         "1\r\nsay \"hi,1,1,0,0,#FALSE#,#FALSE#,\"Arial\",#FALSE#,10,#FALSE#,1,1\r\n", 13,
         "An error occured while loading labels.", "An error occured while saving labels. Error number "},
        {Kind::Arrows, "mnuLoadArrows", "mnuSaveArrows", "vimra arrow file", "arw|*.arw", negative_count(100),
         63, "An error occured while loading arrows.", "An error occured when saving arrows. Error number "},
        {Kind::Objectives, "mnuLoadObj", "mnuSaveObj", "vimra objectives file", "obj|*.obj",
         negative_count(200), 63, "An error occured while loading objectives.",
         "An error occured when saving objectives. Error number "},
        {Kind::MapAreas, "mnuLoadMapAreas", "mnuSaveMapArea", "vimra map area file", "map|*.map",
         negative_count(300), 63, "An error occured while loading map areas.",
         "An error occured when saving map areas. Error number "},
        {Kind::Polylines, "mnuLoadPolylines", "mnuSavePolylines", "vimra polyline file", "pol|*.pol",
         negative_count(300), 63, "An error occured while loading polylines.",
         "An error occured when saving polylines. Error number "},
        {Kind::Targets, "mnuLoadArtyTarget", "mnuSaveArtyTarget", "vimra arty target file", "trg|*.trg",
         "1\r\n\"T1\",6\" guns,\"SAFE\",530,7420\r\n", 13,
         "An error occured while loading artillery targets.",
         "An error occured while saving artillery targets. Error number "},
        {Kind::ObsPoints, "mnuLoadOP", "mnuSaveOP", "vimra OP file", "obp|*.obp",
         "1\r\nOP \"North,\"Tower\",1500,612,7388\r\n", 13,
         "An error occured while loading observation points.",
         "An error occured while saving observation points. Error number "},
        {Kind::Missions, "mnuLoadGS", "mnuSaveGS", "vimra GS file", "gsp|*.gsp",
         "1\r\n999,2nd \"A\" Battery,0,\"1\",3,24,\"0600\",\"0630\",\"0530\",\"7420\"\r\n", 13,
         "An error occured while general support targets.",
         "An error occured while saving general support missions. Error number "},
    };
}

QString load_error_text(const KindRow& row) {
    const QString first = QString::fromLatin1(row.load_error);
    if (row.kind == Kind::Units) return first;
    return first + QStringLiteral("\nThe error number was ") + QString::number(row.load_error_number) +
           QStringLiteral(".\nPlease report this to ") + support_address();
}

QString save_error_text(const KindRow& row, int number) {
    const QString first = QString::fromLatin1(row.save_error);
    if (row.kind == Kind::Units)
        return first + QStringLiteral(" ") + QString::number(number) +
               QStringLiteral("\nThe file was not changed. Please report this to ") + support_address() +
               QStringLiteral(".");
    return first + QString::number(number) + QStringLiteral(" Please report this to ") + support_address();
}

// For each kind: the load dialog proposes its name and filter; a good file loads; a save into a
// folder that does not exist tells the kind's save error and leaves the kind unsaved; a save that
// works sets its saved flag; a damaged file tells the kind's load error and changes nothing.
TEST_F(DataKindsWindow, EveryKindTellsItsOwnErrorsAndProposesItsOwnFile) {
    for (const KindRow& row : kind_rows()) {
        SCOPED_TRACE(samples::name(row.kind));
        const QString ext = samples::extension(row.kind);
        script.clear_records();
        run(row.load_item, put(QStringLiteral("good") + ext, samples::sample_file(row.kind, 2).bytes));
        ASSERT_FALSE(script.records().empty());
        const FileRequest& asked = script.records().front().file;
        EXPECT_EQ(asked.file_name, QString::fromLatin1(row.default_name));
        EXPECT_EQ(asked.filter, QString::fromLatin1(row.filter));
        EXPECT_EQ(asked.initial_folder, s->app_path);
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
        const int loaded = items_of(*s, row.kind);
        EXPECT_EQ(loaded, 2);

        bool* flag = saved_flag(*s, row.kind);
        if (flag) *flag = false;
        script.clear_records();
        run(row.save_item, folder.file(QStringLiteral("no such folder/x") + ext));
        EXPECT_EQ(script.messages(), QStringList{save_error_text(row, 75)});
        if (flag) {
            EXPECT_FALSE(*flag);
        }
        script.clear_records();
        run(row.save_item, folder.file(QStringLiteral("saved") + ext));
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
        EXPECT_EQ(script.records().front().file.file_name, QString::fromLatin1(row.default_name));
        EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("saved") + ext)));
        if (flag) {
            EXPECT_TRUE(*flag);
        }

        script.clear_records();
        if (row.kind == Kind::Labels) script.answer(MsgAnswer::Yes);  // add to the labels present
        run(row.load_item, put(QStringLiteral("damaged") + ext, row.damaged));
        const QStringList told = script.messages();
        ASSERT_EQ(told.size(), row.kind == Kind::Labels ? 2 : 1);
        EXPECT_EQ(told.back(), load_error_text(row));
        EXPECT_EQ(items_of(*s, row.kind), loaded);
    }
}

// A record file may end right after its last item's fields (its last slot cut short) and loads
// whole; one that ends inside them is refused and changes nothing. A unit file reads zeros past
// its end (a file of the previous version may end so), and has only the first row.
TEST_F(DataKindsWindow, ARecordFileEndingInsideItsLastItemIsRefusedAndOneEndingAfterItLoads) {
    for (const KindRow& row : kind_rows()) {
        if (row.kind == Kind::Labels || row.kind >= Kind::Targets) continue;
        SCOPED_TRACE(samples::name(row.kind));
        const samples::SampleFile file = samples::sample_file(row.kind, 2);
        const QString ext = samples::extension(row.kind);
        script.clear_records();
        const int before = items_of(*s, row.kind);
        run(row.load_item, put(QStringLiteral("whole") + ext, file.bytes.left(file.end)));
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
        EXPECT_EQ(items_of(*s, row.kind), before + 2);
        if (row.kind == Kind::Units) continue;

        script.clear_records();
        run(row.load_item, put(QStringLiteral("cut") + ext, file.bytes.left(file.end - 1)));
        const KindRow cut{row.kind, "", "", "", "", {}, 62, row.load_error, ""};
        EXPECT_EQ(script.messages(), QStringList{load_error_text(cut)});
        EXPECT_EQ(items_of(*s, row.kind), before + 2);
    }
}

// The limits a file's values must keep, each at its edge and one past it.
TEST_F(DataKindsWindow, EveryLimitOfAFileIsTakenAtItsEdgeAndRefusedPastIt) {
    const auto arrow = [](std::int16_t width) {
        Arrow a = samples::sample_arrow(0);
        a.width = width;
        return samples::file_of(std::vector{a});
    };
    const auto polyline = [](int nodes) {
        Polyline p = samples::sample_polyline(0);
        for (int j = 1; j <= std::min(nodes, kMaxNodes); ++j)
            p.nodes[static_cast<std::size_t>(j)] = {10 * j, 7 * j};
        p.next_node = static_cast<std::int16_t>(nodes + 1);
        return samples::file_of(std::vector{p});
    };
    const auto area = [](int corners, std::int16_t fill_mode, std::int32_t fill) {
        MapArea a = samples::sample_map_area(0);
        for (int j = 1; j <= std::min(corners, kMaxNodes); ++j)
            a.nodes[static_cast<std::size_t>(j)] = {10 * j, 9 * j};
        a.next_node = static_cast<std::int16_t>(corners + 1);
        a.fill_mode = fill_mode;
        a.fill = fill;
        return samples::file_of(std::vector{a});
    };
    const auto corner = [](std::int16_t fill_mode, std::int32_t y) {
        MapArea a = samples::sample_map_area(0);
        a.fill_mode = fill_mode;
        a.nodes[1].y = y;
        return samples::file_of(std::vector{a});
    };
    const auto objective = [](std::int16_t width, std::int16_t height) {
        Objective o = samples::sample_objective(0);
        o.width = width;
        o.height = height;
        return samples::file_of(std::vector{o});
    };
    struct Limit {
        Kind kind;
        const char* what;
        QByteArray file;
        bool loads;
    };
    const Limit limits[] = {
        {Kind::Arrows, "width 100", arrow(100), true},
        {Kind::Arrows, "width 101", arrow(101), false},
        {Kind::Polylines, "20 nodes", polyline(20), true},
        {Kind::Polylines, "21 nodes", polyline(21), false},
        {Kind::MapAreas, "20 corners", area(20, kFillNone, 0), true},
        {Kind::MapAreas, "21 corners", area(21, kFillNone, 0), false},
        {Kind::MapAreas, "hatch pattern 5", area(4, kFillPattern, 5), true},
        {Kind::MapAreas, "hatch pattern 6", area(4, kFillPattern, 6), false},
        {Kind::MapAreas, "a corner at 2^30 - 2", corner(kFillNone, (1 << 30) - 2), true},
        {Kind::MapAreas, "a corner at 2^30 - 1", corner(kFillNone, (1 << 30) - 1), false},
        // Sizes must still fit 16 bits once doubled at zoom level 3.
        {Kind::Objectives, "width 16382", objective(16382, 10), true},
        {Kind::Objectives, "width 16383", objective(16383, 10), false},
        {Kind::Objectives, "width 16384", objective(16384, 10), false},
        {Kind::Objectives, "height 16384", objective(10, 16384), false},
    };
    const std::vector<KindRow> rows = kind_rows();
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        const KindRow& row = rows[static_cast<std::size_t>(limit.kind)];
        const int before = items_of(*s, limit.kind);
        script.clear_records();
        run(row.load_item, put(QStringLiteral("limit") + samples::extension(limit.kind), limit.file));
        EXPECT_EQ(items_of(*s, limit.kind), before + (limit.loads ? 1 : 0));
        EXPECT_EQ(script.messages().size(), limit.loads ? 0 : 1);
        if (!limit.loads && !script.messages().isEmpty()) {
            EXPECT_TRUE(script.messages()[0].startsWith(QString::fromLatin1(row.load_error)));
        }
    }
}

// A value at the upper edge of what a file may hold, loaded at zoom level 1 (halved, a half to
// the even neighbour), saved there (doubled) and loaded again; the odd value above it would come
// back one larger than any file may hold, so it is refused in the first place.
TEST_F(DataKindsWindow, AValueAtTheEdgeComesBackFromZoomLevelOneAndLoadsAgain) {
    constexpr std::int32_t kEdge = (1 << 30) - 2;
    Objective objective = samples::sample_objective(0);
    objective.top = 16382;
    MapArea area = samples::sample_map_area(0);
    area.nodes[2] = {kEdge, -(1 << 30)};
    Polyline line = samples::sample_polyline(0);
    line.nodes[1] = {-(1 << 30) + 1, kEdge};
    struct Edge {
        Kind kind;
        QByteArray file;
    };
    const Edge edges[] = {{Kind::Objectives, samples::file_of(std::vector{objective})},
                          {Kind::MapAreas, samples::file_of(std::vector{area})},
                          {Kind::Polylines, samples::file_of(std::vector{line})}};
    w->mnuZoomOut_Click();
    ASSERT_EQ(s->zoom_level, 1);
    const std::vector<KindRow> rows = kind_rows();
    for (const Edge& edge : edges) {
        SCOPED_TRACE(samples::name(edge.kind));
        const KindRow& row = rows[static_cast<std::size_t>(edge.kind)];
        const QString ext = samples::extension(edge.kind);
        script.clear_records();
        run(row.load_item, put(QStringLiteral("edge") + ext, edge.file));
        run(row.save_item, folder.file(QStringLiteral("edge saved") + ext));
        run(row.load_item, folder.file(QStringLiteral("edge saved") + ext));
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
        EXPECT_EQ(items_of(*s, edge.kind), 2);
    }
}

}  // namespace
}  // namespace vimra
