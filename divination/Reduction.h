#pragma once

namespace kavo {

// Adds up the decimal digits of `total`, and of each multi-digit sum in
// turn, until one digit is left: 17 gives 8, 99 gives 18 and then 9. A
// total of three throws (3..18) gives 1..9.
int reduceToDigit(int total);

}  // namespace kavo
