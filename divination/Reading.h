#pragma once

#include "CheckedInt16.h"

namespace kavo {

// The reading in progress, one for the whole process.
inline CheckedInt16 intRollCount;         // dice thrown so far, 0..3
inline CheckedInt16 intRollTotal;         // sum of their faces, 0..18
inline CheckedInt16 intDivinationNumber;  // the reduced number, 1..9 once computed

// The face for one draw r of the shared generator.
CheckedInt16 faceForDraw(float r);

// Throws the die: one draw of the shared generator, face 1..6.
CheckedInt16 RollDie();

// Adds up the decimal digits of `total` until one digit is left, which it
// stores in intDivinationNumber and returns. A multi-digit partial sum
// replaces `total` before the next pass.
CheckedInt16 ReduceNumber(CheckedInt16 &total);

}  // namespace kavo
