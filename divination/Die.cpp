#include "Die.h"

#include <cmath>

namespace kavo {

double roundHalfToEven(double x)
{
    const double down = std::floor(x);
    const double diff = x - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

int faceForDraw(float r)
{
    // The die is deliberately uneven: 5r + 1 is rounded, not truncated, so
    // faces 1 and 6 are half as likely as the others. In double, 5r + 1 is
    // exact for every single-precision r.
    return int(roundHalfToEven(5.0 * double(r) + 1.0));
}

}  // namespace kavo
