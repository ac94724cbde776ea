#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <random>

namespace kavo {

// Uniform single-precision draws in [0, 1). Built from 24 random bits over
// 2^24 so that 1.0f can never come out (std::generate_canonical<float> can
// round up to exactly 1.0 in libstdc++).
class RandomGenerator final : public RandomSource
{
public:
    RandomGenerator() = default;

    // The engine takes 32 bits of seed; the clock's high bits (the seconds)
    // are folded into them rather than dropped.
    void seed(std::uint64_t value) { m_engine.seed(std::uint32_t(value ^ (value >> 32))); }

    void reseed() override;
    float nextDraw() override { return float(std::uint32_t(m_engine()) >> 8) / float(1u << 24); }

private:
    std::mt19937 m_engine;
};

}  // namespace kavo
