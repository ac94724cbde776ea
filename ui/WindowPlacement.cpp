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
        QRect frame(QPoint(), m_window->size().grownBy(frameMargins));
        frame.moveCenter(screen->availableGeometry().center());
        // QWidget::move() would place the frame by the widget's own idea of
        // its frame, which may still be none; the platform window places
        // it by the frame the window manager drew.
        if (QWindow *handle = m_window->windowHandle(); handle && !frameMargins.isNull())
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
