#include "WindowSystemCheck.h"

#include "Terminal.h"

#include <QList>
#include <QRegularExpression>

#include <cstdlib>
#include <utility>

namespace kavo {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QString programName;
QList<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// What went wrong, from what Qt said before it gave up. A platform plugin
// that was found says why it could not start in a category of its own
// (qt.qpa.xcb: "could not connect to display :99"); one that was not
// found leaves only the plugin loader's word, with the name in quotes.
QString problem()
{
    for (const HeldMessage &message : std::as_const(held)) {
        if (message.category.startsWith("qt.qpa.") && message.category != "qt.qpa.plugin") {
            if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
                return QStringLiteral("needs a desktop session to open its window, and there is none "
                                      "(DISPLAY and WAYLAND_DISPLAY are not set).");
            }
            return QStringLiteral("cannot open its window: %1.").arg(message.text.trimmed());
        }
    }
    for (const HeldMessage &message : std::as_const(held)) {
        const QRegularExpressionMatch quoted = QRegularExpression(QStringLiteral("\"([^\"]+)\"")).match(message.text);
        if (message.category == "qt.qpa.plugin" && quoted.hasMatch()) {
            return QStringLiteral("cannot open its window: Qt has no plugin for the window system \"%1\".")
                .arg(quoted.captured(1));
        }
    }
    return QStringLiteral("cannot open its window: Qt could not start a window system.");
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        held.append({type, QByteArray(context.category), text});
        return;
    }
    writeToTerminal(TerminalStream::Error, programName + QLatin1String(": ") + problem() + QLatin1Char('\n'));
    // Nothing is open or stored yet: there is nothing to close.
    std::_Exit(1);
}

}  // namespace

WindowSystemCheck::WindowSystemCheck(const QString &name)
{
    programName = name;
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

WindowSystemCheck::~WindowSystemCheck()
{
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace kavo
