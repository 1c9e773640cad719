// The overlays as the map picture shows them: line widths at each zoom level, hatch directions,
// fills that tint the map, the order of the layers and the attributes one paint leaves to the next.

#include "overlay_fixture.h"

#include "platform/canvas/line_control.h"
#include "platform/core/colour.h"

namespace vimra::test {
namespace {

constexpr std::int32_t kRed = rgb(255, 0, 0);

using OverlayRender = OverlayFixture;

TEST_F(OverlayRender, ArrowWidthFollowsTheZoomFromBaseScale) {
    struct Case {
        std::int16_t width;
        int level;
        int pixels;
    };
    // 5 x 25 / 50 = 2.5, rounded half to even; widths below 2 stay 1 pixel.
    for (const Case c :
         {Case{5, 1, 2}, Case{5, 2, 5}, Case{5, 3, 10}, Case{1, 1, 1}, Case{1, 3, 1}, Case{3, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " level " << c.level);
        set_level(c.level);
        s->arrows[0] = Arrow{kRed, c.width, 40, 100, 160, 100, 150, 90, 150, 110};
        s->arrow_count = 1;
        painter->invalidate();
        const double scale = s->pixperkm / 50.0;
        const QImage image = render();
        const int x = static_cast<int>(80 * scale);
        const int y = static_cast<int>(100 * scale);
        EXPECT_EQ(run_in_column(image, x, y - 15, y + 15, rgb_of(kRed)), c.pixels);
        // The tip is scaled too: nothing red beyond it.
        EXPECT_EQ(run_in_column(image, static_cast<int>(170 * scale), y - 15, y + 15, rgb_of(kRed)), 0);
    }
}

// A hatch under copy pen leaves the map in its gaps; "/" rises to the right and "\" falls.
TEST_F(OverlayRender, HatchPatternsAreTheFillStylesTwoToSeven) {
    set_level(3);  // a map of four tiles: the area crosses the edge between two of them
    struct Case {
        std::int32_t pattern;
        Qt::BrushStyle qt;
        int dx;  // a hatch line through (x, y) also runs through (x + dx, y - 1)
    };
    for (const Case c : {Case{2, Qt::BDiagPattern, 1}, Case{3, Qt::FDiagPattern, -1},
                         Case{5, Qt::DiagCrossPattern, 0}, Case{0, Qt::HorPattern, 0}}) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
        MapArea& area = s->map_areas[0];
        area.fill_mode = kFillPattern;
        area.fill = c.pattern;
        area.nodes[1] = {460, 100};
        area.nodes[2] = {580, 100};
        area.nodes[3] = {580, 220};
        area.nodes[4] = {460, 220};
        area.next_node = 5;
        s->map_area_count = 1;
        painter->invalidate();
        const QImage image = render();

        QImage expected = filled(800, 600, kMapColour);
        QPainter(&expected).fillRect(QRect(0, 0, 800, 600), QBrush(Qt::black, c.qt));
        const QRect inside(463, 103, 115, 115);
        int lines = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
                if (c.dx != 0 && image.pixel(x, y) == qRgb(0, 0, 0)) {
                    ++lines;
                    EXPECT_EQ(image.pixel(x + c.dx, y - 1), qRgb(0, 0, 0));
                }
            }
        }
        if (c.dx != 0) {
            EXPECT_GT(lines, 0);
        }
        // The black outline of width 1.
        EXPECT_EQ(image.pixel(520, 100), qRgb(0, 0, 0));
    }
}

TEST_F(OverlayRender, SemiTransparentFillIsTheBitwiseAndWithTheMap) {
    QImage map100(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) map100.setPixel(x, y, qRgb(x & 255, y & 255, (x * 3 + y) & 255));
    set_map_images(map100);
    set_level(3);
    const std::int32_t fill = rgb(200, 120, 60);
    for (const std::int16_t mode : {kDrawSemiTransparent, kDrawOpaque}) {
        SCOPED_TRACE(mode);
        MapArea& area = s->map_areas[0];
        area.fill_mode = kFillColor;
        area.draw_mode = mode;
        area.fill = fill;
        area.nodes[1] = {100, 100};
        area.nodes[2] = {700, 100};
        area.nodes[3] = {700, 500};
        area.nodes[4] = {100, 500};
        area.next_node = 5;
        s->map_area_count = 1;
        painter->invalidate();
        const QImage image = render();
        for (const QPoint p : {QPoint(101, 101), QPoint(300, 257), QPoint(511, 300), QPoint(513, 499)}) {
            const QRgb under = map100.pixel(p);
            const QRgb want = mode == kDrawOpaque ? rgb_of(fill) : (under & rgb_of(fill)) | 0xFF000000u;
            EXPECT_EQ(image.pixel(p), want) << p.x() << ", " << p.y();
        }
    }
}

// One pixel covered by an item of each layer shows the item of the highest layer shown; hiding
// the layers from the top down uncovers them one by one.
TEST_F(OverlayRender, LayersStackInTheirOrder) {
    const PixelPoint at = grid_to_pixel(*s, QStringLiteral("3200"), QStringLiteral("7200"));
    const QPoint p(at.x, at.y);
    const std::int32_t path = rgb(0, 160, 0);
    const std::int32_t arrow = rgb(128, 0, 128);
    const std::int32_t area = rgb(0, 200, 200);
    const std::int32_t line = rgb(200, 100, 0);

    Unit& a = add_unit(0, QPointF(40, 40));
    a.aoo_points[1] = {p.x() - 30, p.y() - 30};
    a.aoo_points[2] = {p.x() + 30, p.y() - 30};
    a.aoo_points[3] = {p.x() + 30, p.y() + 30};
    a.aoo_points[4] = {p.x() - 30, p.y() + 30};
    a.aoo_count = 4;
    a.wpt_points[1] = {p.x() - 40, p.y()};
    a.wpt_points[2] = {p.x() + 60, p.y()};
    a.wpt_count = 2;
    a.orders_color = TaggedValue::of_int(path);
    Unit& b = add_unit(1, QPointF(p.x(), p.y() + 25), "opfor");
    b.orientation = 0;  // N: the top of its arc lies 25 pixels above the icon's centre
    s->arrows[0] = Arrow{arrow, 2,          p.x() - 20, p.y(),      p.x() + 20,
                         p.y(), p.x() + 10, p.y() - 5,  p.x() + 10, p.y() + 5};
    s->arrow_count = 1;
    MapArea& m = s->map_areas[0];
    m.fill_mode = kFillColor;
    m.draw_mode = kDrawOpaque;
    m.fill = area;
    m.nodes[1] = {p.x() - 10, p.y() - 10};
    m.nodes[2] = {p.x() + 10, p.y() - 10};
    m.nodes[3] = {p.x() + 10, p.y() + 10};
    m.nodes[4] = {p.x() - 10, p.y() + 10};
    m.next_node = 5;
    s->map_area_count = 1;
    Polyline& pl = s->polylines[1];
    pl.nodes[1] = {p.x(), p.y() - 20};
    pl.nodes[2] = {p.x(), p.y() + 20};
    pl.next_node = 3;
    pl.color = line;
    pl.width = 5;
    s->polyline_cur = 2;
    GsMission& gs = add_mission(1, "3200", "7200", "2");
    gs.line_length = 400;
    gs.line_direction = 1;
    s->aoo_shown = s->waypts_shown = s->orientation_shown = true;

    const QRgb tinted = (rgb_of(kBlueforDefault) & kMapColour.rgb()) | 0xFF000000u;
    struct Step {
        bool* shown;
        QRgb below;
    };
    const Step steps[] = {{&s->gs_shown, rgb_of(line)},          {&s->polylines_shown, rgb_of(area)},
                          {&s->map_areas_shown, rgb_of(arrow)},  {&s->arrows_shown, rgb_of(kRed)},
                          {&s->orientation_shown, rgb_of(path)}, {&s->waypts_shown, tinted},
                          {&s->aoo_shown, kMapColour.rgb()}};
    EXPECT_EQ(render().pixel(p), qRgb(0, 0, 0)) << "the mission's line";
    for (const Step& step : steps) {
        *step.shown = false;
        EXPECT_EQ(render().pixel(p), step.below);
    }
}

// A semi-transparent area leaves mask pen on the map; with no polylines shown nothing sets copy
// pen again, so the next paint draws its grid ANDed with the map.
TEST_F(OverlayRender, RasterModeCarriesOverToTheNextPaint) {
    s->grid_shown = true;
    MapArea& area = s->map_areas[0];
    area.fill_mode = kFillColor;
    area.draw_mode = kDrawSemiTransparent;
    area.fill = rgb(255, 0, 255);
    area.nodes[1] = {300, 200};
    area.nodes[2] = {390, 200};
    area.nodes[3] = {390, 290};
    area.next_node = 4;
    s->map_area_count = 1;
    s->polylines_shown = false;
    const int x = static_cast<int>(grid_line_x(*s, 1));
    const QRgb grid = rgb_of(rgb(0, 0, 192));
    EXPECT_EQ(render().pixel(x, 5), grid);
    EXPECT_EQ(render().pixel(x, 5), (grid & kMapColour.rgb()) | 0xFF000000u);
    // Polylines shown: layer 15 sets copy pen, and the paint after next draws the grid plain.
    s->polylines_shown = true;
    render();
    EXPECT_EQ(render().pixel(x, 5), grid);
}

TEST_F(OverlayRender, PolylineBeingDrawnTakesThePreviewPenWhileTheBandShows) {
    auto& band = map().add_array<LineControl>(QStringLiteral("linRange"), 0);
    band(0).set_points(10, 280, 20, 280);
    Polyline& p = s->polylines[1];
    p.nodes[1] = {50, 100};
    p.nodes[2] = {350, 100};
    p.next_node = 3;
    p.color = kRed;
    p.width = 1;
    s->polyline_cur = 1;
    s->polyline_in_progress = 1;
    const std::int32_t blue = rgb(0, 0, 255);
    painter->polyline_preview = [blue] { return LinePen{blue, 10}; };

    band(0).set_visible(true);
    EXPECT_EQ(run_in_column(render(), 200, 80, 120, rgb_of(blue)), 10);
    band(0).set_visible(false);
    const QImage image = render();
    EXPECT_EQ(run_in_column(image, 200, 80, 120, rgb_of(kRed)), 1);
    EXPECT_EQ(run_in_column(image, 200, 80, 120, rgb_of(blue)), 0);
    s->polylines_shown = false;
    EXPECT_EQ(run_in_column(render(), 200, 80, 120, rgb_of(kRed)), 0);
}

}  // namespace
}  // namespace vimra::test
