#include "Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace kavo {

QString executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString desktopStyleName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("windowsvista");
#else
    return QStringLiteral("Fusion");
#endif
}

bool hasWindowSystem(const QStringList &arguments)
{
#ifdef Q_OS_WIN
    Q_UNUSED(arguments)
    return true;
#else
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
        return argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform="));
    });
#endif
}

}  // namespace kavo
