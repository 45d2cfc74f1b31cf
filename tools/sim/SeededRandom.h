// Deterministic pseudo-random numbers: the same seed gives the same simulated controller.
#pragma once

#include <cstdint>

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        // splitmix64: small, fast and good enough for simulated readings.
        std::uint64_t value = (state_ += 0x9E3779B97F4A7C15ull);
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
        return value ^ (value >> 31);
    }
    // A whole number from 0 to bound - 1 (bound > 0).
    int Below(int bound) { return int(Next() % std::uint64_t(bound)); }
    // A whole number from low to high inclusive.
    int Between(int low, int high) { return low + Below(high - low + 1); }

private:
    std::uint64_t state_;
};
