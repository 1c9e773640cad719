/*
 * Converts between leg length, duration and speed, with 3.6 as the factor from m/s to km/h. For
 * 1000 m, 360 s gives 10 km/h and 10 km/h gives 6 minutes.
 */
#include "orders/time/waypoint_timing.h"

namespace vimra {

std::optional<float> speed_from_leg(std::int64_t metres, std::int64_t seconds) {
    if (seconds <= 0) return std::nullopt;
    const float per_second = static_cast<float>(static_cast<double>(metres) / static_cast<double>(seconds));
    return static_cast<float>(static_cast<double>(per_second) * 3.6);
}

std::optional<double> leg_minutes(std::int64_t metres, float speed) {
    if (speed < kMinSpeed) return std::nullopt;
    return static_cast<double>(metres) / (static_cast<double>(speed) / 3.6) / 60.0;
}

// Each limit applies only in the direction of the step: 120 lowered by 1 gives 119, not 100.
float stepped_speed(float speed, double delta) {
    const float next = static_cast<float>(static_cast<double>(speed) + delta);
    if (delta > 0 && next > kMaxSpeed) return kMaxSpeed;
    if (delta < 0 && next < kMinSpeed) return 0.0f;
    return next;
}

}  // namespace vimra
