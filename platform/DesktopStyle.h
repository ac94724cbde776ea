#pragma once

#include <QString>

namespace kavo {

// The widget style the app draws with: Windows' own on Windows, where its
// users expect it; elsewhere Fusion, which draws the same on every Linux
// desktop. Decided when the app is built, so that no start looks for
// style plugins it will not use.
QString desktopStyleName();

}  // namespace kavo
