#pragma once

#include <QtGlobal>

QT_FORWARD_DECLARE_CLASS(QString)
QT_FORWARD_DECLARE_CLASS(QWidget)

namespace kavo {

// What screen readers learn about the windows, through interfaces of the
// app's own for its own widgets: a link label is a link, a rule a
// separator, the main window and the closing screen are windows. The
// windows lay panels on the same spot and let frames cut off what lies
// past their edge; the areas that do so list only the children in view
// and the one that holds the keyboard focus, so a reader meets what the
// user sees and finds the control the keys go to. Installed once, at
// start-up, before any window is built.
void installAccessibility();

// Whether nothing of `widget` can be seen within its window: every part of
// it is cut off by the edge of an ancestor or covered by widgets that paint
// their own background and are stacked above it or above an ancestor.
bool isOutOfView(const QWidget *widget);

// Call after raising `raised`: tells clients that keep what they have
// seen that it is now listed by its parent and showing, and which of the
// controls it covers went out of view.
void reportRestacked(QWidget *raised);

// Tells screen readers `message`, which `panel` has just come to show: a
// notification in the panel, which Orca speaks as it shows, the panel's
// description, and an alert from the panel (which Qt 6.4 does not pass on
// to AT-SPI, but does to other platforms' readers). `pressed`, the
// control whose press brought it, takes it as its description too, until
// the caller clears it.
void announce(const QString &message, QWidget *panel, QWidget *pressed);

}  // namespace kavo
