// The command line, read before QApplication exists: --help and --version
// answer on standard output, or laid out for a message box, the help as
// the system's command line goes; Qt's own GUI options pass through
// untouched, and anything else is refused in one line on standard error
// with exit code 2.

#include "app/CommandLine.h"

#include <QRegularExpression>
#include <QTest>

using kavo::CommandLineOutcome;
using Action = CommandLineOutcome::Action;

// Lets the conventions enum travel through a QTest data column and come back out of QFETCH in
// helpSaysWhatTheSystemOffers, which is the only place it is a column.
Q_DECLARE_METATYPE(kavo::CommandLineConventions)

namespace {

// Only this base name may show in the answers, although read() gives it a directory; refuses()
// checks that each refusal starts with it followed by ": ".
const QString program = QStringLiteral("kavo-zizurizedu-vezidozido");

// Stands in for argv, with argv[0] first, so each data row lists only the arguments after the
// program. It uses the one-argument readCommandLine, so the conventions are whatever that form
// picks.
CommandLineOutcome read(const QStringList &arguments)
{
    return kavo::readCommandLine(QStringList{QStringLiteral("/usr/games/") + program} + arguments);
}

}  // namespace

// Each slot with a _data suffix fills a table of named rows. QTest then runs the slot of the same
// name without the suffix once per row, and that slot reads the row's columns with QFETCH.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void runsWithoutEvenAProgramName();
    void styleIsTheUsersWhenChosen_data();
    void styleIsTheUsersWhenChosen();
    void answers_data();
    void answers();
    void helpSaysWhatTheSystemOffers_data();
    void helpSaysWhatTheSystemOffers();
    void messageBoxTextIsLaidOut_data();
    void messageBoxTextIsLaidOut();
    void refuses_data();
    void refuses();
};

// Every row here must be read as Run, so each one is a spelling of Qt's own options that has to
// pass through untouched.
void CommandLineTest::runs_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("-platform offscreen") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("-style=Fusion") << QStringList{QStringLiteral("-style=Fusion")};
    QTest::newRow("--style Fusion, two dashes") << QStringList{QStringLiteral("--style"), QStringLiteral("Fusion")};
    QTest::newRow("-reverse") << QStringList{QStringLiteral("-reverse")};
    QTest::newRow("--nograb and -nograb") << QStringList{QStringLiteral("--nograb"), QStringLiteral("-nograb")};
    // -qwindowtitle takes the next argument as its value, so this "--help" is a window title and
    // must not be answered.
    QTest::newRow("a value that looks like an option")
        << QStringList{QStringLiteral("-qwindowtitle"), QStringLiteral("--help")};
    // Options that take a value sit next to ones that take none (-reverse, -widgetcount, -dograb,
    // -sync). A wrong count of values would make the reader take an option name as a value, or a
    // value as a stray argument.
    QTest::newRow("every Qt GUI option at once") << QStringList{
        QStringLiteral("-platform"),           QStringLiteral("xcb"),
        QStringLiteral("-display"),            QStringLiteral(":0"),
        QStringLiteral("-style"),              QStringLiteral("Fusion"),
        QStringLiteral("-stylesheet"),         QStringLiteral("look.qss"),
        QStringLiteral("-geometry"),           QStringLiteral("640x480+10+10"),
        QStringLiteral("-reverse"),            QStringLiteral("-qwindowgeometry=640x480"),
        QStringLiteral("-qwindowtitle"),       QStringLiteral("A title with spaces"),
        QStringLiteral("-qwindowicon"),        QStringLiteral("icon.png"),
        QStringLiteral("-session"),            QStringLiteral("1234"),
        QStringLiteral("-name"),               QStringLiteral("kavo"),
        QStringLiteral("-title"),              QStringLiteral("Kavo"),
        QStringLiteral("-widgetcount"),        QStringLiteral("-platformpluginpath"),
        QStringLiteral("/opt/plugins"),        QStringLiteral("-platformtheme"),
        QStringLiteral("gtk3"),                QStringLiteral("-plugin"),
        QStringLiteral("evdevmouse"),          QStringLiteral("-dograb"),
        QStringLiteral("-sync"),
    };
    // The Windows and QML debugger options must also be let through by the one-argument call,
    // whether they come with "=" or with a separate value.
    QTest::newRow("Qt's Windows options and its QML debugger")
        << QStringList{QStringLiteral("-qmljsdebugger=port:3768"), QStringLiteral("-fontengine"),
                       QStringLiteral("freetype"), QStringLiteral("-dialogs=none")};
}

// A Run outcome carries no text to print and has exit code 0.
void CommandLineTest::runs()
{
    QFETCH(QStringList, arguments);

    const CommandLineOutcome outcome = read(arguments);
    QCOMPARE(outcome.action, Action::Run);
    QVERIFY(outcome.text.isEmpty());
    QCOMPARE(outcome.exitCode(), 0);
}

// execve() may hand over no arguments at all, not even argv[0].
void CommandLineTest::runsWithoutEvenAProgramName()
{
    // An empty list has no argv[0] to skip, and it must still give Run rather than a refusal.
    QCOMPARE(kavo::readCommandLine(QStringList()).action, Action::Run);
}

// styleChosen tells whether the user named a style with one dash, with two dashes or with "=". It
// stays false when "-style" is only the value of another option.
void CommandLineTest::styleIsTheUsersWhenChosen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("chosen");

    QTest::newRow("no arguments: the app's own style") << QStringList() << false;
    QTest::newRow("-style Windows") << QStringList{QStringLiteral("-style"), QStringLiteral("Windows")} << true;
    QTest::newRow("-style=Fusion") << QStringList{QStringLiteral("-style=Fusion")} << true;
    QTest::newRow("--style Windows, two dashes") << QStringList{QStringLiteral("--style"), QStringLiteral("Windows")}
                                                 << true;
    QTest::newRow("-style as another option's value")
        << QStringList{QStringLiteral("-qwindowtitle"), QStringLiteral("-style")} << false;
}

void CommandLineTest::styleIsTheUsersWhenChosen()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, chosen);

    const CommandLineOutcome outcome = read(arguments);
    QCOMPARE(outcome.action, Action::Run);
    QCOMPARE(outcome.styleChosen, chosen);
}

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pattern");

    // The whole help: a usage line, both options, and Qt's options named.
    const QString help = QStringLiteral("^Usage: %1 .*\\n(.*\\n)*"
                                        "  -h, --help .*\\n"
                                        "  -v, --version .*\\n(.*\\n)*"
                                        ".*-style.*\\n(.*\\n)*$")
                             .arg(program);
    // Exactly one line: the program's name and a three-part version.
    const QString version = QStringLiteral("^%1 \\d+\\.\\d+\\.\\d+\\n$").arg(program);

    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << version;
    QTest::newRow("--help after Qt options")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                       QStringLiteral("--help")}
        << help;
    // --version comes first here, yet the help is given, so --help takes precedence whatever the
    // order.
    QTest::newRow("--help wins over --version")
        << QStringList{QStringLiteral("--version"), QStringLiteral("--help")} << help;
}

// Print has exit code 0 like Run. If the pattern fails, the whole text is shown in the failure
// message.
void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, pattern);

    const CommandLineOutcome outcome = read(arguments);
    QCOMPARE(outcome.action, Action::Print);
    QCOMPARE(outcome.exitCode(), 0);
    const QRegularExpression expected(pattern);
    QVERIFY2(expected.match(outcome.text).hasMatch(), qPrintable(outcome.text));
}

// Each row gives phrases the help must contain and phrases it must not contain under one set of
// conventions.
void CommandLineTest::helpSaysWhatTheSystemOffers_data()
{
    QTest::addColumn<kavo::CommandLineConventions>("conventions");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");

    // On Unix the help points to a manual page in section 6 and shows X11's geometry format.
    QTest::newRow("Unix: the manual page, X11's -geometry")
        << kavo::CommandLineConventions::Unix
        << QStringList{QStringLiteral("See the manual page %1(6)").arg(program), QStringLiteral("-geometry WxH+X+Y")}
        << QStringList();
    // Under Windows conventions no mention of a manual page, of its section or of the X11 options
    // may appear anywhere in the help.
    QTest::newRow("Windows: no manual page, no option that only X11 reads")
        << kavo::CommandLineConventions::Windows << QStringList{QStringLiteral("-style NAME")}
        << QStringList{QStringLiteral("manual"), QStringLiteral("(6)"), QStringLiteral("-geometry"),
                       QStringLiteral("-platform")};
}

void CommandLineTest::helpSaysWhatTheSystemOffers()
{
    QFETCH(kavo::CommandLineConventions, conventions);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);

    // The two-argument form is given a bare program name with no directory, and the conventions
    // come from the row.
    const CommandLineOutcome outcome =
        kavo::readCommandLine({program, QStringLiteral("--help")}, conventions);
    QCOMPARE(outcome.action, Action::Print);
    // The plain text and the rich text must agree on what is said and what is left out.
    for (const QString &text : {outcome.text, outcome.richText}) {
        for (const QString &words : said)
            QVERIFY2(text.contains(words), qPrintable(text));
        for (const QString &words : unsaid)
            QVERIFY2(!text.contains(words), qPrintable(text));
    }
    // A terminal's line is at most 80 characters wide.
    for (const QString &line : outcome.text.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

// In a message box the text is rich text: the box wraps each paragraph,
// so it holds no line breaks of the terminal's, and the options stand in a
// table, whose columns line up in a proportional typeface as spaces do not.
// Whatever an argument holds shows as typed.
void CommandLineTest::messageBoxTextIsLaidOut_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("laidOut");

    // The white-space rule keeps an option's spelling from wrapping inside its cell, and the
    // padding keeps it apart from its description.
    const QString optionCell = QStringLiteral("<td style=\"white-space: pre; padding-right: 12px\">");
    // "<br>" after the usage line, and a paragraph that runs on to the end, show that the help's
    // terminal line breaks are joined in the rich text.
    QTest::newRow("--help: a table of the options, paragraphs joined")
        << QStringList{QStringLiteral("--help")}
        << QStringList{QStringLiteral("<p>Usage: %1 [OPTION]...<br>A numerology").arg(program),
                       QStringLiteral("<table><tr>") + optionCell + QStringLiteral("-h, --help</td><td>show this help"),
                       QStringLiteral("</tr><tr>") + optionCell
                           + QStringLiteral("-v, --version</td><td>show the version and exit</td></tr></table>"),
                       QStringLiteral("are passed on to Qt.</p>")};
    QTest::newRow("--version: one paragraph") << QStringList{QStringLiteral("--version")}
                                              << QStringList{QStringLiteral("<p>%1 1.").arg(program)};
    // The argument's "<", ">" and "&" come out as entities, and "&amp;" becomes "&amp;amp;", so
    // raw text is escaped exactly once and no markup from the user is read as markup.
    QTest::newRow("a refused argument that looks like markup, escaped")
        << QStringList{QStringLiteral("<b>bold</b>&amp;")}
        << QStringList{QStringLiteral("<p>%1: Unexpected argument '&lt;b&gt;bold&lt;/b&gt;&amp;amp;'.").arg(program)};
}

void CommandLineTest::messageBoxTextIsLaidOut()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, laidOut);

    const CommandLineOutcome outcome = read(arguments);
    // This holds for every row, whether the outcome is help, version or refusal.
    QVERIFY2(!outcome.richText.contains(QLatin1Char('\n')), qPrintable(outcome.richText));
    for (const QString &part : laidOut)
        QVERIFY2(outcome.richText.contains(part), qPrintable(outcome.richText));
}

// The named column holds the quoted piece that the refusal must contain.
void CommandLineTest::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");  // what the one line must quote

    // With one dash or two, an unknown option is quoted without its dashes.
    QTest::newRow("unknown --frobnicate") << QStringList{QStringLiteral("--frobnicate")} << QStringLiteral("'frobnicate'");
    QTest::newRow("unknown -frobnicate, one dash") << QStringList{QStringLiteral("-frobnicate")}
                                                   << QStringLiteral("'frobnicate'");
    QTest::newRow("unknown short -x") << QStringList{QStringLiteral("-x")} << QStringLiteral("'x'");
    QTest::newRow("stray argument") << QStringList{QStringLiteral("reading.txt")} << QStringLiteral("'reading.txt'");
    QTest::newRow("stray argument after a Qt option's value")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("extra")}
        << QStringLiteral("'extra'");
    // Everything after "--" counts as a stray argument, even a real Qt option, and it is quoted
    // whole with its dash.
    QTest::newRow("stray argument after --") << QStringList{QStringLiteral("--"), QStringLiteral("-reverse")}
                                             << QStringLiteral("'-reverse'");
    // A Qt option that lacks its value is quoted with its dash, unlike an unknown option.
    QTest::newRow("Qt option without its value") << QStringList{QStringLiteral("-platform")}
                                                 << QStringLiteral("'-platform'");
    // A flag given "=value" is refused, and only the flag's name before the "=" is quoted.
    QTest::newRow("Qt flag given a value") << QStringList{QStringLiteral("-reverse=yes")} << QStringLiteral("'-reverse'");
    // An unknown option is refused even beside --help, so a refusal takes precedence over the
    // help.
    QTest::newRow("unknown option beside --help")
        << QStringList{QStringLiteral("--help"), QStringLiteral("--frobnicate")} << QStringLiteral("'frobnicate'");
    // The line break becomes a space and the escape character becomes "?", so the refusal stays on
    // one line and sends no control codes to the terminal.
    QTest::newRow("line break and escape in a stray argument stay on one line")
        << QStringList{QStringLiteral("two\nlines\x1b[2J")} << QStringLiteral("'two lines?[2J'");
}

// A refusal has exit code 2, starts with the program's base name and ": ", and has exactly one
// newline, which is its last character.
void CommandLineTest::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    const CommandLineOutcome outcome = read(arguments);
    QCOMPARE(outcome.action, Action::Refuse);
    QCOMPARE(outcome.exitCode(), 2);
    QVERIFY2(outcome.text.startsWith(program + QStringLiteral(": ")), qPrintable(outcome.text));
    QVERIFY2(outcome.text.contains(named), qPrintable(outcome.text));
    QVERIFY2(outcome.text.endsWith(QLatin1Char('\n')), qPrintable(outcome.text));
    QCOMPARE(outcome.text.count(QLatin1Char('\n')), 1);
}

// No QApplication instance is created, which matches reading the command line before one exists.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
