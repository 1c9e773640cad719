// The layers of the whole-map picture, drawn from records and controls as they stand at zoom
// level 1: what each option draws, and what it leaves out.

#include "files/export/export_layers.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"

#include <gtest/gtest.h>
#include <memory>

namespace vimra {
namespace {

constexpr QRgb kMap = qRgb(200, 220, 180);

struct ExportLayers : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();
    MapPicture map;
    QImage base{400, 300, QImage::Format_RGB32};
    ControlArray<ImageControl>& icons = map.add_array<ImageControl>(QStringLiteral("imgUnit"), 0);
    ControlArray<LabelControl>& tags = map.add_array<LabelControl>(QStringLiteral("lblUnitName"), 0);
    ControlArray<LabelControl>& labels = map.add_array<LabelControl>(QStringLiteral("lblUser"), 0);
    ControlArray<ShapeControl>& shapes = map.add_array<ShapeControl>(QStringLiteral("shpObject"), 0);
    ControlArray<LabelControl>& names = map.add_array<LabelControl>(QStringLiteral("lblObject"), 0);

    void SetUp() override {
        base.fill(kMap);
        s->pixperkm = 25;
        s->zoom_level = 1;
        for (bool* flag : {&s->savemap_units, &s->savemap_unit_names}) *flag = false;
        labels(0).set_visible(false);  // the template, never shown
    }
    QImage picture() const { return render_map_export(*s, ExportControls::from_map(map), base); }
    // A unit with a blue icon at (x, y), a name tag below it and a path to the right.
    void unit(int slot, int x, int y) {
        Unit& u = s->units[static_cast<std::size_t>(slot)];
        u.side = QStringLiteral("bluefor");
        u.wpt_count = 2;
        u.wpt_points[1] = {x + 10, y + 10};
        u.wpt_points[2] = {x + 60, y + 10};
        u.aoo_count = 3;
        u.aoo_points[1] = {x - 20, y - 20};
        u.aoo_points[2] = {x - 5, y - 20};
        u.aoo_points[3] = {x - 12, y - 5};
        QImage blue(20, 20, QImage::Format_RGB32);
        blue.fill(qRgb(0, 0, 255));
        ImageControl& icon = slot == 0 ? icons(0) : icons.load(slot);
        icon.set_picture(blue);
        icon.move(x, y, 20, 20);
        LabelControl& tag = slot == 0 ? tags(0) : tags.load(slot);
        tag.set_caption(QStringLiteral("Alpha"));
        tag.move(x - 5, y + 25, 40, 15);
        s->unit_count = static_cast<std::int16_t>(slot + 1);
    }
    static int dark_in(const QImage& img, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 100 ? 1 : 0;
        return n;
    }
};

TEST_F(ExportLayers, AHiddenUnitKeepsPathAndNameTagADeletedOneDrawsNothing) {
    unit(0, 50, 50);
    unit(1, 250, 50);
    icons(0).set_visible(false);  // hidden
    icons(1).set_visible(false);  // deleted
    icons(1).set_tag(QStringLiteral("del"));
    for (bool* flag : {&s->savemap_units, &s->savemap_unit_names, &s->savemap_waypts, &s->savemap_aoo})
        *flag = true;
    const QImage img = picture();
    EXPECT_EQ(img.pixel(55, 55), kMap);                 // no icon
    EXPECT_EQ(img.pixel(33, 38), kMap);                 // no area of operations
    EXPECT_EQ(img.pixel(85, 60), qRgb(0, 0, 0));        // the path, black
    EXPECT_EQ(img.pixel(83, 80), qRgb(255, 255, 255));  // the name tag's white box
    EXPECT_GT(dark_in(img, QRect(47, 77, 35, 12)), 5);  // with its caption
    EXPECT_EQ(dark_in(img, QRect(200, 0, 200, 300)), 0);

    icons(0).set_visible(true);
    const QImage shown = picture();
    EXPECT_EQ(shown.pixel(55, 55), qRgb(0, 0, 255));
    EXPECT_NE(shown.pixel(33, 30), kMap);  // the area, in mask mode
}

TEST_F(ExportLayers, ALabelIsPrintedLineByLineAndTheGridOptionDrawsNothing) {
    LabelControl& label = labels.load(1);
    label.set_caption(QStringLiteral("A\r\nB"));
    label.set_auto_size(false);
    label.move(100, 100, 60, 60);
    label.set_visible(true);
    s->label_count = 1;
    s->savemap_labels = true;
    const QImage img = picture();
    const int line_height = 13;
    EXPECT_GT(dark_in(img, QRect(101, 102, 12, line_height - 1)), 0);
    EXPECT_GT(dark_in(img, QRect(101, 102 + line_height, 12, line_height)), 0);
    EXPECT_EQ(dark_in(img, QRect(114, 100, 46, 60)), 0);  // both lines start at Left + 1

    s->savemap_grid = true;
    EXPECT_EQ(picture(), img);
    label.set_visible(false);
    EXPECT_EQ(picture(), base);
}

TEST_F(ExportLayers, AreasAndObjectives) {
    MapArea& tint = s->map_areas[0];
    tint.fill_mode = kFillColor;
    tint.draw_mode = 9;  // mask pen: the map shows through
    tint.fill = 0x00FF00;
    tint.next_node = 5;
    tint.nodes[1] = {10, 10};
    tint.nodes[2] = {90, 10};
    tint.nodes[3] = {90, 90};
    tint.nodes[4] = {10, 90};
    MapArea& outline = s->map_areas[1];
    outline = tint;
    outline.fill_mode = kFillNone;
    for (int k = 1; k <= 4; ++k) outline.nodes[static_cast<std::size_t>(k)].x += 150;
    s->map_area_count = 2;
    s->objectives[0].shape = 2;
    shapes(0).move(250, 150, 50, 100);
    shapes(0).set_fill_colour(0x0000FF);
    s->objective_count = 1;
    s->savemap_map_areas = s->savemap_objectives = true;
    const QImage img = picture();
    EXPECT_EQ(img.pixel(50, 50), qRgb(0, 220, 0));  // tinted: green AND the map
    EXPECT_EQ(img.pixel(200, 50), kMap);            // the next area is an outline only
    EXPECT_EQ(img.pixel(160, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(275, 200), qRgb(255, 0, 0));  // the oval fills its box...
    EXPECT_EQ(img.pixel(275, 150), qRgb(0, 0, 0));    // ...up to its outline
    EXPECT_EQ(img.pixel(252, 152), kMap);             // but not the box's corners
}

}  // namespace
}  // namespace vimra
