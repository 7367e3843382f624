// The engine's seedable uniform random source.
#pragma once

#include <cstdint>
#include <random>

namespace qf {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }

    // Uniform int in [min, max); returns min when the range is empty.
    int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen_);
    }
    // Uniform float in [min, max].
    float range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(gen_);
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

} // namespace qf
