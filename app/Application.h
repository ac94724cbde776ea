#pragma once

#include "platform/Platform.h"

#include <QObject>

#include <memory>

namespace kavo {

class ClosingWindow;
class MainWindow;
class MessageBoxes;

// The run of the app, from start-up to shutdown. It owns the main window
// and the closing screen, from their creation to its own end, and moves
// from one to the other on their signals. A window that closes is hidden
// and stays until the run's end.
class Application final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Application)

public:
    enum class StartOutcome { Running, Ended };

    Application(const Platform &platform, MessageBoxes &messages, QObject *parent = nullptr);
    ~Application() override;

    // The start-up sequence: refuse a second copy, seed the generator,
    // the update reminder, the main window, the brand-label rotation.
    // Ended when the run is over before it began (a second copy), so that
    // no event loop is started.
    StartOutcome start();

    // Closes every window that is still open, each once, and emits
    // finished(), which ends the event loop. Later calls do nothing.
    void shutdown();

    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    ClosingWindow *closingWindow() const { return m_closingWindow.get(); }
    // The number 1..7 drawn for the brand labels at start-up.
    int brandNumber() const { return m_brandNumber; }

    void rotateBrandLabels();

Q_SIGNALS:
    // The run is over: every window is closed.
    void finished();

private:
    void refuseSecondCopy();
    void remindOfUpdates();
    void createMainWindow();
    void showClosingScreen();

    Platform m_platform;
    MessageBoxes &m_messages;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<ClosingWindow> m_closingWindow;
    int m_brandNumber = 0;
    bool m_ending = false;
};

}  // namespace kavo
