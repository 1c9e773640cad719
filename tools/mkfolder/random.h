#pragma once

#include <cstdint>

namespace vimra::mkfolder {

// Every picture the generator writes must come out byte-identical from run to run,
// so all randomness is derived from fixed seeds through these integer mixers.

constexpr std::uint64_t mix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr std::uint64_t hash2(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    return mix64(mix64(static_cast<std::uint64_t>(x) ^ seed) ^
                 (static_cast<std::uint64_t>(y) * 0xD1B54A32D192ED03ull));
}

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(mix64(seed)) {}

    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return mix64(state_);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform integer in [0, n).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

}  // namespace vimra::mkfolder
