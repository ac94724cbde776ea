#pragma once

#include <QString>
#include <QStringList>

namespace kavo {

// The executable's file name without its extension, as it is now: it
// names the settings store and the instance claim.
QString executableBaseName();

// The widget style the app draws with: Windows' own on Windows, where its
// users expect it; elsewhere Fusion, which draws the same on every Linux
// desktop. Decided when the app is built, so that no start looks for
// style plugins it will not use.
QString desktopStyleName();

// Whether there is a window system to open windows on, asked before Qt is:
// always on Windows; elsewhere when a display is named (DISPLAY,
// WAYLAND_DISPLAY) or a platform is chosen (QT_QPA_PLATFORM, -platform
// among the arguments). Without one Qt would abort, telling the user to
// reinstall.
bool hasWindowSystem(const QStringList &arguments);

}  // namespace kavo
