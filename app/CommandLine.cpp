#include "CommandLine.h"

#include "resources/Product.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace kavo {

namespace {

// The options QGuiApplication and QApplication take from argv, with a
// value or without, as documented for them and for the X11 and Windows
// platforms.
constexpr const char *qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "style", "stylesheet",
    "geometry", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session", "name", "title",
    "qmljsdebugger", "fontengine", "dialogs",
};
constexpr const char *qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString helpText()
{
    const QString name = product::executableName();
    return QStringLiteral("Usage: %1 [OPTION]...\n"
                          "A numerology reading from three throws of a die.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit\n"
                          "\n"
                          "The options every Qt program takes, such as -platform NAME, -style NAME,\n"
                          "-reverse or -geometry WxH+X+Y, are passed on to Qt.\n"
                          "See the manual page %1(6) for more.\n")
        .arg(name);
}

// One line, whatever the offending argument holds: line breaks become
// spaces and other control characters question marks.
CommandLineOutcome refuse(const QString &problem)
{
    QString line = problem.simplified();
    for (QChar &character : line) {
        if (!character.isPrint())
            character = QLatin1Char('?');
    }
    const QString name = product::executableName();
    return {CommandLineOutcome::Action::Refuse,
            QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(name, line)};
}

}  // namespace

CommandLineOutcome readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options come with one dash and a long name: -platform,
    // -reverse. Read that way, -h and -v stay short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // An empty list (a program started with no argv[0]) is read as the
    // program's name alone.
    const QStringList withName = arguments.isEmpty() ? QStringList{product::executableName()} : arguments;
    if (!parser.parse(withName))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help))
        return {CommandLineOutcome::Action::Print, helpText()};
    if (parser.isSet(version))
        return {CommandLineOutcome::Action::Print,
                product::executableName() + QLatin1Char(' ') + product::version() + QLatin1Char('\n')};
    CommandLineOutcome run;
    run.styleChosen = parser.isSet(QStringLiteral("style"));
    return run;
}

}  // namespace kavo
