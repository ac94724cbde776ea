#pragma once

#include <QRect>

QT_FORWARD_DECLARE_CLASS(QAbstractButton)
QT_FORWARD_DECLARE_CLASS(QLabel)

namespace kavo {

// Texts that name the forum's host grow with the domain a build is made
// for. These keep every such text whole: as designed when it fits, else
// spread over the room the window has for it, else in a smaller font. An
// address in a text never breaks across lines.

// Whether the label shows all its text, within its own rectangle and its
// parent's.
bool showsWholeText(const QLabel *label);
// Whether a button has the width its caption asks for.
bool showsWholeText(const QAbstractButton *button);

// Fits a label: if its text does not fit where it was put, the label takes
// `room` (a rectangle of its parent), wrapping its words, and only then
// does its font shrink. Where the label wraps, `address` (a part of its
// text, if given) stays whole on one line: the line breaks before it.
void fitText(QLabel *label, const QRect &room, const QString &address = {});

// Fits a button's caption by shrinking its font.
void fitText(QAbstractButton *button);

}  // namespace kavo
