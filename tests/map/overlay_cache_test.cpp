// What the painter keeps between repaints, what it notices by itself, the paths on the overview
// and the arcs that toggle_orientation draws.

#include "overlay_fixture.h"

#include "map/orientation_arcs.h"
#include "platform/core/colour.h"

namespace vimra::test {
namespace {

constexpr std::int32_t kRed = rgb(255, 0, 0);
constexpr std::int32_t kGreen = rgb(0, 160, 0);

struct OverlayCache : OverlayFixture {
    void add_arrow(std::int32_t colour) {
        s->arrows[0] = Arrow{colour, 4, 40, 100, 160, 100, 150, 90, 150, 110};
        s->arrow_count = 1;
    }
    // Pixels of the side colour in the column through the top of a north-facing arc.
    int arc_width(const QImage& image, QPointF centre) {
        const int x = static_cast<int>(centre.x());
        const int top = static_cast<int>(centre.y()) - 25;
        return run_in_column(image, x, top - 10, top + 10, rgb_of(kBlueforDefault));
    }
};

TEST_F(OverlayCache, RepaintsCopyWhatWasRenderedOnce) {
    add_arrow(kRed);
    const QImage first = render();
    const int scenes = painter->scenes_recorded();
    const int tiles = painter->tiles_rendered();
    EXPECT_EQ(render(), first);
    EXPECT_EQ(painter->scenes_recorded(), scenes);
    EXPECT_EQ(painter->tiles_rendered(), tiles);
    painter->invalidate();
    EXPECT_EQ(render(), first);
    EXPECT_EQ(painter->scenes_recorded(), scenes + 1);
}

TEST_F(OverlayCache, APartialRepaintRendersOnlyTheTilesItTouches) {
    set_level(3);  // 800 x 600: four tiles
    add_arrow(kRed);
    const QImage whole = render();
    painter->invalidate();
    const int before = painter->tiles_rendered();
    QImage part = filled(800, 600, Qt::magenta);
    QPainter p(&part);
    const QRect exposed(200, 150, 100, 100);
    map().paint_to(p, QRegion(exposed));
    EXPECT_EQ(painter->tiles_rendered(), before + 1);
    EXPECT_EQ(part.copy(exposed), whole.copy(exposed));
}

// The first paint of a whole view after a change renders the view alone; a paint from the tiles
// shows the same pixels, across the tiles' edges too.
TEST_F(OverlayCache, AViewPaintedAloneMatchesTheSameViewFromTheTiles) {
    set_level(3);  // 800 x 600: four tiles
    s->grid_shown = true;
    s->orientation_shown = true;
    add_arrow(kRed);
    add_unit(0, QPointF(512, 300)).orientation = 0;
    const QImage alone = render();
    painter->invalidate();
    QImage corner = filled(800, 600, Qt::magenta);
    QPainter p(&corner);
    map().paint_to(p, QRegion(0, 0, 10, 10));  // one tile, kept
    p.end();
    const int before = painter->tiles_rendered();
    EXPECT_EQ(render(), alone);
    EXPECT_EQ(painter->tiles_rendered(), before + 3);
}

// Flags and counters are noticed; a moved icon is a unit's position, announced by the move.
TEST_F(OverlayCache, TogglesCountersAndAnnouncedIconMovesShowWithoutInvalidating) {
    add_arrow(kRed);
    EXPECT_EQ(render().pixel(80, 100), rgb_of(kRed));
    s->arrows_shown = false;
    EXPECT_NE(render().pixel(80, 100), rgb_of(kRed));
    s->arrows_shown = true;
    s->arrow_count = 0;
    EXPECT_NE(render().pixel(80, 100), rgb_of(kRed));

    s->orientation_shown = true;
    add_unit(0, QPointF(200, 150)).orientation = 0;
    EXPECT_EQ(arc_width(render(), QPointF(200, 150)), 4);
    (*icons)(0).move(285, 185);  // centre (300, 200)
    s->changes.notify(ChangeKind::unit_position, 0);
    const QImage moved = render();
    EXPECT_EQ(arc_width(moved, QPointF(200, 150)), 0);
    EXPECT_EQ(arc_width(moved, QPointF(300, 200)), 4);

    s->grid_shown = true;
    EXPECT_EQ(render().pixel(static_cast<int>(grid_line_x(*s, 2)), 3), rgb_of(rgb(0, 0, 192)));
}

TEST_F(OverlayCache, EditsOfRecordContentsShowAfterInvalidate) {
    add_arrow(kRed);
    EXPECT_EQ(render().pixel(80, 100), rgb_of(kRed));
    s->arrows[0].color = kGreen;
    painter->invalidate();
    EXPECT_EQ(render().pixel(80, 100), rgb_of(kGreen));
}

TEST_F(OverlayCache, OverviewShowsThePathsScaledAndLosesThemWhenHidden) {
    s->waypts_shown = true;
    Unit& u = add_unit(0, QPointF(100, 100));
    u.wpt_points[1] = {100, 100};
    u.wpt_points[2] = {300, 100};
    u.wpt_count = 2;
    u.orders_color = TaggedValue::of_int(kGreen);
    render();
    // 400 pixels of map onto 102 of overview (outer width): the leg runs from x 25.5 to 76.5
    // at y 25.5.
    const QImage shown = render_overview();
    EXPECT_EQ(run_in_column(shown, 60, 20, 30, rgb_of(kGreen)), 1);
    EXPECT_EQ(run_in_column(shown, 80, 20, 30, rgb_of(kGreen)), 0);
    s->waypts_shown = false;
    render();
    EXPECT_EQ(run_in_column(render_overview(), 60, 20, 30, rgb_of(kGreen)), 0);
}

TEST_F(OverlayCache, ToggleOrientationOnScreenLeavesTheArcsOfThePaint) {
    add_unit(0, QPointF(200, 150)).orientation = 0;
    toggle_orientation(*s, *view);
    EXPECT_TRUE(s->orientation_shown);
    EXPECT_EQ(arc_width(render(), QPointF(200, 150)), 4);  // the paint's pen, not the toggle's 3
    toggle_orientation(*s, *view);
    EXPECT_FALSE(s->orientation_shown);
    EXPECT_EQ(arc_width(render(), QPointF(200, 150)), 0);
    EXPECT_EQ(map().surface().attributes().fore_colour, 0);
}

TEST_F(OverlayCache, ToggleOrientationDuringTheExportDrawsIntoItsPicture) {
    add_unit(0, QPointF(200, 150)).orientation = 0;
    add_unit(1, QPointF(300, 150)).orientation = 8;
    map().set_auto_redraw(true);
    s->savemap_active = true;
    toggle_orientation(*s, *view);
    EXPECT_FALSE(s->orientation_shown);
    EXPECT_EQ(arc_width(map().image(), QPointF(200, 150)), 3);
    EXPECT_EQ(arc_width(map().image(), QPointF(300, 150)), 0);
}

}  // namespace
}  // namespace vimra::test
