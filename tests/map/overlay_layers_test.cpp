// The layers as recorded: which items each draws, where, and with which pen.

#include "overlay_fixture.h"

#include "map/orientation_arcs.h"
#include "map/overlay_layers.h"
#include "map/overlay_scene.h"
#include "platform/core/colour.h"

#include <QFontMetricsF>
#include <cmath>
#include <numbers>

namespace vimra::test {
namespace {

// One run of the layers, kept as two scenes: the map's and the overview's. An op carries only an
// index, so its pen, brush or text has to be looked up in the scene that recorded it; style() and
// text() read the map's tables, and an overview op needs r.overview.styles instead.
struct Recorded {
    OverlayScene map;
    OverlayScene overview;

    // The pointers go into scene.ops, in the order of drawing, and die with it. A test that
    // assigns a new record() to the same Recorded must ask for the ops again.
    std::vector<const SceneOp*> of(SceneOp::Kind kind, const OverlayScene& scene) const {
        std::vector<const SceneOp*> ops;
        for (const SceneOp& op : scene.ops)
            if (op.kind == kind) ops.push_back(&op);
        return ops;
    }
    std::vector<const SceneOp*> of(SceneOp::Kind kind) const { return of(kind, map); }
    const SceneStyle& style(const SceneOp* op) const {
        return map.styles[static_cast<std::size_t>(op->style)];
    }
    // For a Text op the style field is an index into texts, not into styles, so calling style() on
    // one would read an unrelated entry.
    const SceneText& text(const SceneOp* op) const { return map.texts[static_cast<std::size_t>(op->style)]; }
};

struct OverlayLayers : OverlayFixture {
    // Runs the layers directly on fresh recorders, without the painter and what it keeps between
    // repaints. Each call therefore reflects the state as it is at that moment, and a test can
    // change the state and record again with no invalidate().
    Recorded record() {
        SceneRecorder map_rec(DrawAttributes{}, 0xFFFFFF);
        SceneRecorder overview_rec(DrawAttributes{}, 0xFFFFFF);
        paint_overlay_layers(map_rec, &overview_rec, inputs());
        return {map_rec.take(), overview_rec.take()};
    }

    // Vertices count from 1, and element 0 is left alone. The slot is added to y so that the
    // outlines of two units differ: vertex 3 is (30, 60) for slot 0 and (30, 61) for slot 1.
    Unit& unit_with_area(int slot, int vertices) {
        Unit& u = add_unit(slot, QPointF(100 + 40 * slot, 100));
        for (int k = 1; k <= vertices; ++k) u.aoo_points[k] = {10 * k, 20 * k + slot};
        u.aoo_count = static_cast<std::int16_t>(vertices);
        return u;
    }
};

using Kind = SceneOp::Kind;

// Of the four units, slot 0 falls out for its single vertex and slot 3 for its invisible icon, so
// areas[0] belongs to slot 1 and areas[1] to slot 2.
TEST_F(OverlayLayers, AreasOfOperationsNeedTwoVerticesAndAShownUnit) {
    s->aoo_shown = true;
    unit_with_area(0, 1);  // the reset value
    unit_with_area(1, 2);
    unit_with_area(2, 5);
    unit_with_area(3, 5);
    (*icons)(3).set_visible(false);  // hidden or deleted
    const Recorded r = record();
    const auto areas = r.of(Kind::Polygon);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0]->points.size(), 2);  // two vertices draw a line
    EXPECT_EQ(areas[1]->points.size(), 5);
    const SceneStyle& st = r.style(areas[1]);
    EXPECT_EQ(st.draw_mode, 9);
    EXPECT_EQ(st.pen.color().rgb(), rgb_of(rgb(102, 153, 0)));
    EXPECT_EQ(st.pen.width(), 2);
    EXPECT_EQ(st.brush.color().rgb(), rgb_of(kBlueforDefault));
    // After each area: copy pen, no fill, black.
    EXPECT_EQ(r.map.final_attributes.draw_mode, 13);
    EXPECT_EQ(r.map.final_attributes.fill_style, 1);
}

// While an area is being drawn, cur_unit's closed polygon gives way to separate lines, and the
// other unit's polygon stays.
TEST_F(OverlayLayers, AreaBeingDrawnReplacesTheSelectedUnitsAreaAsAnOpenOutline) {
    s->aoo_shown = true;
    unit_with_area(0, 4);
    unit_with_area(1, 4);
    s->aoo_mode = true;
    s->cur_unit = 1;
    s->draw_point_no = 3;
    Recorded r = record();
    ASSERT_EQ(r.of(Kind::Polygon).size(), 1u);
    const auto outline = r.of(Kind::Line);
    ASSERT_EQ(outline.size(), 3u);  // four vertices, no closing edge
    // The last edge runs from vertex 3 to vertex 4 of slot 1: (30, 60 + 1) to (40, 80 + 1).
    EXPECT_EQ(outline[2]->line, QLineF(30, 61, 40, 81));
    EXPECT_EQ(r.style(outline[0]).pen.color().rgb(), qRgb(0, 0, 0));
    // The unit still has its four vertices; draw_point_no alone decides that there is no outline
    // yet. The new recording also leaves the pointers in outline dangling.
    s->draw_point_no = 2;
    r = record();
    EXPECT_TRUE(r.of(Kind::Line).empty());
}

// Node 1 is the start, so three nodes give two legs and two labels, each label standing at the
// node where its leg ends. The second unit has a complete path too, and only its invisible icon
// keeps it out of the counts.
TEST_F(OverlayLayers, PathsHaveALegAndALabelPerNodeAfterTheStart) {
    s->waypts_shown = true;
    Unit& u = add_unit(0, QPointF(100, 100));
    u.wpt_points[1] = {100, 100};
    u.wpt_points[2] = {200, 120};
    u.wpt_points[3] = {300, 60};
    u.wpt_count = 3;
    u.wpt_datetime[2] = TaggedValue::of_text(QStringLiteral("Jan 02 2000 10:00"));
    u.wpt_datetime[3] = TaggedValue::of_text(QStringLiteral("Jan 02 2000 12:30"));
    u.orders_color = TaggedValue::of_int(rgb(0, 128, 0));
    Unit& hidden = add_unit(1, QPointF(50, 50));
    hidden.wpt_points[2] = {10, 10};
    hidden.wpt_count = 2;
    (*icons)(1).set_visible(false);

    const Recorded r = record();
    const auto legs = r.of(Kind::Line);
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[1]->line, QLineF(200, 120, 300, 60));
    EXPECT_EQ(r.style(legs[0]).pen.width(), 2);  // zoom level 2
    EXPECT_EQ(r.style(legs[0]).pen.color().rgb(), qRgb(0, 128, 0));
    const auto labels = r.of(Kind::Text);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(r.text(labels[0]).text.text(), QStringLiteral("Jan 02 2000 10:00"));
    EXPECT_EQ(r.text(labels[1]).text.text(), QStringLiteral("Jan 02 2000 12:30"));
    const SceneText& at3 = r.text(labels[1]);
    EXPECT_EQ(at3.at, QPointF(300, 60));
    EXPECT_TRUE(at3.font.bold());
    EXPECT_EQ(at3.colour.rgb(), rgb_of(rgb(51, 102, 255)));
    // The labels are bold, but the font must be back to normal afterwards, or text drawn later
    // with the same attributes would turn bold.
    EXPECT_FALSE(r.map.final_attributes.font.bold);

    // The same legs on the overview, divided by map width / overview outer width.
    const double ratio = static_cast<double>(view->map_width()) / view->overview_outer_width();
    const auto small = r.of(Kind::Line, r.overview);
    ASSERT_EQ(small.size(), 2u);
    // With 400 pixels of map on 102 of overview the ratio is about 3.92, so x 300 lands on 76.5
    // and y 60 on 15.3. The recorded line keeps the fractions, which is why doubles are compared.
    EXPECT_DOUBLE_EQ(small[1]->line.x2(), 300 / ratio);
    EXPECT_DOUBLE_EQ(small[1]->line.y2(), 60 / ratio);
    EXPECT_EQ(r.overview.styles[static_cast<std::size_t>(small[1]->style)].pen.width(), 1);
}

TEST_F(OverlayLayers, SelectedPathShowsWhileWaypointsAreEnteredEvenForAHiddenUnit) {
    Unit& u = add_unit(0, QPointF(100, 100));
    u.wpt_points[1] = {100, 100};
    u.wpt_points[2] = {150, 100};
    u.wpt_count = 2;
    // The node has a time, so the missing label below comes from the entry mode and not from an
    // empty text.
    u.wpt_datetime[2] = TaggedValue::of_text(QStringLiteral("Jan 02 2000 10:00"));
    (*icons)(0).set_visible(false);
    s->waypt_mode = true;
    set_level(3);
    const Recorded r = record();
    const auto legs = r.of(Kind::Line);
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_EQ(r.style(legs[0]).pen.width(), 4);
    EXPECT_TRUE(r.of(Kind::Text).empty());
}

// The radius is 33 only at zoom level 1 with small units preferred; either condition alone leaves
// it at 45.
TEST_F(OverlayLayers, OrientationArcsStandInFrontOfTheIcon) {
    struct Case {
        int level;
        bool small_pref;
        double radius;
    };
    for (const Case c : {Case{1, true, 33}, Case{1, false, 45}, Case{2, true, 45}, Case{3, true, 45}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " small " << c.small_pref);
        set_level(c.level);
        s->pref_small_units = c.small_pref;
        s->orientation_shown = true;
        add_unit(0, QPointF(100, 100)).orientation = 2;           // E
        add_unit(1, QPointF(200, 100), "opfor").orientation = 8;  // G: no arc
        const Recorded r = record();
        const auto arcs = r.of(Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        // The circle's centre lies 20 pixels behind the icon's, here at x 80 for a unit facing
        // east. With radius 45 the arc crosses x 125, 25 pixels in front of the icon's centre;
        // with radius 33 it crosses x 113.
        EXPECT_EQ(arcs[0]->rect, QRectF(80 - c.radius, 100 - c.radius, 2 * c.radius, 2 * c.radius));
        // From 1.8 pi counter-clockwise to 0.2 pi: 0.4 pi around the east.
        const double pi = 3.1417f;
        // Qt counts angles in sixteenths of a degree: 1.8 pi is 324 degrees, or 5184. The coarser
        // pi of 3.1417 adds about 0.18, which rounding removes; the span is allowed 2 sixteenths
        // for the same reason.
        EXPECT_EQ(arcs[0]->start16, static_cast<int>(std::nearbyint(1.8 * pi * 180 / std::numbers::pi * 16)));
        EXPECT_NEAR(arcs[0]->span16, 72 * 16, 2);
        EXPECT_EQ(r.style(arcs[0]).pen.width(), 4);
        EXPECT_EQ(r.style(arcs[0]).pen.color().rgb(), rgb_of(kBlueforDefault));
    }
    // Hidden arcs still leave the pen width at 4 (for later layers that set none: no map areas).
    s->orientation_shown = false;
    s->map_areas_shown = false;
    const Recorded r = record();
    EXPECT_TRUE(r.of(Kind::Arc).empty());
    EXPECT_EQ(r.map.final_attributes.draw_width, 4);
}

TEST_F(OverlayLayers, MissionPatternsScaleWithTheZoom) {
    struct Case {
        int level;
        const char* pattern;
        std::int16_t length, direction;
        double radius;  // circles
        QLineF line;    // lines, relative to the mission's position
    };
    // The scale is 25, 50 and 100 pixels per km at levels 1, 2 and 3. A line of 1000 m at level 2
    // and one of 500 m at level 3 both span 50 pixels, 25 to each side of the mission. A line
    // without a direction is drawn north to south.
    const Case cases[] = {
        {1, "4", 0, 0, 2, {}},  // 100 m at 25 px/km is 2.5, rounded half to even
        {3, "4", 0, 0, 10, {}},
        {2, "0", 0, 0, 10, {}},
        {2, "3", 0, 0, 50, {}},
        {1, "1", 0, 0, 10, {}},
        {2, "2", 1000, 1, 0, QLineF(-25, 0, 25, 0)},  // E-W
        {2, "2", 1000, 0, 0, QLineF(0, -25, 0, 25)},  // N-S
        {3, "2", 500, kNoLineDirection, 0, QLineF(0, -25, 0, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " pattern " << c.pattern);
        set_level(c.level);
        GsMission& m = add_mission(1, "3300", "7100", c.pattern);
        m.line_length = c.length;
        // Must follow add_mission, which resets the direction on every call.
        m.line_direction = c.direction;
        const PixelPoint at = grid_to_pixel(*s, m.east, m.north);
        const Recorded r = record();
        // A radius of 0 marks the cases that expect a line.
        if (c.radius > 0) {
            const auto circles = r.of(Kind::Circle);
            ASSERT_EQ(circles.size(), 1u);
            EXPECT_EQ(circles[0]->rect.center(), QPointF(at.x, at.y));
            EXPECT_EQ(circles[0]->rect.width(), 2 * c.radius);
            EXPECT_EQ(r.style(circles[0]).pen.width(), 2);
            EXPECT_EQ(r.style(circles[0]).brush.style(), Qt::NoBrush);
        } else {
            const auto lines = r.of(Kind::Line);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0]->line, c.line.translated(at.x, at.y));
            EXPECT_EQ(r.style(lines[0]).pen.width(), 4);
        }
    }
    // Slot 1 still holds the length of 500 from the last case, so it is the pattern that
    // suppresses the line.
    add_mission(1, "3300", "7100", "7");  // no such pattern
    const Recorded r = record();
    EXPECT_TRUE(r.of(Kind::Circle).empty());
    EXPECT_TRUE(r.of(Kind::Line).empty());
}

// The block of four lines normally starts 15 pixels right of the mission and 20 above it. The
// first case moves it to the left side, the second raises it by 60 pixels, and neither shift
// affects the other axis.
TEST_F(OverlayLayers, MissionTextsAtZoomLevelThreeStayOnTheMap) {
    struct Case {
        const char* east;
        const char* north;
        double dx, dy;
    };
    for (const Case c :
         {Case{"8812", "5000", -215, -20}, Case{"8712", "2650", 15, -80}, Case{"3000", "2700", 15, -20}}) {
        SCOPED_TRACE(c.east);
        set_level(3);
        GsMission& m = add_mission(1, c.east, c.north, "0");
        m.battery = QStringLiteral("B-1");
        m.barrage_start = QStringLiteral("Jan 01 2000 06:00");
        m.barrage_end = QStringLiteral("Jan 01 2000 06:10");
        m.rate = 3;
        m.shells = 120;
        const PixelPoint at = grid_to_pixel(*s, m.east, m.north);
        const Recorded r = record();
        const auto texts = r.of(Kind::Text);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(r.text(texts[3]).text.text(), QStringLiteral("3 / 120"));
        const SceneText& first = r.text(texts[0]);
        EXPECT_EQ(first.text.text(), QStringLiteral("B-1"));
        EXPECT_EQ(first.font.family(), QStringLiteral("Arial"));
        EXPECT_TRUE(first.font.bold());
        // Measured from the recorded font, so the expected line spacing follows whichever font the
        // machine substitutes.
        const QFontMetricsF fm(first.font);
        for (int line = 0; line < 4; ++line) {
            EXPECT_EQ(r.text(texts[line]).at, QPointF(at.x + c.dx, at.y + c.dy + line * fm.height()));
        }
    }
    // The mission of the last case is still there with all its texts filled in, so only the zoom
    // level can hide them.
    for (const int level : {1, 2}) {
        set_level(level);
        EXPECT_TRUE(record().of(Kind::Text).empty());
    }
}

// Deletion is a tag on the icon: the record stays in its slot and gs_count stays 2, so the layer
// has to skip slot 1 and still reach slot 2. Level 3 is needed for the texts to be recorded at
// all.
TEST_F(OverlayLayers, DeletedMissionsDrawNothing) {
    set_level(3);
    add_mission(1, "3300", "7100", "0");
    add_mission(2, "3400", "7100", "2").line_length = 1000;
    (*missions)(1).set_tag(QStringLiteral("del"));
    const Recorded r = record();
    EXPECT_TRUE(r.of(Kind::Circle).empty());
    EXPECT_EQ(r.of(Kind::Line).size(), 1u);
    const auto texts = r.of(Kind::Text);  // empty lines print nothing
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(r.text(texts[0]).text.text(), QStringLiteral("0 / 0"));
}

TEST_F(OverlayLayers, MapAreasOutlinedInBlackWithTheirFill) {
    struct Case {
        std::int16_t fill_mode;
        std::int32_t fill;
        Qt::BrushStyle brush;
    };
    for (const Case c :
         {Case{kFillNone, 5, Qt::NoBrush}, Case{kFillPattern, 5, Qt::DiagCrossPattern},
          Case{kFillPattern, 1, Qt::VerPattern}, Case{kFillColor, rgb(1, 2, 3), Qt::SolidPattern}}) {
        // Areas count from 0 but their nodes from 1, and next_node is one past the last node: 4
        // for a triangle.
        MapArea& a = s->map_areas[0];
        a.fill_mode = c.fill_mode;
        a.fill = c.fill;
        a.draw_mode = kDrawOpaque;
        a.nodes[1] = {10, 10};
        a.nodes[2] = {50, 10};
        a.nodes[3] = {30, 40};
        a.next_node = 4;
        s->map_area_count = 1;
        const Recorded r = record();
        const auto areas = r.of(Kind::Polygon);
        ASSERT_EQ(areas.size(), 1u);
        const SceneStyle& st = r.style(areas[0]);
        EXPECT_EQ(st.pen.color().rgb(), qRgb(0, 0, 0));
        EXPECT_EQ(st.pen.width(), 1);
        EXPECT_EQ(st.brush.style(), c.brush);
        // A pattern is drawn in black, because fill then selects the hatch and holds no colour.
        // With kFillNone the same value 5 has no effect.
        if (c.fill_mode == kFillPattern) {
            EXPECT_EQ(st.brush.color().rgb(), qRgb(0, 0, 0));
        }
    }
}

TEST_F(OverlayLayers, MapAreaBeingDrawnIsAnOpenBlackOutlineFromItsSecondNode) {
    s->map_area_mode = true;
    // The area being drawn sits in the slot just past the counted ones, which keeps it out of the
    // closed polygons. Its three nodes give two lines, with no edge back to the first.
    s->map_area_count = 0;
    MapArea& a = s->map_areas[0];
    a.nodes[1] = {10, 10};
    a.nodes[2] = {50, 10};
    a.nodes[3] = {30, 40};
    a.next_node = 4;
    s->draw_point_no = 4;
    Recorded r = record();
    EXPECT_EQ(r.of(Kind::Line).size(), 2u);
    EXPECT_TRUE(r.of(Kind::Polygon).empty());  // not yet among the closed areas
    s->draw_point_no = 1;
    r = record();
    EXPECT_TRUE(r.of(Kind::Line).empty());
}

// At this level the pen gets half the stored width, but at least one pixel: 1 stays 1, 5 comes
// down from 2.5 to 2, and 50 becomes 25.
TEST_F(OverlayLayers, PolylineWidthsAtZoomLevelOne) {
    set_level(1);
    for (const auto& [width, pixels] :
         {std::pair{1, 1}, std::pair{2, 1}, std::pair{5, 2}, std::pair{50, 25}}) {
        Polyline& p = s->polylines[1];
        p.nodes[1] = {10, 10};
        p.nodes[2] = {60, 10};
        p.next_node = 3;
        p.width = static_cast<std::int16_t>(width);
        // Polylines count from 1 and polyline_cur is one past the last finished one, so 2 means
        // that slot 1 alone is drawn.
        s->polyline_cur = 2;
        const Recorded r = record();
        const auto lines = r.of(Kind::Polyline);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(r.style(lines[0]).pen.width(), pixels) << width;
    }
}

}  // namespace
}  // namespace vimra::test
