#pragma once
// A timer as the windows use it: an interval in milliseconds, an enabled flag, and a handler
// that runs each time the interval elapses while enabled. Enabling it (or changing the interval
// while enabled) starts the interval afresh; an interval of 0 never ticks.
//
// In the program a QTimer drives it. Tests switch the real timers off process-wide and call
// tick() by hand, so timed behaviour runs step by step and never depends on the clock.

#include <QObject>
#include <QTimer>
#include <functional>

namespace vimra {

class ManualTimer : public QObject {
    Q_OBJECT
public:
    explicit ManualTimer(QObject* parent = nullptr);

    void set_handler(std::function<void()> handler) { handler_ = std::move(handler); }
    void set_interval(int ms);
    int interval() const { return interval_; }
    void set_enabled(bool on);
    bool enabled() const { return enabled_; }
    // Enabled with a non-zero interval.
    bool running() const { return enabled_ && interval_ > 0; }

    // One elapsed interval: runs the handler when running() and returns whether it ran.
    bool tick();

    // Off: no QTimer starts and elapsed real intervals are ignored; only tick() runs handlers.
    static void set_real_timers(bool on);
    static bool real_timers();

private:
    void restart();

    QTimer timer_;
    std::function<void()> handler_;
    int interval_ = 0;
    bool enabled_ = false;
};

}  // namespace vimra
