#include "Application.h"

#include "BrandRotation.h"
#include "platform/Platform.h"
#include "resources/Product.h"
#include "ui/ClosingWindow.h"
#include "ui/MainWindow.h"
#include "UpdateReminder.h"

namespace kavo {

Application::Application(Platform &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
{
    // Testers and tools know the start-up by this name.
}

Application::~Application()
{
    delete m_closingWindow;
    delete m_mainWindow;
}

MainWindow *Application::mainWindow() const
{
    return m_mainWindow;
}

ClosingWindow *Application::closingWindow() const
{
    return m_closingWindow;
}

Application::StartOutcome Application::start()
{
    if (m_platform.claimInstance() == InstanceClaim::Secondary) {
        refuseSecondCopy();
        return StartOutcome::Ended;
    }
    m_platform.randomize();
    if constexpr (product::hasUpdateReminder) UpdateReminder(m_platform).run();
    showMainWindow();
    rotateBrandLabels();
    return StartOutcome::Running;
}

void Application::refuseSecondCopy()
{
    // The running copy is left as it is; this one ends without a window
    // and without touching the settings.
    m_platform.messageBox(nullptr, QStringLiteral("Application is already running"), MessageButtons::Ok,
                          MessageIcon::Information, product::title());
    shutdown();
}

void Application::showMainWindow()
{
    m_mainWindow = new MainWindow(m_platform);
    connect(m_mainWindow, &MainWindow::closeRequested, this, &Application::showClosingScreen);
    connect(m_mainWindow, &MainWindow::shutdownRequested, this, &Application::shutdown);
    m_mainWindow->show();
}

void Application::rotateBrandLabels()
{
    m_brandNumber = brandNumberForDraw(m_platform.rnd());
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
    m_closingWindow = new ClosingWindow(m_platform);
    connect(m_closingWindow, &ClosingWindow::shutdownRequested, this, &Application::shutdown);
    m_closingWindow->show();
}

void Application::shutdown()
{
    if (m_ending)
        return;
    m_ending = true;
    // Each window closes once: a window already closing is not closed
    // again, and its own request to shut down finds m_ending set.
    if (m_closingWindow)
        m_closingWindow->close();
    if (m_mainWindow)
        m_mainWindow->close();
    m_ended = true;
    m_platform.endProcess();
}

}  // namespace kavo
