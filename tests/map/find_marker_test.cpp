// The find marker: where it centres the view and puts its circle and cross, its seven blinks,
// the lists it reopens, and a blink count of its own beside the unit blink.

#include "map/blink_timer.h"
#include "map/find_marker.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/colour.h"

#include "map/find_fixture.h"

#include <QScrollBar>
#include <string>

namespace vimra {
namespace {

using testing_find::MapViewFixture;

TEST(CentredScrollValue, MiddleOfTheViewWhereTheEdgesAllow) {
    // View 715 wide (half 357.5) over a map 2650 wide: scroll range 0..1935.
    struct Case {
        double point;
        int expected;
    };
    const Case cases[] = {
        {0, 0},         {357, 0},      // less than half a view from the left edge
        {357.5, 0},     {358.5, 1},    // from half a view on: point - half
        {1054, 696},    {1055, 698},   // 696.5 and 697.5: halves to even
        {2292.5, 1935}, {2293, 1935},  // the last centred point, then the maximum
        {2650, 1935},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centred_scroll_value(c.point, 715, 2650, 1935), c.expected) << c.point;
    // The maximum itself is taken past the last centred point, whatever it is.
    EXPECT_EQ(centred_scroll_value(2600, 715, 2650, 1000), 1000);
}

struct FindMarkerTest : MapViewFixture {
    std::unique_ptr<FindMarker> marker;
    void SetUp() override {
        MapViewFixture::SetUp();
        marker = std::make_unique<FindMarker>(*s, *view);
    }
    // The visibility of circle, horizontal and vertical stroke as "ccc" letters: v or h.
    std::string shown() const {
        std::string r;
        for (const Control* c : {static_cast<const Control*>(&marker->shpFindgrid()),
                                 static_cast<const Control*>(&marker->linFindgridx()),
                                 static_cast<const Control*>(&marker->linFindgridy())})
            r += c->visible() ? 'v' : 'h';
        return r;
    }
    void tick(int n) {
        for (int i = 0; i < n; ++i) marker->tmrTimer().tick();
    }
};

TEST_F(FindMarkerTest, HiddenAndIdleUntilShown) {
    EXPECT_EQ(shown(), "hhh");
    EXPECT_FALSE(marker->tmrTimer().enabled());
    EXPECT_EQ(marker->tmrTimer().interval(), 300);
    EXPECT_EQ(marker->tmrTimer().objectName(), QStringLiteral("tmrTimer"));
    // The parts as the map picture knows them, drawn as designed.
    MapPicture& map = *view->picMap();
    EXPECT_EQ(&map.array<ShapeControl>(QStringLiteral("shpFindgrid"))(0), &marker->shpFindgrid());
    EXPECT_EQ(&map.array<LineControl>(QStringLiteral("linFindgridx"))(0), &marker->linFindgridx());
    EXPECT_EQ(&map.array<LineControl>(QStringLiteral("linFindgridy"))(0), &marker->linFindgridy());
    EXPECT_EQ(marker->shpFindgrid().shape(), shape_kind::kCircle);
    EXPECT_EQ(marker->shpFindgrid().border_width(), 3);
    EXPECT_EQ(marker->shpFindgrid().border_colour(), syscolour::kWindowText);
    EXPECT_EQ(marker->linFindgridx().border_colour(), rgb(255, 0, 0));
    EXPECT_EQ(marker->linFindgridy().border_width(), 3);
}

TEST_F(FindMarkerTest, ShowAtCentresTheViewAndCrossesThePoint) {
    marker->show_at(1054, 980);
    EXPECT_EQ(view->scrlHmap()->value(), 696);  // 1054 - 357.5, half to even
    EXPECT_EQ(view->scrlVmap()->value(), 684);  // 980 - 296
    EXPECT_EQ(view->picMap()->pos(), QPoint(-696, -684));
    EXPECT_EQ(marker->shpFindgrid().geometry(), QRectF(1038, 964, 33, 33));
    const LineControl& x = marker->linFindgridx();
    EXPECT_EQ(QLineF(x.x1(), x.y1(), x.x2(), x.y2()), QLineF(1030, 980, 1078, 980));
    const LineControl& y = marker->linFindgridy();
    EXPECT_EQ(QLineF(y.x1(), y.y1(), y.x2(), y.y2()), QLineF(1054, 1004, 1054, 956));
    EXPECT_EQ(shown(), "vvv");
    EXPECT_TRUE(marker->tmrTimer().running());

    // Near the far edges the view goes to the end of each scroll range, near the near edges to 0.
    marker->show_at(2640, 2020);
    EXPECT_EQ(view->scrlHmap()->value(), 1935);
    EXPECT_EQ(view->scrlVmap()->value(), 1438);
    marker->show_at(10, 5);
    EXPECT_EQ(view->scrlHmap()->value(), 0);
    EXPECT_EQ(view->scrlVmap()->value(), 0);
}

TEST_F(FindMarkerTest, BlinksSevenTimesAndEndsHidden) {
    marker->show_at(1054, 980);
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(marker->tmrTimer().running()) << "before tick " << i + 1;
        marker->tmrTimer().tick();
        seen += shown().front();
        EXPECT_EQ(shown(), std::string(3, seen.back()));  // the three parts keep in step
    }
    EXPECT_EQ(seen, "hvhvhvh");
    EXPECT_FALSE(marker->tmrTimer().enabled());
    EXPECT_EQ(marker->blink().count(), 0);
    EXPECT_EQ(s->blink_count, 0);
    EXPECT_FALSE(marker->tmrTimer().tick());  // idle again
    EXPECT_EQ(shown(), "hhh");
}

TEST_F(FindMarkerTest, ANewFindRestartsTheBlinkVisible) {
    marker->show_at(1054, 980);
    tick(5);  // hidden after an odd number of ticks
    marker->show_at(500, 500);
    EXPECT_EQ(shown(), "vvv");
    EXPECT_EQ(marker->blink().count(), 0);
    tick(6);
    EXPECT_TRUE(marker->tmrTimer().running());
    tick(1);
    EXPECT_FALSE(marker->tmrTimer().running());
    EXPECT_EQ(shown(), "hhh");
}

TEST_F(FindMarkerTest, TheEndOfABlinkReopensTheListThatStartedIt) {
    std::vector<std::string> reopened;
    marker->show_arrow_list = [&] { reopened.push_back("arrows"); };
    marker->show_polyline_list = [&] { reopened.push_back("polylines"); };

    // A find of the coordinate dialog or the map-area tool reopens nothing.
    marker->show_at(1054, 980);
    tick(7);
    EXPECT_TRUE(reopened.empty());

    s->arrow_find_active = true;
    marker->show_at(1054, 980);
    tick(6);
    EXPECT_TRUE(reopened.empty());  // not before the seventh tick
    tick(1);
    EXPECT_EQ(reopened, std::vector<std::string>{"arrows"});
    EXPECT_FALSE(s->arrow_find_active);

    reopened.clear();
    s->arrow_find_active = s->polyline_find_active = true;
    marker->show_at(1054, 980);
    tick(7);
    EXPECT_EQ(reopened, (std::vector<std::string>{"arrows", "polylines"}));
    EXPECT_FALSE(s->polyline_find_active);
}

// The find marker and the unit blink both run on the main window and may overlap. Each must keep
// its own number of ticks: a blink started while the other runs neither ends the other early
// nor keeps it running, and the program's blink_count is 0 once both have stopped.
TEST_F(FindMarkerTest, OverlappingBlinksKeepTheirOwnTickCounts) {
    BlinkTimer unit_blink(s->blink_count, 2);
    int unit_ticks = 0;
    int unit_done = 0;
    unit_blink.on_tick = [&] { ++unit_ticks; };
    unit_blink.on_finished = [&] { ++unit_done; };

    marker->show_at(1054, 980);
    tick(3);
    EXPECT_EQ(s->blink_count, 3);

    unit_blink.start();
    unit_blink.timer().tick();
    EXPECT_TRUE(unit_blink.running()) << "the unit blink ended on its first tick";
    EXPECT_EQ(s->blink_count, 1);
    tick(1);
    EXPECT_EQ(marker->blink().count(), 4);
    unit_blink.timer().tick();
    EXPECT_FALSE(unit_blink.running());
    EXPECT_EQ(unit_ticks, 2);
    EXPECT_EQ(unit_done, 1);
    EXPECT_EQ(s->blink_count, 0);

    // The marker goes on from its own count: three more ticks, not seven.
    EXPECT_TRUE(marker->tmrTimer().running());
    tick(2);
    EXPECT_TRUE(marker->tmrTimer().running());
    EXPECT_EQ(s->blink_count, 6);
    tick(1);
    EXPECT_FALSE(marker->tmrTimer().running());
    EXPECT_EQ(shown(), "hhh");
    EXPECT_EQ(s->blink_count, 0);

    // And the other way round: a find during the unit blink does not cut the unit blink short.
    unit_blink.start();
    marker->show_at(1054, 980);
    tick(6);
    unit_blink.timer().tick();
    EXPECT_TRUE(unit_blink.running());
    EXPECT_TRUE(marker->tmrTimer().running());
}

}  // namespace
}  // namespace vimra
