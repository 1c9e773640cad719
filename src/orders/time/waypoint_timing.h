#pragma once
// The arithmetic of the waypoint dialog: the speed over a leg from its length and duration, the
// duration from its length and speed, and the speed buttons' limits. Lengths are whole metres,
// durations whole seconds in 64 bits; a speed is a single-precision km/h.

#include <cstdint>
#include <optional>

namespace vimra {

inline constexpr float kMaxSpeed = 100.0f;  // km/h; the speed buttons stop here
inline constexpr float kMinSpeed = 0.1f;    // a speed below it is no speed

// metres / seconds, rounded to single precision, times 3.6, rounded again (km/h). Only for a
// leg that takes time: nullopt when `seconds` is not above 0.
std::optional<float> speed_from_leg(std::int64_t metres, std::int64_t seconds);

// The minutes a leg of `metres` takes at `speed` km/h, unrounded (the dialog's newtime):
// metres / (speed / 3.6) / 60. nullopt for a speed below 0.1 km/h, which is no speed.
std::optional<double> leg_minutes(std::int64_t metres, float speed);

// A speed button's step of `delta` km/h, in single precision. Raised above 100 it stays at 100;
// lowered below 0.1 it becomes 0, no speed.
float stepped_speed(float speed, double delta);

}  // namespace vimra
