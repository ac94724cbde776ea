#include "MenuBar.h"

#include "MenuBarStyle.h"

#include <QKeyEvent>

namespace kavo {

MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    new MenuBarStyle(this);
}

// Qt 6.4's QMenuBar, given a letter while the keyboard is in it, opens the
// drop-down of the item with that access key, but an item without one it
// only highlights, waiting for Return (its Alt+letter shortcut triggers
// such an item at once). That Return is given here, to the item the
// letter chose; it triggers the item and hands the keys back to the widget
// that had them before the menu bar.
void MenuBar::keyPressEvent(QKeyEvent *event)
{
    QMenuBar::keyPressEvent(event);
    QAction *chosen = activeAction();
    if (!hasFocus() || !chosen || chosen->menu())
        return;
    const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
    if (QKeySequence::mnemonic(chosen->text()) == typed) {
        QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QMenuBar::keyPressEvent(&choose);
    }
}

}  // namespace kavo
