#pragma once

#include "CheckedInt16.h"

#include <cmath>

namespace kavo {

// Every float-to-integer conversion of the app rounds to nearest with ties
// to even (3.5 gives 4, 2.5 gives 2); the die and the label rotation rely
// on it. Computed in double so that single-precision inputs stay exact.
inline double roundHalfToEven(double x)
{
    const double down = std::floor(x);
    const double diff = x - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

inline CheckedInt16 toInt16(double x)
{
    const double rounded = roundHalfToEven(x);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw RuntimeError("overflow converting to 16-bit integer");
    return CheckedInt16(int(rounded));
}

}  // namespace kavo
