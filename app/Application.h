#pragma once

#include <QObject>
#include <QPointer>

namespace kavo {

class ClosingWindow;
class MainWindow;
class Platform;

// The run of the app, from start-up to shutdown. It owns the main window
// and the closing screen and moves from one to the other on their signals.
class Application final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Application)

public:
    enum class StartOutcome { Running, Ended };

    explicit Application(Platform &platform, QObject *parent = nullptr);
    ~Application() override;

    // The start-up sequence: refuse a second copy, seed the generator,
    // the update reminder, the main window, the brand-label rotation.
    StartOutcome start();

    // Closes every window that is still open, each once, and ends the
    // process with exit code 0. Later calls do nothing.
    void shutdown();

    bool hasEnded() const { return m_ended; }
    MainWindow *mainWindow() const;
    ClosingWindow *closingWindow() const;
    // The number 1..7 drawn for the brand labels at start-up.
    int brandNumber() const { return m_brandNumber; }

    void rotateBrandLabels();

private:
    void refuseSecondCopy();
    void showMainWindow();
    void showClosingScreen();

    Platform &m_platform;
    QPointer<MainWindow> m_mainWindow;
    QPointer<ClosingWindow> m_closingWindow;
    int m_brandNumber = 0;
    bool m_ending = false;
    bool m_ended = false;
};

}  // namespace kavo
