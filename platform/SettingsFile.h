#pragma once

#include "SettingsStore.h"

namespace kavo {

// The per-user settings store on disk: an INI file in the user's
// configuration folder (the registry on Windows), opened afresh at every
// access so that a renamed executable reads a store of its own.
//
// No access waits on the store for more than about two seconds: anything
// but a regular file at the store's path is never opened (a FIFO would
// block for good), and the store's own lock file, when a killed process
// left it behind, is cleared or the store counts as unwritable.
namespace SettingsFile {

std::optional<QString> read(const SettingKey &key);
// One store's values, saved together.
bool write(const QList<SettingValue> &values);

}  // namespace SettingsFile

// The store of a real run: the file (or registry key) of the executable
// as it is named now.
class SettingsFileStore final : public SettingsStore
{
public:
    SettingsFileStore() = default;
    QString application() const override;
    std::optional<QString> read(const SettingKey &key) override { return SettingsFile::read(key); }
    bool write(const QList<SettingValue> &values) override { return SettingsFile::write(values); }
};

}  // namespace kavo
