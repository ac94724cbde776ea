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

    // Creating the start-up window is the one entry; its load runs inside
    // the event loop so that ending the process ends the loop.
    auto *startup = new kavo::frmStartup;
    QMetaObject::invokeMethod(startup, &kavo::frmStartup::Form_Load, Qt::QueuedConnection);
    const int exitCode = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}
