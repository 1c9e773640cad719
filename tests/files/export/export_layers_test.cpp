// The layers of the whole-map picture, drawn from records and controls as they stand at zoom
// level 1: what each option draws, and what it leaves out.

#include "files/export/export_layers.h"
#include "map/orientation_arcs.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Black on the left half, white on the right.
QImage half_black(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
    return img;
}

// A unit icon covers the map; a target, observation-point or mission icon is ANDed with it, so
// its white leaves the map as it was. Each of the three options draws its own icons only.
TEST_F(ExportLayers, UnitIconsCoverTheMapAndFireSupportIconsAreAndedWithIt) {
    unit(0, 50, 50);
    icons(0).set_picture(half_black(QSize(20, 20)));
    s->savemap_units = true;
    const struct {
        const char* array;
        bool State::*flag;
        std::int16_t State::*count;
        int left;
    } kinds[] = {{"imgTrp", &State::savemap_targets, &State::target_count, 150},
                 {"imgOP", &State::savemap_ops, &State::op_count, 200},
                 {"imgGS", &State::savemap_gs, &State::gs_count, 250}};
    for (const auto& k : kinds) {
        auto& array = map.add_array<ImageControl>(QString::fromLatin1(k.array), 0);
        array(0).set_visible(false);  // the template
        ImageControl& icon = array.load(1);
        icon.set_picture(half_black(QSize(20, 20)));
        icon.move(k.left, 50, 20, 20);
        icon.set_visible(true);
        (*s).*k.count = 1;
        (*s).*k.flag = true;
    }
    const QImage all = picture();
    EXPECT_EQ(all.pixel(55, 60), qRgb(0, 0, 0));
    EXPECT_EQ(all.pixel(65, 60), qRgb(255, 255, 255));  // the unit icon's white covers the map
    for (const auto& k : kinds) {
        EXPECT_EQ(all.pixel(k.left + 5, 60), qRgb(0, 0, 0)) << k.array;
        EXPECT_EQ(all.pixel(k.left + 15, 60), kMap) << k.array;
    }
    for (const auto& off : kinds) {
        (*s).*off.flag = false;
        const QImage img = picture();
        for (const auto& k : kinds)
            EXPECT_EQ(img.pixel(k.left + 5, 60), &k == &off ? kMap : qRgb(0, 0, 0)) << off.array << " off";
        (*s).*off.flag = true;
    }
}

// The arc lies on the side the unit faces, in its side's colour; a unit facing no direction
// (orientation 8) has none, and the option off draws none.
TEST_F(ExportLayers, OrientationArcsFaceTheUnitsDirectionInTheSidesColour) {
    unit(0, 90, 90);  // icon centre (100, 100)
    unit(1, 290, 90);
    unit(2, 190, 190);
    for (int i : {1, 2}) icons(i).set_visible(true);  // loaded hidden, as on the map
    s->units[1].side = QStringLiteral("opfor");
    s->units[0].orientation = 0;  // N
    s->units[1].orientation = 2;  // E
    s->units[2].orientation = 8;
    s->bluefor_color = TaggedValue::of_int(0xFF6633);  // RGB(51,102,255)
    s->opfor_color = TaggedValue::of_int(0x0000FF);
    s->savemap_orientation = true;
    const QImage img = picture();
    // The middle of the arc, where the unit faces, and the point opposite it across the icon.
    const auto front = [&](int orientation, QPointF centre, QPointF towards) {
        const auto arc = orientation_arc(static_cast<std::int16_t>(orientation), centre,
                                         orientation_radius(*s));
        return QPointF(arc->x, arc->y) + towards * arc->radius;
    };
    const auto at = [&](QPointF p) { return img.pixel(p.toPoint()); };
    const QPointF north = front(0, QPointF(100, 100), QPointF(0, -1));
    const QPointF east = front(2, QPointF(300, 100), QPointF(1, 0));
    EXPECT_EQ(at(north), qRgb(51, 102, 255));
    EXPECT_EQ(at(QPointF(200, 200) - north), kMap);
    EXPECT_EQ(at(east), qRgb(255, 0, 0));
    EXPECT_EQ(at(QPointF(600, 200) - east), kMap);
    EXPECT_EQ(dark_in(img, QRect(140, 140, 120, 120)), 0) << "no arc for orientation 8";
    s->savemap_orientation = false;
    EXPECT_EQ(picture(), base);
}

// A user label keeps its look: an opaque back in its colour, a single border in black, and an
// underline; a transparent one without border is its text alone.
TEST_F(ExportLayers, UserLabelsKeepTheirBackBorderAndUnderline) {
    const auto make = [&](int i, int left, bool opaque, bool underline) -> LabelControl& {
        LabelControl& l = labels.load(i);
        l.set_caption(QStringLiteral("Ab"));
        l.set_auto_size(false);
        l.move(left, 50, 60, 30);
        l.set_fore_colour(0x000000);
        l.set_back_colour(0x00FFFF);  // yellow
        l.set_back_style(opaque ? label_style::kOpaque : label_style::kTransparent);
        l.set_border_style(opaque ? label_style::kSingleBorder : label_style::kNoBorder);
        l.set_font_underline(underline);
        l.set_visible(true);
        return l;
    };
    make(1, 50, true, false);
    LabelControl& plain = make(2, 150, false, false);
    s->label_count = 2;
    s->savemap_labels = true;
    const QImage img = picture();
    EXPECT_EQ(img.pixel(50, 50), qRgb(0, 0, 0));       // the border
    EXPECT_EQ(img.pixel(100, 70), qRgb(255, 255, 0));  // the back, clear of the text
    EXPECT_EQ(img.pixel(150, 50), kMap);
    EXPECT_EQ(img.pixel(200, 70), kMap);
    const int text_only = dark_in(img, QRect(150, 50, 60, 30));
    EXPECT_GT(text_only, 0);

    plain.set_font_underline(true);
    const QImage underlined = picture();
    int longest_run = 0;
    for (int y = 50; y < 80; ++y) {
        int run = 0;
        for (int x = 150; x < 210; ++x) {
            run = qGray(underlined.pixel(x, y)) < 100 ? run + 1 : 0;
            longest_run = std::max(longest_run, run);
        }
    }
    EXPECT_GT(dark_in(underlined, QRect(150, 50, 60, 30)), text_only);
    EXPECT_GE(longest_run, 8) << "a line under the text";
}

// Fill styles 2 to 7: pattern p of a map area is drawn in style p + 2, each in its own lines.
TEST_F(ExportLayers, EachHatchPatternOfAMapAreaIsDrawnInItsOwnLines) {
    for (int p = 0; p < 6; ++p) {
        MapArea& a = s->map_areas[static_cast<std::size_t>(p)];
        a.fill_mode = kFillPattern;
        a.fill = p;
        a.next_node = 5;
        const int left = 5 + 65 * p;
        a.nodes[1] = {left, 10};
        a.nodes[2] = {left + 60, 10};
        a.nodes[3] = {left + 60, 70};
        a.nodes[4] = {left, 70};
    }
    s->map_area_count = 6;
    s->savemap_map_areas = true;
    const QImage img = picture();
    struct Lines {
        bool rows, columns, rising, falling;  // rising: "/", falling: "\"
        bool operator==(const Lines&) const = default;
    };
    const Lines expected[] = {{true, false, false, false}, {false, true, false, false},
                              {false, false, true, false}, {false, false, false, true},
                              {true, true, false, false},  {false, false, true, true}};
    constexpr int kSide = 24;
    for (int p = 0; p < 6; ++p) {
        const QPoint o(5 + 65 * p + 18, 28);
        const auto dark = [&](int x, int y) { return qGray(img.pixel(o.x() + x, o.y() + y)) < 100; };
        Lines seen{false, false, false, false};
        for (int k = 0; k < kSide; ++k) {
            bool row = true, column = true;
            for (int t = 0; t < kSide; ++t) {
                row = row && dark(t, k);
                column = column && dark(k, t);
            }
            seen.rows = seen.rows || row;
            seen.columns = seen.columns || column;
        }
        for (int k = 0; k < kSide - 16; ++k) {
            bool rising = true, falling = true;
            for (int t = 0; t < 16; ++t) {
                rising = rising && dark(t, kSide - 1 - k - t);
                falling = falling && dark(t, k + t);
            }
            seen.rising = seen.rising || rising;
            seen.falling = seen.falling || falling;
        }
        EXPECT_TRUE(seen == expected[p])
            << "pattern " << p << ": rows " << seen.rows << " columns " << seen.columns << " rising "
            << seen.rising << " falling " << seen.falling;
    }
}

}  // namespace
}  // namespace vimra
