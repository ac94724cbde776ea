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

// What a command-line user of the system expects: on Unix a manual page
// (the installed app has one in section 6), and Qt there reads X11's own
// spellings of its options too (-geometry, -display); on Windows neither.
enum class CommandLineConventions { Unix, Windows };
CommandLineConventions commandLineConventions();

// The faces the system's own fonts (of menus, message boxes and text that
// names no face) are to take, the first one installed; none keeps them as
// the desktop gives them. On Windows Qt 6.4 takes them from the system's
// settings (SystemParametersInfo, NONCLIENTMETRICS), which under Wine name
// a face that may not be installed (MS Shell Dlg, standing for a Tahoma
// Wine has not loaded); Qt then draws in the first face it knows, a serif.
// Tahoma comes with Windows and with Wine; DejaVu Sans stands in for it
// where Wine's own fonts are missing, as it does for Verdana. Elsewhere
// fontconfig always finds a face.
QStringList systemFaces();

}  // namespace kavo
