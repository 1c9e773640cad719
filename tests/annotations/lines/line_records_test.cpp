// The record edits that the lists, the tools and the zoom share.

#include "annotations/lines/line_records.h"

#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

Polyline line_through(std::initializer_list<MapPoint> points) {
    Polyline p;
    empty_polyline(p);
    for (const MapPoint& m : points) p.nodes[static_cast<std::size_t>(p.next_node++)] = m;
    p.width = 5;
    return p;
}

struct LineRecords : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();

    // Three complete lines 1..3 and a line in progress with two nodes in slot 4.
    void three_lines() {
        for (int i = 1; i <= 3; ++i) s->polylines[i] = line_through({{i, i}, {i * 10, i * 10}});
        s->polylines[4] = line_through({{7, 7}, {8, 8}});
        s->polyline_cur = 4;
        s->polyline_in_progress = 4;
    }
};

TEST_F(LineRecords, DeletingAnArrowClosesTheGapAndNeverGoesBelowNone) {
    for (int i = 0; i < 3; ++i) s->arrows[i].tip_x = i + 1;
    s->arrow_count = 3;
    ASSERT_TRUE(delete_arrow(*s, 1));
    EXPECT_EQ(s->arrow_count, 2);
    EXPECT_EQ(s->arrows[1].tip_x, 3);
    EXPECT_FALSE(s->arrows_saved);
    EXPECT_FALSE(delete_arrow(*s, 2));  // an entry the list still shows after a clear
    s->arrow_count = 0;
    EXPECT_FALSE(delete_arrow(*s, 0));
    EXPECT_EQ(s->arrow_count, 0);
}

// The slot of the next line moves down with the lines after the one deleted: a line in progress
// keeps its nodes, an empty slot stays empty, and the slot left behind holds nothing.
TEST_F(LineRecords, TheNextLinesSlotMovesDownWithItsNodes) {
    struct Case {
        const char* what;
        int entry;  // -1: delete all
        bool drawing;
        int cur, in_progress;
        MapPoint node_2, node_cur;  // node 1 of slot 2 and of slot cur afterwards
    };
    const Case cases[] = {
        {"the middle line while drawing", 1, true, 3, 3, {3, 3}, {7, 7}},
        {"the last line while drawing", 2, true, 3, 3, {2, 2}, {7, 7}},
        {"the middle line", 1, false, 3, 2, {3, 3}, {0, 0}},
        {"the last line", 2, false, 3, 2, {2, 2}, {0, 0}},
        {"all lines while drawing", -1, true, 0, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        three_lines();
        if (!c.drawing) empty_polyline(s->polylines[4]);
        if (c.entry < 0) {
            delete_all_polylines(*s);
        } else {
            ASSERT_TRUE(delete_polyline(*s, c.entry));
        }
        EXPECT_EQ(s->polyline_cur, c.cur);
        EXPECT_EQ(s->polyline_in_progress, c.in_progress);
        EXPECT_EQ(s->polylines[2].nodes[1], c.node_2);
        const Polyline& next = s->polylines[static_cast<std::size_t>(c.cur)];
        EXPECT_EQ(next.next_node, c.drawing && c.cur > 0 ? 3 : 1);
        EXPECT_EQ(next.nodes[1], c.node_cur);
        EXPECT_EQ(s->polylines[4].next_node, 1);
        EXPECT_EQ(s->polylines[4].nodes[1], MapPoint{});
        EXPECT_FALSE(s->polylines_saved);
    }
}

TEST_F(LineRecords, FindGoesToTheTipOrTheFirstNodeAtTheCurrentZoom) {
    s->arrows[0].tip_x = 1000;
    s->arrows[0].tip_y = 500;
    s->arrow_count = 1;
    for (auto [ppk, x, y] : {std::tuple{100, 2000, 1000}, std::tuple{25, 500, 250}}) {
        s->pixperkm = static_cast<std::int16_t>(ppk);
        EXPECT_EQ(arrow_find_point(*s, 0), QPoint(x, y));
    }
    EXPECT_FALSE(arrow_find_point(*s, 1));

    three_lines();
    EXPECT_EQ(polyline_find_point(*s, 1), QPoint(2, 2));
    s->polylines[1] = line_through({});
    EXPECT_FALSE(polyline_find_point(*s, 0));  // a line ended before its first node
    EXPECT_FALSE(polyline_find_point(*s, 3));  // the line in progress is not listed
}

TEST_F(LineRecords, ZoomStepsHalveAndDoubleCompleteLinesOnly) {
    struct Case {
        int prev, level, pixperkm;
        std::int32_t before, after;
    };
    const Case cases[] = {
        {2, 1, 25, 5, 2},   {1, 2, 50, 2, 4},  // 2.5 to the even 2, and back to 4
        {2, 1, 25, 7, 4},   {1, 2, 50, 4, 8},  // 3.5 to 4
        {2, 3, 100, 7, 14}, {3, 2, 50, 7, 4},  // 3.5 to 4 on the way down from 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prev << "->" << c.level << " " << c.before);
        s->polylines[1] = line_through({{c.before, c.before}});
        s->polylines[2] = line_through({{c.before, c.before}});  // being drawn
        s->polyline_cur = 2;
        s->prev_zoom_level = static_cast<std::int16_t>(c.prev);
        s->zoom_level = static_cast<std::int16_t>(c.level);
        s->pixperkm = static_cast<std::int16_t>(c.pixperkm);
        zoom_polylines(*s, c.level);
        EXPECT_EQ(s->polylines[1].nodes[1], (MapPoint{c.after, c.after}));
        EXPECT_EQ(s->polylines[2].nodes[1], (MapPoint{c.before, c.before}));
    }
}

}  // namespace
}  // namespace vimra
