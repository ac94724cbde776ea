#pragma once

#include <QRect>

namespace kavo {

// Window layouts are drawn in twips; 15 twips make one pixel at 96 dpi and
// Qt's high-DPI scaling takes it from there.
constexpr int twips(int value)
{
    return (value >= 0 ? value + 7 : value - 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Font sizes come in points at 96 dpi, in step with the geometry.
constexpr int pointsToPixels(double points)
{
    return int(points * 96.0 / 72.0 + 0.5);
}

}  // namespace kavo
