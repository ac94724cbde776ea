#pragma once

#include <QtGlobal>

QT_FORWARD_DECLARE_CLASS(QWidget)

namespace kavo {

// Centres the whole window, frame included, on the screen the pointer is
// on the first time it is shown, or puts it at the top-left of the screen
// where it is larger than the screen; later showings leave it where the
// user put it.
void centreWhenFirstShown(QWidget *window);

}  // namespace kavo
