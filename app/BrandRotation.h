#pragma once

namespace kavo {

// Which of the main window's two overlapping brand labels a start brings
// to the front.
enum class BrandLabel { FullBrand, CoBrand, AsBuilt };

// The number 1..7 that one draw r (0 <= r < 1) gives: 6r + 1 rounded half
// to even, so 1 and 7 come up half as often as 2..6.
int brandNumberForDraw(float r);

// Even numbers bring the full-brand label forward, 1, 3 and 5 the co-brand
// label; 7 leaves the order in which the window was built.
BrandLabel brandLabelFor(int number);

}  // namespace kavo
