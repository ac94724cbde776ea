#include "WindowPlacement.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace kavo {

namespace {

// The window manager frames a window only after it is mapped, and only then
// does Qt know the frame's size. So the window is centred once when shown,
// as well as can be told, and again as soon as its frame is known, so that
// the whole decorated window sits in the middle.
class CentreOnFirstShow final : public QObject
{
public:
    explicit CentreOnFirstShow(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        m_framePoll.setInterval(15);
        connect(&m_framePoll, &QTimer::timeout, this, &CentreOnFirstShow::centreOnceFramed);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            m_screen = QGuiApplication::screenAt(QCursor::pos());
            centre();
            m_framePoll.start();
        }
        return false;
    }

private:
    static constexpr int framePolls = 70;  // about a second

    void centreOnceFramed()
    {
        const bool framed = m_window->frameGeometry().size() != m_window->geometry().size();
        if (framed)
            centre();
        if (framed || ++m_polls >= framePolls)
            deleteLater();
    }

    void centre()
    {
        QScreen *screen = m_screen ? m_screen.data() : m_window->screen();
        if (!screen)
            return;
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }

    QWidget *m_window;
    QPointer<QScreen> m_screen;
    QTimer m_framePoll;
    int m_polls = 0;
};

}  // namespace

void centreWhenFirstShown(QWidget *window)
{
    new CentreOnFirstShow(window);
}

}  // namespace kavo
