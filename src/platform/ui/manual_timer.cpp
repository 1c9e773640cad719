/*
 * Both setters funnel through restart(), which always stops the QTimer first, and its timeouts
 * share tick() with manual callers.
 */
#include "platform/ui/manual_timer.h"

namespace vimra {

namespace {

bool g_real_timers = true;

}  // namespace

ManualTimer::ManualTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A QTimer started before the switch went off still fires, so its timeouts are dropped
        // here.
        if (g_real_timers) tick();
    });
}

void ManualTimer::set_interval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    restart();
}

void ManualTimer::set_enabled(bool on) {
    enabled_ = on;
    restart();
}

bool ManualTimer::tick() {
    if (!running()) return false;
    if (handler_) handler_();
    return true;
}

void ManualTimer::restart() {
    timer_.stop();
    if (running() && g_real_timers) timer_.start(interval_);
}

void ManualTimer::set_real_timers(bool on) { g_real_timers = on; }

bool ManualTimer::real_timers() { return g_real_timers; }

}  // namespace vimra
