/*
 * Chooses the widget style name at build time from the target system.
 */
#include "DesktopStyle.h"

namespace kavo {

QString desktopStyleName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("windowsvista");
#else
    return QStringLiteral("Fusion");
#endif
}

}  // namespace kavo
