#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace kavo {

namespace {

class CentreOnFirstShow final : public QObject
{
public:
    explicit CentreOnFirstShow(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            if (QScreen *screen = window->screen()) {
                QRect frame = window->frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                window->move(frame.topLeft());
            }
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void centreWhenFirstShown(QWidget *window)
{
    new CentreOnFirstShow(window);
}

}  // namespace kavo
