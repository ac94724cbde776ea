#include "CarryOn.h"
#include "Look.h"
#include "frmStartup.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Only the shutdown procedure ends the app, never the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(kavo::applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(KAVO_APP_ID));

    // Creating the start-up window is the one entry. A refused second copy
    // has ended before the event loop would start.
    auto *startup = new kavo::frmStartup;
    startup->Form_Load();
    const int exitCode = kavo::processEnded() ? 0 : QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}
