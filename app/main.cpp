#include "Application.h"
#include "CommandLine.h"
#include "StartUp.h"
#include "platform/Desktop.h"
#include "platform/QtPlatform.h"
#include "platform/Terminal.h"
#include "platform/WindowSystemCheck.h"
#include "resources/Product.h"
#include "ui/Look.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QStringList>

#include <memory>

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

// Where the help or a refusal goes: the terminal the app was started from,
// or, for a Windows user who has none, a message box.
int answerCommandLine(const kavo::CommandLineOutcome &outcome, int argc, char *argv[])
{
    const bool refused = outcome.action == kavo::CommandLineOutcome::Action::Refuse;
    switch (kavo::writeToTerminal(refused ? kavo::TerminalStream::Error : kavo::TerminalStream::Output, outcome.text)) {
    case kavo::TerminalWrite::Written:
        return outcome.exitCode();
    case kavo::TerminalWrite::Failed:
        return 1;
    case kavo::TerminalWrite::NoTerminal:
        break;
    }
    QApplication qtApplication(argc, argv);
    kavo::useSystemFace();
    kavo::QtMessageBoxes(Qt::RichText)
        .show(nullptr, outcome.richText, kavo::MessageButtons::Ok,
              refused ? kavo::MessageIcon::Critical : kavo::MessageIcon::Information, kavo::product::title());
    return outcome.exitCode();
}

}  // namespace

int main(int argc, char *argv[])
{
    const QStringList arguments = argumentList(argc, argv);
    const kavo::CommandLineOutcome commandLine = kavo::readCommandLine(arguments);
    if (commandLine.action != kavo::CommandLineOutcome::Action::Run)
        return answerCommandLine(commandLine, argc, argv);

    const auto qtApplication = [&] {
        const kavo::WindowSystemCheck check(kavo::product::executableName());
        return std::make_unique<QApplication>(argc, argv);
    }();
    const kavo::StartUp startUp(commandLine.styleChosen ? kavo::StartUp::Style::ChosenByUser
                                                        : kavo::StartUp::Style::App);

    kavo::QtPlatform platform;
    kavo::QtMessageBoxes messages;
    kavo::Application application(platform.platform(), messages);
    // The run's end ends the event loop. Not quit(), which Qt 6 treats as a
    // request that a window refusing to close may turn down: the windows
    // are closed already, and the run is over.
    QObject::connect(&application, &kavo::Application::finished, qtApplication.get(), [] { QCoreApplication::exit(0); });
    // A refused second copy has ended before the event loop would start.
    if (application.start() == kavo::Application::StartOutcome::Ended)
        return 0;
    return QApplication::exec();
}
