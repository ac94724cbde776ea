#include "Reduction.h"

#include <cstdlib>

namespace kavo {

int reduceToDigit(int total)
{
    int digits = std::abs(total);
    for (;;) {
        int sum = 0;
        for (int rest = digits; rest > 0; rest /= 10)
            sum += rest % 10;
        if (sum < 10)
            return sum;
        digits = sum;
    }
}

}  // namespace kavo
