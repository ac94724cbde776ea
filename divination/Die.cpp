#include "Die.h"

#include <cmath>

namespace kavo {

double roundHalfToEven(double x)
{
    // The rounding mode every program starts in, and this one never leaves,
    // rounds to the nearest integer and a tie to the even one.
    return std::nearbyint(x);
}

int faceForDraw(float r)
{
    // The die is deliberately uneven: 5r + 1 is rounded, not truncated, so
    // faces 1 and 6 are half as likely as the others. In double, 5r + 1 is
    // exact for every single-precision r.
    return int(roundHalfToEven(5.0 * double(r) + 1.0));
}

}  // namespace kavo
