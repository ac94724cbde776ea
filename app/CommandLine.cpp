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

constexpr const char *ownOptions[][2] = {
    {"-h, --help", "show this help and exit"},
    {"-v, --version", "show the version and exit"},
};

// The help's parts. Paragraphs are broken into lines for a terminal; a
// message box joins them and wraps them itself.
struct Help
{
    QString usage;
    QString summary;
    QString qtOptions;
    QString moreHelp;  // empty where the system has nothing to point to
};

Help help(CommandLineConventions conventions)
{
    const QString name = product::executableName();
    Help help{QStringLiteral("Usage: %1 [OPTION]...").arg(name),
              QStringLiteral("A numerology reading from three throws of a die."), {}, {}};
    switch (conventions) {
    case CommandLineConventions::Unix:
        help.qtOptions = QStringLiteral("The options every Qt program takes, such as -platform NAME, -style NAME,\n"
                                        "-reverse or -geometry WxH+X+Y, are passed on to Qt.");
        help.moreHelp = QStringLiteral("See the manual page %1(6) for more.").arg(name);
        break;
    case CommandLineConventions::Windows:
        help.qtOptions = QStringLiteral("The options every Qt program takes, such as -style NAME or -reverse,\n"
                                        "are passed on to Qt.");
        break;
    }
    return help;
}

QString plainText(const Help &help)
{
    QString text = help.usage + QLatin1Char('\n') + help.summary + QStringLiteral("\n\nOptions:\n");
    for (const auto &[names, meaning] : ownOptions)
        text += QStringLiteral("  %1  %2\n").arg(QLatin1String(names), -13).arg(QLatin1String(meaning));
    text += QLatin1Char('\n') + help.qtOptions + QLatin1Char('\n');
    if (!help.moreHelp.isEmpty())
        text += help.moreHelp + QLatin1Char('\n');
    return text;
}

// A paragraph of plain text in a message box: escaped, its lines joined.
QString paragraph(const QString &text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

QString richText(const Help &help)
{
    QString text = QStringLiteral("<p>%1<br>%2</p><p>Options:</p><table>")
                       .arg(help.usage.toHtmlEscaped(), help.summary.toHtmlEscaped());
    for (const auto &[names, meaning] : ownOptions) {
        text += QStringLiteral("<tr><td style=\"white-space: pre; padding-right: 12px\">%1</td><td>%2</td></tr>")
                    .arg(QLatin1String(names), QLatin1String(meaning));
    }
    text += QStringLiteral("</table>") + paragraph(help.qtOptions);
    if (!help.moreHelp.isEmpty())
        text += paragraph(help.moreHelp);
    return text;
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
    const QString text = QStringLiteral("%1: %2 Try '%1 --help'.").arg(name, line);
    return {CommandLineOutcome::Action::Refuse, text + QLatin1Char('\n'), paragraph(text)};
}

}  // namespace

CommandLineOutcome readCommandLine(const QStringList &arguments, CommandLineConventions conventions)
{
    QCommandLineParser parser;
    // Qt's own options come with one dash and a long name: -platform,
    // -reverse. Read that way, -h and -v stay short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(helpOption);
    parser.addOption(versionOption);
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
    if (parser.isSet(helpOption)) {
        const Help answer = help(conventions);
        return {CommandLineOutcome::Action::Print, plainText(answer), richText(answer)};
    }
    if (parser.isSet(versionOption)) {
        const QString text = product::executableName() + QLatin1Char(' ') + product::version();
        return {CommandLineOutcome::Action::Print, text + QLatin1Char('\n'), paragraph(text)};
    }
    CommandLineOutcome run;
    run.styleChosen = parser.isSet(QStringLiteral("style"));
    return run;
}

}  // namespace kavo
