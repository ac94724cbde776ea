#pragma once

#include <QtGlobal>

QT_FORWARD_DECLARE_CLASS(QString)
QT_FORWARD_DECLARE_CLASS(QWidget)

namespace kavo {

// What screen readers learn about the windows, corrected where Qt's own
// account differs from what is on the screen. The app's own widgets get
// interfaces of their own: a link label is a link, a rule a separator, the
// main window and the closing screen are windows. Qt reports a control as
// showing whenever it is visible, though the windows lay panels on the same
// spot and let frames cut off what lies past their edge; so every widget
// keeps the interface it gets, amended: a control no pixel of which can be
// seen is off screen, and hit testing finds what is in front. Installed
// once, at start-up, before any window is built.
void installAccessibility();

// Whether nothing of `widget` can be seen within its window: every part of
// it is cut off by the edge of an ancestor or covered by widgets that paint
// their own background and are stacked above it or above an ancestor.
bool isOutOfView(const QWidget *widget);

// Call after raising `raised`: tells clients that keep the states of what
// they have seen which controls came into view and which went out of it.
void reportRestacked(const QWidget *raised);

// Tells screen readers `message`, which `panel` has just come to show. The
// panel takes it as its description and raises an alert. `pressed`, the
// control whose press brought it (it keeps the focus, but for a press by
// access key), takes it as its description too, until the caller clears
// it: Orca speaks a changed description only on the focused control, and
// reads it again with the control's name, while Qt 6.4 passes no alert on
// to AT-SPI.
void announce(const QString &message, QWidget *panel, QWidget *pressed);

}  // namespace kavo
