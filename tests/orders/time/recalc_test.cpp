/*
 * Builds small paths by hand, runs recalc_speed or recalc_datetime over them and checks the unit
 * they leave behind. One function derives speeds from leg lengths and dates, the other derives
 * dates from lengths and speeds, each node building on the one before it. Both return true when
 * done or when there is no leg to work on. On a refusal they return false, record one message and
 * leave the unit as it was. The fixture puts a scripted UI in place, so messages end up in records
 * the tests can read. The last argument is the scale in pixels per kilometre: at 50, a leg of 75
 * pixels is 1.5 km.
 */
#include "orders/time/recalc.h"
#include "orders/time/speed_text.h"
#include "platform/ui/scripted_ui_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>

namespace vimra {
namespace {

// Null and "" are different inputs: null leaves the field as reset_unit made it, while "" stores
// an empty text. A waypoint counts as having no speed in either case.
struct Node {
    int x;
    int y;
    const char* date;   // nullptr: none
    const char* speed;  // nullptr: none
};

// Nodes go into slots 1 to k, because k is raised before it is used; slot 0 stays as reset_unit
// left it. Node 1 is the start of the path, so waypoint n of the messages sits in slot n + 1.
Unit path(std::initializer_list<Node> nodes) {
    Unit u;
    reset_unit(u);
    int k = 0;
    for (const Node& n : nodes) {
        ++k;
        u.wpt_points[k] = MapPoint{n.x, n.y};
        if (n.date) u.wpt_datetime[k] = TaggedValue::of_text(QString::fromLatin1(n.date));
        if (n.speed) u.wpt_speed[k] = TaggedValue::of_text(QString::fromLatin1(n.speed));
    }
    u.wpt_count = static_cast<std::int16_t>(k);
    return u;
}

// Counts only when node 1 has no date of its own.
const QString kStart = QStringLiteral("Jan 01 1940 08:00");

struct RecalcTest : ::testing::Test {
    // Members are built in the order they are declared and destroyed in reverse, so `script` has
    // to stand before `scoped`, which is given a reference to it.
    ScriptedUiServices script;
    ScopedUi scoped{script};
    void SetUp() override { script.set_auto_ok(true); }
};

TEST_F(RecalcTest, SpeedFromLengthsAndDates) {
    // 75 pixels at level 2 is 1.5 km; 30 minutes later gives 3.0 km/h.
    Unit u = path({{100, 100, nullptr, nullptr}, {175, 100, "Jan 01 1940 08:30", "9.99"}});
    ASSERT_TRUE(recalc_speed(u, kStart, 50));
    // The old text "9.99" has no effect on the result. It has to be there all the same, since a
    // waypoint without any speed makes recalc_speed refuse the path.
    EXPECT_EQ(u.wpt_speed[2], TaggedValue::of_single(3.0f));
    EXPECT_EQ(speed_shown(u.wpt_speed[2]), QStringLiteral("3.0"));
    EXPECT_EQ(u.wpt_datetime[2].text, QStringLiteral("Jan 01 1940 08:30"));
    EXPECT_TRUE(u.wpt_datetime[1].is_empty());
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(RecalcTest, SpeedOfALongLeg) {
    // 40 km in 10 hours: both beyond 16 bits.
    Unit u = path({{0, 0, "Jan 01 1940 00:00", nullptr}, {2000, 0, "Jan 01 1940 10:00", "1"}});
    ASSERT_TRUE(recalc_speed(u, kStart, 50));
    // From node 1's own 00:00 this is 40 km in 10 hours, so 4.0. Counted from kStart only 2 hours
    // would remain and the speed would be 20, so the test also shows that the node's date wins.
    EXPECT_FLOAT_EQ(u.wpt_speed[2].f, 4.0f);
    EXPECT_TRUE(u.wpt_datetime[1].is_empty());  // node 1 never keeps a date
}

TEST_F(RecalcTest, ALegThatDoesNotMoveWaitsAtZeroSpeed) {
    // The second waypoint lies on the first: the unit waits there for an hour.
    Unit u = path({{0, 0, nullptr, nullptr},
                   {75, 0, "Jan 01 1940 08:30", "1"},
                   {75, 0, "Jan 01 1940 09:30", "1"},
                   {150, 0, "Jan 01 1940 10:00", "1"}});
    ASSERT_TRUE(recalc_speed(u, kStart, 50));
    EXPECT_FLOAT_EQ(u.wpt_speed[2].f, 3.0f);
    // No distance over a full hour is a valid speed of 0. A leg that takes no time is the one
    // refused, as the zero duration case below shows.
    EXPECT_EQ(u.wpt_speed[3], TaggedValue::of_single(0.0f));
    EXPECT_FLOAT_EQ(u.wpt_speed[4].f, 3.0f);
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(RecalcTest, DateTimeFromLengthsAndSpeeds) {
    // 2.5 km at 5.0 km/h: 30 minutes; each arrival builds on the one before it.
    Unit u = path(
        {{100, 100, nullptr, nullptr}, {225, 100, "Jun 01 1944 00:00", "5.00"}, {225, 225, nullptr, "2.50"}});
    ASSERT_TRUE(recalc_datetime(u, kStart, 50));
    EXPECT_EQ(u.wpt_datetime[2].text, QStringLiteral("Jan 01 1940 08:30"));
    // 125 pixels are 2.5 km, at 2.50 km/h one hour. It is added to the 08:30 just derived for node
    // 2, not to the 1944 date that node held before.
    EXPECT_EQ(u.wpt_datetime[3].text, QStringLiteral("Jan 01 1940 09:30"));
    EXPECT_EQ(u.wpt_speed[3].text, QStringLiteral("2.50"));
    EXPECT_TRUE(u.wpt_datetime[1].is_empty());

    // A stored single speed is read as it is; the node's own date beats the shown start.
    Unit v = path({{0, 0, "Dec 31 1945 23:00", nullptr}, {0, 125, nullptr, nullptr}});
    v.wpt_speed[2] = TaggedValue::of_single(1.25f);
    ASSERT_TRUE(recalc_datetime(v, kStart, 50));
    // 2.5 km at 1.25 km/h take 2 hours, from 23:00 into the next year. Counted from kStart the
    // result would be Jan 01 1940 10:00.
    EXPECT_EQ(v.wpt_datetime[2].text, QStringLiteral("Jan 01 1946 01:00"));  // no wrap for derived dates
}

TEST_F(RecalcTest, NoPathChangesNothingSilently) {
    for (int count : {0, 1}) {
        Unit u = path({{100, 100, "Jan 01 1940 08:00", nullptr}});
        // The node's data stay in slot 1 in both rounds; only the count tells the functions that
        // there is no leg.
        u.wpt_count = static_cast<std::int16_t>(count);
        const Unit before = u;
        EXPECT_TRUE(recalc_speed(u, kStart, 50));
        EXPECT_TRUE(recalc_datetime(u, kStart, 50));
        // Node 1 even keeps its date here, although recalc_speed clears it on a path that has a
        // leg.
        EXPECT_EQ(u, before);
    }
    EXPECT_TRUE(script.messages().isEmpty());
}

struct Refusal {
    const char* what;
    bool speed;  // recalc_speed, else recalc_datetime
    Unit unit;
    const char* shown_start;
    const char* message;
};

TEST_F(RecalcTest, RefusedPathsStayByteForByte) {
    // Some rows pair good legs with one bad one, and some vary the start: an empty text and "not a
    // date" are refused alike. In the last row 2500 pixels are 50 km, which at 0.1 km/h take 500
    // hours and run past the year 9999.
    const Refusal cases[] = {
        {"waypoint without speed (speed)", true,
         path({{0, 0, nullptr, nullptr},
               {75, 0, "Jan 01 1940 08:30", "3"},
               {150, 0, "Jan 01 1940 09:00", nullptr}}),
         "Jan 01 1940 08:00", "One or more waypoints without speed data.\nCannot recalculate."},
        {"waypoint without speed (date/time)", false,
         path({{0, 0, nullptr, nullptr}, {75, 0, "Jan 01 1940 08:30", ""}}), "Jan 01 1940 08:00",
         "One or more waypoints without speed data.\nCannot recalculate."},
        {"zero duration", true,
         path({{0, 0, nullptr, nullptr},
               {75, 0, "Jan 01 1940 08:30", "3"},
               {150, 0, "Jan 01 1940 08:30", "3"}}),
         "Jan 01 1940 08:00",
         "Waypoint no. 2 has the same date/time as the point before it.\nCannot recalculate."},
        {"leg back in time", true,
         path({{0, 0, nullptr, nullptr},
               {75, 0, "Jan 01 1940 08:30", "3"},
               {150, 0, "Jan 01 1940 08:29", "3"}}),
         "Jan 01 1940 08:00", "Waypoint no. 2 is earlier than the point before it.\nCannot recalculate."},
        {"missing date of a waypoint", true,
         path({{0, 0, nullptr, nullptr}, {75, 0, "Jan 01 1940 08:30", "3"}, {150, 0, nullptr, "3"}}),
         "Jan 01 1940 08:00", "Waypoint no. 2 has no date/time.\nCannot recalculate."},
        {"missing start (speed)", true, path({{0, 0, nullptr, nullptr}, {75, 0, "Jan 01 1940 08:30", "3"}}),
         "", "The orders have no starting date/time.\nCannot recalculate."},
        {"missing start (date/time)", false, path({{0, 0, nullptr, nullptr}, {75, 0, nullptr, "3"}}),
         "not a date", "The orders have no starting date/time.\nCannot recalculate."},
        {"zero speed", false,
         path({{0, 0, nullptr, nullptr}, {75, 0, nullptr, "3"}, {150, 0, nullptr, "0.00"}}),
         "Jan 01 1940 08:00", "Waypoint no. 2 has a speed of 0.\nCannot recalculate."},
        {"past the calendar", false, path({{0, 0, "Dec 31 9999 23:00", nullptr}, {2500, 0, nullptr, "0.1"}}),
         "Jan 01 1940 08:00",
         "The date/time of waypoint no. 1 would lie outside the calendar.\nCannot recalculate."},
    };
    for (const Refusal& c : cases) {
        // Without this the count of one record below would include the messages of earlier cases.
        script.clear_records();
        Unit u = c.unit;
        const Unit before = u;
        const QString start = QString::fromLatin1(c.shown_start);
        const bool done = c.speed ? recalc_speed(u, start, 50) : recalc_datetime(u, start, 50);
        EXPECT_FALSE(done) << c.what;
        // In the zero duration case the first leg alone would give a valid 3.0. Finding its old
        // text "3" untouched shows that no result is stored before the whole path has passed.
        EXPECT_EQ(u, before) << c.what;
        // Fatal on purpose, because the lines below read records()[0].
        ASSERT_EQ(script.records().size(), 1u) << c.what;
        EXPECT_EQ(script.records()[0].text, QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(script.records()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(script.records()[0].buttons, MsgButtons::OK);
    }
}

TEST_F(RecalcTest, SameResultsAcrossBerlinsDaylightSavingChange) {
    // Berlin's clocks went from 02:00 to 03:00 that night, so 02:30 did not exist there as local
    // time. Arithmetic through local time would shift the one-hour leg; 150 pixels, or 3 km, must
    // still give 3.0 km/h and 02:30.
    const auto run = [] {
        Unit s = path({{0, 0, "Apr 01 1940 01:30", nullptr}, {150, 0, "Apr 01 1940 02:30", "1"}});
        recalc_speed(s, kStart, 50);
        Unit d = path({{0, 0, "Apr 01 1940 01:30", nullptr}, {150, 0, nullptr, "3.00"}});
        recalc_datetime(d, kStart, 50);
        return std::pair{s.wpt_speed[2].f, d.wpt_datetime[2].text};
    };
    const char* tz = std::getenv("TZ");
    // Copied at once, since setenv may change the text that getenv points to. Afterwards `tz` is
    // only tested for null.
    const std::string saved = tz ? tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const auto in_utc = run();
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const auto in_berlin = run();
    // An unset TZ and an empty one mean different zones, so a variable that was not there is
    // removed again instead of being set to "".
    if (tz) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    EXPECT_FLOAT_EQ(in_utc.first, 3.0f);
    EXPECT_EQ(in_utc.second, QStringLiteral("Apr 01 1940 02:30"));
    // Compares the floats exactly: the zone may not change even the last bit.
    EXPECT_EQ(in_berlin, in_utc);
}

}  // namespace
}  // namespace vimra
