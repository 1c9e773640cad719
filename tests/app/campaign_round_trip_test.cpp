// A whole campaign through the named-set commands and the zoom: saved at level 3, cleared, loaded
// at level 1 and saved again at level 2, every file of the set must come out byte for byte as
// the first save wrote it. Every kind moves between its zoom and the base scale on the way, so
// a rounding that drifts, or a save that moves what it saves, shows as a changed byte.

#include "app/frm_map.h"
#include "files/arrow_file.h"
#include "files/label_file.h"
#include "files/map_area_file.h"
#include "files/objective_file.h"
#include "files/polyline_file.h"
#include "files/unit_file.h"
#include "model/colors.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vimra {
namespace {

// The kinds the set holds, each written once at base scale as a file of some items. Positions
// are even at base scale: the records hold whole pixels of the current zoom, so an odd one
// cannot be held at level 1, where every position is halved.
const char* const kExtensions[] = {".uni", ".lbl", ".arw", ".obj", ".map", ".pol", ".trg", ".obp", ".gsp"};

struct CampaignRoundTrip : testing_units::MainWindowTest {
    QString base(const char* name) const { return folder.file(QString::fromLatin1(name)); }

    void write_seed_set(const QString& seed) {
        std::vector<Unit> units;
        for (int i = 0; i < 3; ++i) {
            Unit u = testing_units::dialog_writes(*s, QStringLiteral("Unit %1").arg(i));
            u.top = static_cast<std::int16_t>(302 + 38 * i);
            u.left = static_cast<std::int16_t>(414 + 52 * i);
            u.aoo_count = 3;
            for (int k = 1; k <= 3; ++k) u.aoo_points[k] = {u.left + 12 * k, u.top + 8 * k};
            units.push_back(u);
        }
        ASSERT_TRUE(write_unit_file(seed + QStringLiteral(".uni"), units).ok());

        std::vector<LabelFileItem> labels(2);
        labels[0].caption = QStringLiteral("Hill\r\n203");
        labels[0].top = 88;
        labels[0].left = 1013;
        labels[0].fore_color = 255;
        labels[0].back_color = kSysWindowBackground;
        labels[0].font_name = QStringLiteral("Arial");
        labels[0].font_size = 12;
        labels[1] = labels[0];
        labels[1].caption = QStringLiteral("Bridge");
        labels[1].top = 415;
        labels[1].left = 77;
        labels[1].back_style = 0;
        ASSERT_TRUE(write_label_file(seed + QStringLiteral(".lbl"), labels).ok());

        const std::vector<Arrow> arrows{Arrow{rgb(255, 0, 0), 5, 101, 203, 151, 263, 140, 250, 148, 247},
                                        Arrow{kSysWindowText, 1, 7, 9, 70, 90, 66, 85, 62, 88}};
        ASSERT_TRUE(write_arrow_file(seed + QStringLiteral(".arw"), arrows).ok());

        std::vector<Objective> objectives(2);
        objectives[0] = Objective{QStringLiteral("OBJECT 1"), 160, 100, 0x0000C0, kShapeOval, 9, 400, 600};
        objectives[1] = Objective{QString(), 80, 50, 0x00C000, kShapeRectangle, 13, 1200, 1800};
        ASSERT_TRUE(write_objective_file(seed + QStringLiteral(".obj"), objectives).ok());

        std::vector<MapArea> areas(2);
        areas[0].name = QStringLiteral("Forest");
        areas[0].fill_mode = kFillColor;
        areas[0].draw_mode = kDrawSemiTransparent;
        areas[0].fill = 255;
        areas[1].fill_mode = kFillPattern;
        areas[1].fill = 4;
        areas[1].draw_mode = kDrawOpaque;
        for (MapArea& a : areas) {
            a.next_node = 4;
            a.nodes[1] = {200, 300};
            a.nodes[2] = {260, 310};
            a.nodes[3] = {240, 390};
        }
        ASSERT_TRUE(write_map_area_file(seed + QStringLiteral(".map"), areas).ok());

        std::vector<Polyline> lines(1);
        lines[0].next_node = 4;
        lines[0].nodes[1] = {102, 42};
        lines[0].nodes[2] = {152, 92};
        lines[0].nodes[3] = {378, 12};
        lines[0].color = kSysWindowText;
        lines[0].width = 3;
        ASSERT_TRUE(write_polyline_file(seed + QStringLiteral(".pol"), lines).ok());

        write_text(seed + QStringLiteral(".trg"),
                   "2\r\n\"T12\",\"Bridge at the river bend\",\"SAFE\",4892,5860\r\n"
                   "\"T13\",\"Crossroads\",\"UNSAFE\",5010,6024\r\n");
        write_text(seed + QStringLiteral(".obp"), "1\r\n\"OP North\",\"Church tower\",1500,4892,5860\r\n");
        write_text(seed + QStringLiteral(".gsp"),
                   "1\r\n999,\"2nd Battery\",0,\"1\",3,24,\"0600\",\"0630\",\"4892\",\"5860\"\r\n");
    }

    static void write_text(const QString& path, const char* bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void load_named(const QString& any_file_of_set) {
        script.file(any_file_of_set);
        w->action("mnuLoadNamed")->trigger();
    }
    void save_named(const QString& set_base) {
        script.file(set_base);
        w->action("mnuSaveNamed")->trigger();
    }
    void zoom_to(int level) {
        while (s->zoom_level < level) w->action("mnuZoomIn")->trigger();
        while (s->zoom_level > level) w->action("mnuZoomOut")->trigger();
    }
    // The offset of the first byte that differs, -1 when none does.
    static qsizetype first_difference(const QByteArray& a, const QByteArray& b) {
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (a[i] != b[i]) return i;
        }
        return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
    }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CampaignRoundTrip, ASetSavedAtLevelThreeComesBackByteForByteThroughLevelsOneAndTwo) {
    s->pref_no_warnings = true;
    folder.write_picture(QStringLiteral("data/pictures/trpgreen.gif"),
                         testing_units::solid(QSize(21, 21), Qt::green));
    folder.write_picture(QStringLiteral("data/pictures/trpred.gif"),
                         testing_units::solid(QSize(21, 21), Qt::red));
    const QString seed = base("seed");
    write_seed_set(seed);
    load_named(seed + QStringLiteral(".uni"));
    ASSERT_EQ(s->unit_count, 3);
    ASSERT_EQ(s->arrow_count, 2);
    ASSERT_EQ(s->objective_count, 2);
    ASSERT_EQ(s->map_area_count, 2);
    ASSERT_EQ(s->target_count, 2);
    ASSERT_EQ(s->op_count, 1);
    ASSERT_EQ(s->gs_count, 1);

    zoom_to(3);
    save_named(base("first"));
    w->action("mnuClearAll")->trigger();
    ASSERT_EQ(s->unit_count, 0);
    zoom_to(1);
    load_named(base("first") + QStringLiteral(".lbl"));
    ASSERT_EQ(s->unit_count, 3);
    zoom_to(2);
    save_named(base("second"));

    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(QLatin1Char('|')).toStdString();
    for (const char* extension : kExtensions) {
        SCOPED_TRACE(extension);
        const QString ext = QString::fromLatin1(extension);
        const QByteArray first = bytes(base("first") + ext);
        ASSERT_FALSE(first.isEmpty());
        const QByteArray second = bytes(base("second") + ext);
        EXPECT_EQ(first.size(), second.size());
        EXPECT_EQ(first_difference(first, second), -1);
    }
}

}  // namespace
}  // namespace vimra
