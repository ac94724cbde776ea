#pragma once

#include "platform/SettingsStore.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace kavo {

// The app's settings: section "Settings" of the per-user store of the
// executable's current base name, names and values encoded by
// SettingsCodec. A setting that was never written reads as the empty
// text, one in a store that cannot be read as nothing at all.
class Settings final
{
public:
    explicit Settings(SettingsStore &store);

    std::optional<QString> read(const QString &name) const;
    // Name and value pairs, saved together: false unless all reached the
    // disk.
    bool write(const QList<std::pair<QString, QString>> &values);

private:
    SettingsStore &m_store;
};

}  // namespace kavo
