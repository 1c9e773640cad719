/*
 * Runs on_tick at each timer interval, counts the ticks and stops itself at the given number.
 */
#include "map/blink_timer.h"

namespace vimra {

BlinkTimer::BlinkTimer(std::int16_t& shared_count, int ticks) : shared_count_(shared_count), ticks_(ticks) {
    timer_.set_interval(kInterval);
    timer_.set_handler([this] { tick(); });
}

void BlinkTimer::start() {
    count_ = 0;
    timer_.set_enabled(true);  // restarts the interval when it was running
}

void BlinkTimer::stop() {
    timer_.set_enabled(false);
    count_ = 0;
    shared_count_ = 0;
}

void BlinkTimer::tick() {
    if (on_tick) on_tick();
    ++count_;
    shared_count_ = static_cast<std::int16_t>(count_);
    if (count_ < ticks_) return;
    // Stopping comes first, so on_finished may call start() without that new run being stopped
    // again.
    stop();
    if (on_finished) on_finished();
}

}  // namespace vimra
