#pragma once

#include <QtGlobal>

QT_FORWARD_DECLARE_CLASS(QWidget)

namespace kavo {

// The windows place their controls at fixed spots, designed left to right;
// Qt mirrors only what a layout places. Where the layout direction is
// right to left (a right-to-left language, or -reverse), these mirror the
// rest, so a window reads from the right as a whole.

// Mirrors every control of `window` that no layout places, each within its
// parent, once the window is built; texts start at the right, and titles
// that read left to right keep their punctuation at their end. Does
// nothing in a left-to-right window.
void mirrorForLayoutDirection(QWidget *window);

// Mirrors `widget` within its parent if the parent lays out right to left,
// for a control that was just placed again by its design coordinates.
void mirrorWithinParent(QWidget *widget);

}  // namespace kavo
