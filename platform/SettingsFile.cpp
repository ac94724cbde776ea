#include "SettingsFile.h"

#include "PlatformLog.h"
#include "Desktop.h"
#include "SettingsFile_p.h"

#include <QSettings>

#include <algorithm>

namespace kavo {

QString SettingsFileStore::application() const
{
    return executableBaseName();
}

namespace SettingsFile {

std::optional<QString> read(const SettingKey &key)
{
    const std::unique_ptr<QSettings> store = openStore(key.application, Access::Read);
    if (!store)
        return std::nullopt;
    // A store we may not read is not an empty one: reading it as empty would
    // have the app start afresh and overwrite what it holds.
    if (store->status() == QSettings::AccessError) {
        qCDebug(lcPlatform) << "settings store unreadable:" << store->fileName();
        return std::nullopt;
    }
    store->beginGroup(key.section);
    return store->value(key.name, QString()).toString();
}

bool write(const QList<SettingValue> &values)
{
    if (values.isEmpty())
        return true;
    const std::unique_ptr<QSettings> store = openStore(values.first().key.application, Access::Write);
    if (!store)
        return false;
    for (const SettingValue &setting : values) {
        Q_ASSERT(setting.key.application == values.first().key.application);
        store->beginGroup(setting.key.section);
        store->setValue(setting.key.name, setting.value);
        store->endGroup();
    }
    store->sync();
    switch (store->status()) {
    case QSettings::NoError:
        return true;
    case QSettings::FormatError:
        // The store was damaged before: QSettings says so for the whole
        // session, though it wrote the values with what it could read. What
        // counts is whether they are there now.
        return std::all_of(values.cbegin(), values.cend(),
                           [](const SettingValue &setting) { return read(setting.key) == setting.value; });
    case QSettings::AccessError:
        break;
    }
    qCDebug(lcPlatform) << "setting not stored:" << store->fileName();
    return false;
}

}  // namespace SettingsFile
}  // namespace kavo
