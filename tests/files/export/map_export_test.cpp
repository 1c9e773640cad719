// "Save complete map to file...": the picture it writes and the view it leaves behind.

#include "export_fixture.h"
#include "model/changes.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_export::ExportWindow;

// What the export must give back exactly.
struct Kept {
    std::array<Unit, kUnitSlots> units;
    std::array<MapArea, kMaxMapAreas + 1> map_areas;
    std::array<Polyline, kMaxPolylines + 1> polylines;
    std::array<Arrow, kMaxArrows + 1> arrows;
    // Rectangles of the icon and tag controls for the first unit_count units, with the same index
    // as the unit. They are kept apart from the records because a control can be misplaced while
    // its record is right.
    std::vector<QRectF> icons;
    std::vector<QRectF> tags;
};

struct MapExport : ExportWindow {
    std::unique_ptr<Kept> keep() const {
        // The initialisers follow the member order of Kept. The arrays are copied whole, unused
        // slots included, and the two empty lists are filled in the loop below.
        auto k = std::make_unique<Kept>(Kept{s->units, s->map_areas, s->polylines, s->arrows, {}, {}});
        for (int i = 0; i < s->unit_count; ++i) {
            k->icons.push_back(w->unit_layer().icon(i).geometry());
            k->tags.push_back(w->unit_layer().tag(i).geometry());
        }
        return k;
    }
    // Compares the present state with the copy from keep(). The loop runs to the current
    // unit_count and indexes the kept lists with it, so a test must not add units between the two
    // calls.
    void expect_kept(const Kept& k) const {
        EXPECT_TRUE(s->units == k.units);
        EXPECT_TRUE(s->map_areas == k.map_areas);
        EXPECT_TRUE(s->polylines == k.polylines);
        EXPECT_TRUE(s->arrows == k.arrows);
        for (int i = 0; i < s->unit_count; ++i) {
            EXPECT_EQ(w->unit_layer().icon(i).geometry(), k.icons[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(w->unit_layer().tag(i).geometry(), k.tags[static_cast<std::size_t>(i)]) << i;
        }
    }
    // A campaign at zoom level 3, scrolled away from the corner.
    void campaign_at_level_3() {
        // Odd coordinates make lost precision visible: 201 halved in whole numbers is 100, and
        // doubling that gives 200, not 201. An export that scaled the records down and back up
        // would fail expect_kept().
        place(QStringLiteral("Alpha"), QPoint(201, 303));
        place(QStringLiteral("Bravo"), QPoint(377, 141));
        Unit& u = s->units[0];
        u.wpt_count = 3;
        // Waypoints count from 1, so a wpt_count of 3 uses slots 1 to 3.
        u.wpt_points[1] = {201, 303};
        u.wpt_points[2] = {255, 377};
        u.wpt_points[3] = {333, 391};
        MapArea& a = s->map_areas[0];
        a.fill_mode = kFillColor;
        a.draw_mode = 9;
        a.fill = 0x00FF00;
        // next_node is one past the last node in use, and nodes start at 1: three corners give 4.
        a.next_node = 4;
        a.nodes[1] = {101, 101};
        a.nodes[2] = {301, 103};
        a.nodes[3] = {203, 251};
        s->map_area_count = 1;
        // The first polyline sits in slot 1 and polyline_cur is the next free slot, whereas map
        // areas start at slot 0 and have a plain count.
        Polyline& p = s->polylines[1];
        p.next_node = 3;
        p.nodes[1] = {11, 13};
        p.nodes[2] = {417, 233};
        p.width = 3;
        s->polyline_cur = 2;
        // The records were written directly into the state, so the window has to be told before
        // the zoom works on them.
        s->changes.notify(ChangeKind::everything);
        w->mnuZoomIn_Click();
        ASSERT_EQ(s->zoom_level, 3);
        // Neither value is zero, so a view left in the corner after the export would be noticed.
        w->view().scrlHmap()->setValue(1234);
        w->view().scrlVmap()->setValue(987);
    }
    QString picture_path() const { return folder.file(QStringLiteral("campaign.bmp")); }
};

TEST_F(MapExport, FromLevel3TheViewComesBackAsItWas) {
    campaign_at_level_3();
    // Set before the dialog is first opened: one hidden by Cancel shows its old boxes again
    // instead of rereading the flags.
    s->savemap_waypts = s->savemap_map_areas = s->savemap_polylines = true;
    const int h = scroll_h(), v = scroll_v();
    const auto kept = keep();
    // The drawing settings of the visible map belong to the state that must come back, since later
    // drawing on that surface would otherwise use whatever the export set last.
    const DrawAttributes before = w->view().picMap()->surface().attributes();

    script.file(picture_path());
    export_map();
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(s->zoom_level, 3);
    EXPECT_EQ(s->pixperkm, 100);
    EXPECT_EQ(scroll_h(), h);
    EXPECT_EQ(scroll_v(), v);
    expect_kept(*kept);
    const DrawAttributes after = w->view().picMap()->surface().attributes();
    EXPECT_EQ(after.draw_mode, before.draw_mode);
    EXPECT_EQ(after.draw_width, before.draw_width);
    EXPECT_EQ(after.fore_colour, before.fore_colour);
    EXPECT_EQ(after.fill_style, before.fill_style);
    // Level 3 is the top level, so the zoom commands must match the restored level and not the one
    // used for the picture.
    EXPECT_FALSE(w->action("mnuZoomIn")->isEnabled());
    EXPECT_TRUE(w->action("mnuZoomOut")->isEnabled());
    EXPECT_FALSE(s->savemap_active);
    // Qt stacks override cursors, so a null pointer here shows that each one set during the export
    // was taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w->view().picMap()->updatesEnabled());

    const QImage picture = read_bmp(picture_path());
    // The picture has the size of the 25 % map, whatever zoom level the user was at.
    EXPECT_EQ(picture.size(), s->pic_map025.size());
    // Unit Alpha's icon at zoom level 1, around (100, 151) of the 25 % map, is opaque.
    EXPECT_NE(picture.pixel(100, 151), testing_units::kLand);
    // A point far from the units, the area and the polyline, where the bare land must show.
    EXPECT_EQ(picture.pixel(1300, 1000), testing_units::kLand);

    // A second export from the same place gives the same picture.
    script.file(folder.file(QStringLiteral("again.bmp")));
    export_map();
    EXPECT_EQ(read_bmp(folder.file(QStringLiteral("again.bmp"))), picture);
    expect_kept(*kept);
}

TEST_F(MapExport, ACancelledSaveDialogIsToldAndChangesNothing) {
    campaign_at_level_3();
    const int h = scroll_h(), v = scroll_v();
    const auto kept = keep();
    // Lets the message box be answered without a queued reply, as this test expects one to appear.
    script.set_auto_ok(true);
    script.file_cancel();
    export_map();
    EXPECT_EQ(script.messages(),
              QStringList{QStringLiteral("Error while saving picture. Error number: 32755")});
    EXPECT_EQ(s->zoom_level, 3);
    EXPECT_EQ(scroll_h(), h);
    EXPECT_EQ(scroll_v(), v);
    expect_kept(*kept);
    EXPECT_FALSE(s->savemap_active);
}

TEST_F(MapExport, TheToolbarButtonAndCtrlMRunTheCommand) {
    // Returns whether the trigger brought up the options dialog, which is cancelled at once so
    // that no export starts.
    const auto open_by = [this](const std::function<void()>& trigger) {
        return with_modal<FrmSaveMap>(trigger, [](FrmSaveMap& d) { d.cmdCancel()->click(); });
    };
    EXPECT_TRUE(open_by([this] { w->button("cmdSavemap")->click(); }));
    EXPECT_EQ(w->action("mnuSaveMap")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_TRUE(script.records().empty());
}

TEST_F(MapExport, AFailedWriteRestoresZoomScrollMapAndRecords) {
    campaign_at_level_3();
    // Hides the map image first, so the test can tell a restored setting from one that was simply
    // switched on.
    w->action("mnuShowMap")->trigger();
    ASSERT_FALSE(w->view().map_image_shown());
    const int h = scroll_h(), v = scroll_v();
    const auto kept = keep();
    script.set_auto_ok(true);
    // The folder in this path is never created, so the file cannot be opened for writing.
    const QString path = folder.file(QStringLiteral("no such folder/map.bmp"));
    script.file(path);
    export_map();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(
        script.messages()[0].startsWith(QStringLiteral("Error while saving picture. Error number: ")));
    // A failed write must carry its own number, distinct from the one reported for a cancelled
    // dialog.
    EXPECT_FALSE(script.messages()[0].endsWith(QStringLiteral("32755")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(s->zoom_level, 3);
    EXPECT_EQ(scroll_h(), h);
    EXPECT_EQ(scroll_v(), v);
    EXPECT_FALSE(w->view().map_image_shown());
    EXPECT_FALSE(w->action("mnuShowMap")->isChecked());
    expect_kept(*kept);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MapExport, WithNoOptionThePictureIsTheBareMapEvenWhenTheViewHidesIt) {
    place(QStringLiteral("Alpha"), QPoint(200, 300));
    w->action("mnuShowMap")->trigger();
    // These two are on from the start, so clearing them leaves no layer to draw.
    s->savemap_units = s->savemap_unit_names = false;
    script.file(picture_path());
    export_map();
    // QImage equality also compares the pixel format, and a picture read back from a BMP need not
    // have the format of the map in memory. Both are converted so that only the pixels count.
    EXPECT_EQ(read_bmp(picture_path()).convertToFormat(QImage::Format_RGB32),
              s->pic_map025.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(w->view().map_image_shown());
}

TEST_F(MapExport, ArrowWidthsAreHalvedAtTheQuarterScale) {
    const int widths[] = {1, 3, 5, 7};
    for (int i = 0; i < 4; ++i) {
        Arrow& a = s->arrows[static_cast<std::size_t>(i)];
        a.color = 0x000000;
        a.width = static_cast<std::int16_t>(widths[i]);
        a.tail_x = 100;
        a.tip_x = 600;
        a.tail_y = a.tip_y = 200 + 200 * i;  // rows 100, 200, 300, 400 of the 25 % map
        // With both barbs on the tail, lines from them to the tip fall on the shaft, so the head
        // adds no dark rows.
        a.barb1_x = a.barb2_x = a.tail_x;
        a.barb1_y = a.barb2_y = a.tail_y;
    }
    s->arrow_count = 4;
    s->savemap_arrows = true;
    script.file(picture_path());
    export_map();
    const QImage picture = read_bmp(picture_path());
    // Half widths are rounded to the even neighbour: 3 gives 1.5 and then 2, 5 gives 2.5 and also
    // 2, 7 gives 3.5 and then 4. Width 1 still shows one pixel.
    const int expected[] = {1, 2, 2, 4};
    for (int i = 0; i < 4; ++i) {
        int dark = 0;
        // Column 150 crosses the shaft, which runs from 50 to 300 in the picture. Each band of 40
        // rows holds one arrow: rows 80 to 119 for the one at 100.
        for (int y = 80 + 100 * i; y < 120 + 100 * i; ++y) dark += qGray(picture.pixel(150, y)) < 64 ? 1 : 0;
        EXPECT_EQ(dark, expected[i]) << "width " << widths[i];
    }
}

// The export's option boxes, ticked in the dialog, each drive their own layer: the targets and the
// observation points loaded from their files, and a map area that stays out when its box is cleared.
// The target status pictures in the program folder, which the window reads as it starts; the
// observation point takes the program's own picture.
struct MapExportWithTargets : MapExport {
    void SetUp() override {
        folder.write_picture(QStringLiteral("data/pictures/trpgreen.gif"),
                             testing_units::solid(QSize(21, 21), qRgb(0, 160, 0)));
        folder.write_picture(QStringLiteral("data/pictures/trpred.gif"),
                             testing_units::solid(QSize(21, 21), qRgb(200, 0, 0)));
        // Comes last because it brings up the window; pictures written after it would be too late
        // to be read.
        MapExport::SetUp();
    }
};

TEST_F(MapExportWithTargets, EachOptionBoxDrivesItsOwnLayer) {
    folder.write_bytes(QStringLiteral("a.trg"), "1\r\n\"T12\",\"Bridge\",\"SAFE\",4892,5860\r\n");
    folder.write_bytes(QStringLiteral("a.obp"), "1\r\n\"OP North\",\"Tower\",1500,4692,5860\r\n");
    script.set_auto_ok(true);
    script.file(folder.file(QStringLiteral("a.trg")));
    w->action("mnuLoadArtyTarget")->trigger();
    script.file(folder.file(QStringLiteral("a.obp")));
    w->action("mnuLoadOP")->trigger();
    // Stops here if a file did not load, as the cases below would then look for pixels that cannot
    // exist.
    ASSERT_EQ(s->target_count, 1);
    ASSERT_EQ(s->op_count, 1);
    MapArea& a = s->map_areas[0];
    a.fill_mode = kFillColor;
    a.draw_mode = 13;
    // Colours in the records have red in the low byte, so this value is counted below as qRgb(0,
    // 0, 255).
    a.fill = 0xFF0000;  // blue
    a.next_node = 5;
    a.nodes[1] = {100, 100};
    a.nodes[2] = {300, 100};
    a.nodes[3] = {300, 300};
    a.nodes[4] = {100, 300};
    s->map_area_count = 1;
    s->changes.notify(ChangeKind::map_areas);

    // Indexes for check(), in the same order as the dialog's boxes.
    enum Box { kMapAreas = 8, kTargets = 11, kOps = 12 };
    const struct {
        const char* name;
        std::vector<int> ticked;  // boxes left ticked after "Clear all"; -1: all but the next
        int all_but = -1;
        bool target, op, area;
    } cases[] = {
        {"Num. targets", {kTargets}, -1, true, false, false},
        {"OP", {kOps}, -1, false, true, false},
        {"Map areas", {kMapAreas}, -1, false, false, true},
        {"all but Map areas", {}, kMapAreas, true, true, false},
    };
    for (const auto& c : cases) {
        script.file(picture_path());
        export_map([&c](FrmSaveMap& d) {
            // Select all or Clear all comes first because a click only toggles a box: from a known
            // start it unticks the one or ticks the others, whatever the previous case left.
            if (c.all_but >= 0) {
                d.cmdSelect()->click();
                d.check(c.all_but)->click();
            } else {
                d.cmdClear()->click();
                for (int box : c.ticked) d.check(box)->click();
            }
            d.cmdSave()->click();
        });
        const QImage picture = read_bmp(picture_path()).convertToFormat(QImage::Format_RGB32);
        int green = 0, yellow = 0, blue = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                green += p == qRgb(0, 160, 0) ? 1 : 0;  // the target's picture AND the map
                yellow += p == (testing_units::kLand & qRgb(255, 220, 60)) ? 1 : 0;  // the OP's
                blue += p == qRgb(0, 0, 255) ? 1 : 0;
            }
        }
        // Only the presence of a colour is tested, not its amount, so other layers may cover part
        // of a symbol in the last case.
        EXPECT_EQ(green > 0, c.target) << c.name;
        EXPECT_EQ(yellow > 0, c.op) << c.name;
        EXPECT_EQ(blue > 0, c.area) << c.name;
    }
}

}  // namespace
}  // namespace vimra
