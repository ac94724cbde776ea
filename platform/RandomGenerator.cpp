#include "RandomGenerator.h"

#include <chrono>

namespace kavo {

namespace {

std::uint64_t clockSeed()
{
    // Two starts within the same second still get different sequences.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace

void RandomGenerator::reseed()
{
    seed(clockSeed());
}

}  // namespace kavo
