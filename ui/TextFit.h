#pragma once

#include <QRect>

QT_FORWARD_DECLARE_CLASS(QAbstractButton)
QT_FORWARD_DECLARE_CLASS(QLabel)

namespace kavo {

// Texts that name the forum's host grow with the domain a build is made
// for. These keep every such text whole: as designed when it fits, else
// spread over the room the window has for it, else in a smaller font.

// Whether the label shows all its text, within its own rectangle and its
// parent's.
bool showsWholeText(const QLabel *label);
// Whether a button has the width its caption asks for.
bool showsWholeText(const QAbstractButton *button);

// Fits a label: if its text does not fit where it was put, the label takes
// `room` (a rectangle of its parent), wrapping its words, and only then
// does its font shrink.
void fitText(QLabel *label, const QRect &room);

// Fits a button's caption by shrinking its font.
void fitText(QAbstractButton *button);

}  // namespace kavo
