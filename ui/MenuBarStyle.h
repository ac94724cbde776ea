#pragma once

#include <QProxyStyle>

namespace kavo {

// The application's style, but for the one thing a keyboard user of the
// menu bar needs to see: the menu F10 or a lone Alt has selected. Fusion
// highlights a menu bar item only while its menu is open, so a selection
// made from the keyboard, with no menu open yet, would not show; here the
// item the focused menu bar has selected is drawn as if pressed, in every
// style.
class MenuBarStyle final : public QProxyStyle
{
public:
    // Owned by `menuBar`, which it draws.
    explicit MenuBarStyle(QWidget *menuBar);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};

}  // namespace kavo
