#pragma once

#include <QPixmap>

namespace kavo {

// The picture of the die face with `pips` pips (1..6), 42 x 42 pixels with
// a 2x variant; a null pixmap for any other number.
QPixmap dieFace(int pips);

}  // namespace kavo
