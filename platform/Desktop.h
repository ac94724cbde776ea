#pragma once

#include <QString>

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

}  // namespace kavo
