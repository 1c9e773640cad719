/*
 * Checks a timer that tests can step by hand with tick() and that Qt drives in the running
 * program. The switch between the two is shared by all timers, so the first test has to turn it
 * back on for the second.
 */
#include "platform/ui/manual_timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace vimra {
namespace {

TEST(ManualTimer, TicksOnlyWhileEnabledWithAnInterval) {
    ManualTimer::set_real_timers(false);
    ManualTimer timer;
    int ticks = 0;
    timer.set_handler([&] {
        if (++ticks == 7) timer.set_enabled(false);  // a handler may stop its own timer
    });
    timer.set_enabled(true);
    EXPECT_FALSE(timer.tick());  // no interval yet
    timer.set_interval(300);
    EXPECT_TRUE(timer.running());
    // Each call runs the handler at once, with no wait for the interval. The loop ends because the
    // handler disables the timer on its seventh run.
    while (timer.tick()) {
    }
    EXPECT_EQ(ticks, 7);
    EXPECT_FALSE(timer.enabled());

    timer.set_enabled(true);
    QTest::qWait(30);  // real timers are off: time passing runs nothing
    EXPECT_EQ(ticks, 7);
    // Only EXPECT checks come before this, so it is reached even after a failure.
    ManualTimer::set_real_timers(true);
}

TEST(ManualTimer, RealTimersDriveItInTheProgram) {
    ASSERT_TRUE(ManualTimer::real_timers());
    ManualTimer timer;
    int ticks = 0;
    timer.set_handler([&] { ++ticks; });
    timer.set_interval(5);
    timer.set_enabled(true);
    QElapsedTimer clock;
    clock.start();
    while (ticks == 0 && clock.elapsed() < 5000) QTest::qWait(10);
    EXPECT_GT(ticks, 0);
    timer.set_enabled(false);
    const int stopped_at = ticks;
    // Six intervals long, so a timer that was still running would be noticed.
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped_at);
}

}  // namespace
}  // namespace vimra
