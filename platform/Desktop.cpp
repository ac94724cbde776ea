/*
 * Makes choices that depend on the target system, each decided at build time by Q_OS_WIN.
 */
#include "Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kavo {

QString executableBaseName()
{
    // Only the last suffix is dropped, so "kavo.app.exe" gives "kavo.app".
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

CommandLineConventions commandLineConventions()
{
#ifdef Q_OS_WIN
    return CommandLineConventions::Windows;
#else
    return CommandLineConventions::Unix;
#endif
}

QStringList systemFaces()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
#else
    // An empty list keeps the fonts exactly as the desktop gives them.
    return {};
#endif
}

}  // namespace kavo
