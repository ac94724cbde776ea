/*
 * Maps one random draw to a brand number, then that number to a brand label.
 */
#include "BrandRotation.h"

#include "divination/Die.h"

namespace kavo {

int brandNumberForDraw(float r)
{
    // r = 0.25 gives 2.5, which rounds to 2.
    return int(roundHalfToEven(double(r) * 6.0 + 1.0));
}

BrandLabel brandLabelFor(int number)
{
    switch (number) {
    case 2:
    case 4:
    case 6:
        return BrandLabel::FullBrand;
    case 1:
    case 3:
    case 5:
        return BrandLabel::CoBrand;
    default:
        return BrandLabel::AsBuilt;
    }
}

}  // namespace kavo
