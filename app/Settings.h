#pragma once

#include <QString>

namespace kavo {

// The app's settings: section "Settings" of the per-user store of the
// executable's current base name, names and values encoded. A setting that
// was never written reads as the empty text; a write that does not reach
// the disk throws RuntimeError.
QString GetSetting(const QString &name);
void SaveSetting(const QString &name, const QString &value);

}  // namespace kavo
