#include "Application.h"

#include "BrandRotation.h"
#include "resources/Product.h"
#include "ui/ClosingWindow.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PageOpener.h"
#include "UpdateReminder.h"

namespace kavo {

Application::Application(const Platform &platform, MessageBoxes &messages, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_messages(messages)
{
}

// The closing screen goes first: it opened last.
Application::~Application()
{
    m_closingWindow.reset();
    m_mainWindow.reset();
}

Application::StartOutcome Application::start()
{
    if (m_platform.instance.claim() == InstanceClaim::Secondary) {
        refuseSecondCopy();
        return StartOutcome::Ended;
    }
    m_platform.random.reseed();
    if constexpr (product::hasUpdateReminder)
        remindOfUpdates();
    createMainWindow();
    m_mainWindow->show();
    rotateBrandLabels();
    return StartOutcome::Running;
}

void Application::refuseSecondCopy()
{
    // The running copy is left as it is; this one ends without a window
    // and without touching the settings.
    m_messages.show(nullptr, tr("Application is already running"), MessageButtons::Ok, MessageIcon::Information,
                    product::title());
    shutdown();
}

// Before the main window exists: the question stands alone in the middle
// of the screen, and Yes has the download page open first.
void Application::remindOfUpdates()
{
    UpdateReminder reminder(m_platform.settings, m_platform.clock);
    const std::optional<QString> question = reminder.dueQuestion();
    if (!question)
        return;
    const MessageAnswer answer =
        m_messages.show(nullptr, *question, MessageButtons::YesNo, MessageIcon::Information, product::title());
    if (reminder.answer(answer == MessageAnswer::Yes) == UpdateReminder::Outcome::OpenDownloadPage)
        PageOpener::open(Page::Download);
}

void Application::createMainWindow()
{
    m_mainWindow = std::make_unique<MainWindow>(m_platform.random);
    connect(m_mainWindow.get(), &MainWindow::closeRequested, this, &Application::showClosingScreen);
    connect(m_mainWindow.get(), &MainWindow::shutdownRequested, this, &Application::shutdown);
}

void Application::rotateBrandLabels()
{
    m_brandNumber = brandNumberForDraw(m_platform.random.nextDraw());
    if (!m_mainWindow)
        return;
    switch (brandLabelFor(m_brandNumber)) {
    case BrandLabel::FullBrand:
        m_mainWindow->bringFullBrandToFront();
        break;
    case BrandLabel::CoBrand:
        m_mainWindow->bringCoBrandToFront();
        break;
    case BrandLabel::AsBuilt:
        break;
    }
}

void Application::showClosingScreen()
{
    if (m_ending || m_closingWindow)
        return;
    m_closingWindow = std::make_unique<ClosingWindow>(m_platform.random, m_messages);
    connect(m_closingWindow.get(), &ClosingWindow::shutdownRequested, this, &Application::shutdown);
    m_closingWindow->show();
}

void Application::shutdown()
{
    if (m_ending)
        return;
    m_ending = true;
    // Each window closes once: a window already closed (hidden) is not
    // closed again, and a window's own request to shut down, sent as it
    // closes, finds m_ending set.
    if (m_closingWindow && m_closingWindow->isVisible())
        m_closingWindow->close();
    if (m_mainWindow && m_mainWindow->isVisible())
        m_mainWindow->close();
    Q_EMIT finished();
}

}  // namespace kavo
