#pragma once

#include "Platform.h"

namespace kavo {

// The per-user settings store on disk (an INI file under the user's
// configuration folder, the registry on Windows), one QSettings per access
// so that a renamed executable reads its own store.
namespace SettingsFile {

std::optional<QString> read(const SettingKey &key);
bool write(const SettingKey &key, const QString &value);

}  // namespace SettingsFile
}  // namespace kavo
