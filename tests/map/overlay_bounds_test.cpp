// Counts and values no tool writes but an edited data file can carry: the painter reads no
// array out of bounds and draws without failing. Built with the standard library's bounds checks
// on the layers' array accesses and run under the sanitizers.

#include "overlay_fixture.h"

#include "map/orientation_arcs.h"

#include <functional>
#include <limits>

namespace vimra::test {
namespace {

// The ends of the 32-bit range, where adding an offset or scaling by the zoom would overflow
// unless the value is limited first.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

// Every layer switched on here has to be drawn, since a hidden one could skip the very array
// accesses under test.
struct OverlayBounds : OverlayFixture {
    void SetUp() override {
        OverlayFixture::SetUp();
        s->aoo_shown = s->waypts_shown = s->orientation_shown = true;
        s->aoo_mode = s->waypt_mode = s->map_area_mode = true;
        s->grid_shown = true;
        // These slots include both ends of the range in use: kMaxUnits is itself a valid index,
        // not one past the array.
        for (const int slot : {0, 1, 2, kMaxUnits}) add_unit(slot, QPointF(50 + slot % 7, 60));
        painter->polyline_preview = [] { return LinePen{kMax32, std::numeric_limits<std::int16_t>::max()}; };
    }

    // Draws the map and the overview at each zoom level and comes back to level 2 at the end. The
    // invalidate makes the changed state count as new before each render. The orientation toggle
    // comes after both renders, so its effect is first drawn at the next level.
    void paint_everywhere() {
        for (const int level : {1, 2, 3, 2}) {
            set_level(level);
            painter->invalidate();
            render();
            render_overview();
            toggle_orientation(*s, *view);
        }
    }
};

// There is no expectation on the picture: a case passes when painting neither fails nor trips the
// bounds checks. All cases work on the same State without a reset, so each one also inherits the
// values left by those before it, and their order matters.
TEST_F(OverlayBounds, HostileCountsAndValuesAreClamped) {
    const std::function<void(State&)> cases[] = {
        [](State& st) {
            st.unit_count = 32767;
            st.cur_unit = 5000;
            st.draw_point_no = 100;
            for (const int slot : {0, 1, 2, kMaxUnits}) {
                Unit& u = st.units[static_cast<std::size_t>(slot)];
                u.aoo_count = 500;
                u.wpt_count = 99;
                u.orientation = 99;
                for (MapPoint& p : u.aoo_points) p = {kMax32, kMin32};
                for (MapPoint& p : u.wpt_points) p = {kMin32, kMax32};
                // Far beyond any 32-bit colour, so converting it without a range check would be
                // undefined.
                u.orders_color = TaggedValue::of_double(1e300);
            }
        },
        [](State& st) {
            // Only the counts change here; the extreme points of the first case are still in the
            // units.
            st.unit_count = -5;
            st.cur_unit = -1;
        },
        [](State& st) {
            // One more than the highest slot, while cur_unit stays on the last valid one: the near
            // miss that an off-by-one limit would let through.
            st.unit_count = kMaxUnits + 1;
            st.cur_unit = kMaxUnits;
            for (const int slot : {0, 1, 2, kMaxUnits}) {
                Unit& u = st.units[static_cast<std::size_t>(slot)];
                u.aoo_count = -3;
                u.wpt_count = -7;
                u.orientation = -4;
                u.orders_color = TaggedValue::of_text(QStringLiteral("not a colour"));
            }
            st.bluefor_color = TaggedValue::of_single(-1e30f);
        },
        [](State& st) {
            // The largest 16-bit count, so a loop that trusted it would run far past the array.
            // The elements are filled as well, because the slots that remain after clamping are
            // still drawn.
            st.arrow_count = 32767;
            for (Arrow& a : st.arrows)
                a = Arrow{kMax32, 32767, kMax32, kMin32, kMin32, kMax32, kMax32, kMax32, kMin32, kMin32};
            st.map_area_count = 32767;
            for (MapArea& m : st.map_areas) {
                m.next_node = 30000;
                m.fill_mode = kFillPattern;
                m.fill = kMax32;
                for (MapPoint& p : m.nodes) p = {kMax32, 5};
            }
            st.polyline_cur = 32767;
            st.polyline_in_progress = 32767;
            for (Polyline& p : st.polylines) {
                p.next_node = 30000;
                p.width = 32767;
            }
            st.gs_count = 32767;
        },
        [](State& st) {
            // Negative counts and indexes must draw nothing rather than reach in front of an
            // array.
            st.arrow_count = -1;
            st.map_area_count = -5;
            st.polyline_cur = -100;
            st.polyline_in_progress = -1;
            st.gs_count = -3;
        },
        [](State& st) {
            // The slots just past the closed ones are still inside their arrays.
            st.map_area_count = kMaxMapAreas;
            st.polyline_in_progress = kMaxPolylines;
            st.polyline_cur = kMaxPolylines + 1;
            for (MapArea& m : st.map_areas) {
                // A negative node count inside areas and polylines that are themselves within the
                // limits, so that the inner loops are tested too.
                m.next_node = -3;
                m.fill_mode = 7;
                m.draw_mode = 5000;
                m.fill = kMin32;
            }
            for (Polyline& p : st.polylines) p.next_node = -3;
            st.gs_count = kMaxGsMissions;
        },
        [](State& st) {
            // One past the closed areas, the next step after the count of exactly kMaxMapAreas in
            // the case before.
            st.map_area_count = kMaxMapAreas + 1;
            for (MapArea& m : st.map_areas) {
                m.fill_mode = kFillColor;
                m.fill = -1;  // a system-colour reference
                m.next_node = 21;
            }
        },
    };
    // Letters, empty text, too few digits, a reference on the sheet, one far off it, and signs
    // where digits belong. Only 3300 / 7100 can be placed on the map.
    const char* const references[][2] = {{"xx", "7000"},   {"", ""},         {"9", "9"},
                                         {"3300", "7100"}, {"9999", "0000"}, {"-1-1", "+2+2"}};
    const char* const patterns[] = {"abc", "1e400", "2", "-0", "4.0", ""};
    // Missions are numbered from 1. References and patterns share the index i % 6, so their pairs
    // are fixed: mission 1 has empty references with 1e400, a number too large for a double, and
    // mission 3 has the valid reference with -0.
    for (int i = 1; i <= kMaxGsMissions; ++i) {
        GsMission& m = add_mission(i, references[i % 6][0], references[i % 6][1], patterns[i % 6]);
        m.line_length = static_cast<std::int16_t>(i % 2 ? 32767 : -32768);
        // Gives -5, -4 or -3, so the direction is negative for every mission.
        m.line_direction = static_cast<std::int16_t>(i % 3 - 5);
        m.rate = -32768;
    }
    // Keeps the missions out of the first three cases; the fourth brings them in with a count of
    // 32767.
    s->gs_count = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Adds the case number to a failure message, as the lambdas have no names.
        SCOPED_TRACE(i);
        cases[i](*s);
        paint_everywhere();
    }
}

}  // namespace
}  // namespace vimra::test
