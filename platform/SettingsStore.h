#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kavo {

// A setting's address in the per-user store.
struct SettingKey
{
    QString application;  // the executable's base name at the time of access
    QString section;
    QString name;
};

struct SettingValue
{
    SettingKey key;
    QString value;
};

// The per-user store of settings.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // Whose settings: the executable's base name when asked, so that a
    // renamed executable starts a store of its own.
    virtual QString application() const = 0;
    // A missing entry reads as the empty text; nothing at all when the store
    // cannot be read.
    virtual std::optional<QString> read(const SettingKey &key) = 0;
    // Writes the values of one application's store together, in one save
    // to the disk; answers whether all of them reached it.
    virtual bool write(const QList<SettingValue> &values) = 0;

protected:
    SettingsStore() = default;
    Q_DISABLE_COPY_MOVE(SettingsStore)
};

}  // namespace kavo
