#pragma once
// A blink: a timer that runs a step on each tick and stops by itself after a fixed number of
// ticks. The main window has two (the find marker's tmrTimer, seven ticks, and the unit's
// tmrUnit, two ticks) that may run at the same time, so each counts its own ticks: one that
// starts while the other runs neither ends the other early nor keeps it running.
//
// The program's variable blink_count is kept as a mirror for readers: each tick writes the
// ticking blink's count there and a stop sets it to 0. Nothing reads it back to decide when to
// stop, so a blink running on simply writes its own count again at its next tick.

#include "platform/ui/manual_timer.h"

#include <cstdint>
#include <functional>

namespace vimra {

class BlinkTimer {
public:
    static constexpr int kInterval = 300;  // ms

    // `shared_count` is the program's blink_count; it must outlive the timer.
    BlinkTimer(std::int16_t& shared_count, int ticks);
    BlinkTimer(const BlinkTimer&) = delete;
    BlinkTimer& operator=(const BlinkTimer&) = delete;

    std::function<void()> on_tick;      // each tick, before it is counted
    std::function<void()> on_finished;  // after the last tick, once stopped

    // Starts counting from 0; a blink still running starts again with all its ticks.
    void start();
    // Stops without finishing: on_finished does not run.
    void stop();

    bool running() const { return timer_.running(); }
    int count() const { return count_; }
    int ticks() const { return ticks_; }
    ManualTimer& timer() { return timer_; }

private:
    void tick();

    ManualTimer timer_;
    std::int16_t& shared_count_;
    int ticks_;
    int count_ = 0;
};

}  // namespace vimra
