#pragma once

namespace kavo {

// Rounds to the nearest whole number, ties to the even one (2.5 gives 2,
// 3.5 gives 4). Every float-to-integer conversion of a reading uses it.
double roundHalfToEven(double x);

// The face 1..6 that one draw r (0 <= r < 1) of the shared generator
// gives.
int faceForDraw(float r);

}  // namespace kavo
