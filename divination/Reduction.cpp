/*
 * Reduces a total to one digit by summing its decimal digits repeatedly; negative totals reduce by
 * magnitude, and zero gives 0.
 */
#include "Reduction.h"

#include <cstdlib>

namespace kavo {

int reduceToDigit(int total)
{
    // Widened before taking the magnitude so that INT_MIN does not overflow.
    long long digits = std::llabs(static_cast<long long>(total));
    for (;;) {
        int sum = 0;
        for (long long rest = digits; rest > 0; rest /= 10)
            sum += int(rest % 10);
        if (sum < 10)
            return sum;
        digits = sum;
    }
}

}  // namespace kavo
