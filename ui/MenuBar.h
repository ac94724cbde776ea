#pragma once

#include <QMenuBar>

namespace kavo {

// The main window's menu bar, drawn by MenuBarStyle. Once the keyboard is
// in it (after a lone Alt or F10), a letter chooses the item with that
// access key at once, as on the desktop the app comes from: File and Help
// open their drop-downs, and Donate, which has none, opens its page.
class MenuBar final : public QMenuBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar)

public:
    explicit MenuBar(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace kavo
