#include "MenuBarStyle.h"

#include <QApplication>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace kavo {

// A fresh instance of the application's style, by its name: a proxy owns
// its base, and the application's own style is not ours to own.
MenuBarStyle::MenuBarStyle(QWidget *menuBar)
    : QProxyStyle(QApplication::style()->name())
{
    setParent(menuBar);
    menuBar->setStyle(this);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem selected(*item);
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace kavo
