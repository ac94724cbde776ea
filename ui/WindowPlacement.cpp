#include "WindowPlacement.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kavo {

namespace {

// The window manager frames a window only after it is mapped, and only then
// does Qt know the frame's size. So the window is centred once when shown,
// as well as can be told, and again as soon as its frame is known, so that
// the whole decorated window sits in the middle. The frame is read from the
// platform window, which learns it from the window manager; the widget's
// own frame geometry is only refreshed when the window moves, which it may
// never do.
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
            centre(QMargins());
            m_framePoll.start();
        }
        return false;
    }

private:
    // A window manager that is slow to frame, on a busy machine, still
    // gets its window centred; one that draws no frame ends the wait.
    static constexpr int framePolls = 200;  // about three seconds

    void centreOnceFramed()
    {
        const QWindow *handle = m_window->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        const bool framed = !frame.isNull();
        if (framed)
            centre(frame);
        if (framed || ++m_polls >= framePolls)
            deleteLater();
    }

    void centre(const QMargins &frameMargins)
    {
        QScreen *screen = m_screen ? m_screen.data() : m_window->screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        QRect frame(QPoint(), m_window->size().grownBy(frameMargins));
        frame.moveCenter(available.center());
        QWindow *handle = m_window->windowHandle();
        // A window larger than the screen (a large scale factor on a small
        // screen) keeps its title bar and menus on it: its frame at the
        // top-left of what the screen offers. It is placed by its own
        // top-left, below and right of the frame: asked for the frame's
        // place of a window larger than the screen, Openbox puts the window
        // itself there, and its title bar above the screen.
        if (frame.width() > available.width() || frame.height() > available.height()) {
            if (frame.width() > available.width())
                frame.moveLeft(available.left());
            if (frame.height() > available.height())
                frame.moveTop(available.top());
            const QPoint inside = frame.topLeft() + QPoint(frameMargins.left(), frameMargins.top());
            if (handle)
                handle->setPosition(inside);
            else
                m_window->move(inside);
            return;
        }
        // QWidget::move() would place the frame by the widget's own idea of
        // its frame, which may still be none; the platform window places
        // it by the frame the window manager drew.
        if (handle && !frameMargins.isNull())
            handle->setFramePosition(frame.topLeft());
        else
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
