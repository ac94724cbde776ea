#include "Application.h"
#include "Look.h"
#include "Product.h"
#include "QtPlatform.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    // Only the shutdown ends the app, never the last window to close.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(kavo::applicationIcon());
    QGuiApplication::setDesktopFileName(kavo::product::desktopFileName());

    kavo::QtPlatform platform;
    kavo::Application application(platform);
    // A refused second copy has ended before the event loop would start.
    if (application.start() == kavo::Application::StartOutcome::Ended)
        return 0;
    return QApplication::exec();
}
