#include "Application.h"
#include "CommandLine.h"
#include "Look.h"
#include "Product.h"
#include "QtPlatform.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>

#include <cstdio>

namespace {

// The command line is read before QApplication exists: --help and
// --version need no display, and a mistyped option ends the app before
// any window system is touched. argv itself is left as it is for Qt.
QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char *argv[])
{
    const kavo::CommandLineOutcome commandLine = kavo::readCommandLine(argumentList(argc, argv));
    if (commandLine.action != kavo::CommandLineOutcome::Action::Run) {
        std::FILE *stream = commandLine.action == kavo::CommandLineOutcome::Action::Print ? stdout : stderr;
        std::fputs(commandLine.text.toLocal8Bit().constData(), stream);
        return std::fflush(stream) == 0 ? commandLine.exitCode() : 1;
    }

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
