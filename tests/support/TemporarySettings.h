#pragma once

#include "platform/SettingsFile.h"

#include <QTemporaryDir>

namespace kavo::testing {

// Points the per-user settings store (XDG_CONFIG_HOME, and QSettings' own
// user path) at a fresh, empty folder for as long as it lives, so no test
// reads or writes the user's own settings.
class TemporarySettings final
{
public:
    TemporarySettings();
    ~TemporarySettings();
    Q_DISABLE_COPY_MOVE(TemporarySettings)

    QString folder() const { return m_folder.path(); }
    // The store file of an executable with this base name.
    QString storeFile(const QString &executableBaseName) const;

private:
    QTemporaryDir m_folder;
    QByteArray m_previousConfigHome;
    bool m_hadConfigHome = false;
};

// The real per-user store on disk, for an executable of the name a test
// gives it.
class DiskSettings final : public SettingsStore
{
public:
    DiskSettings() = default;

    QString application() const override { return exeName; }
    std::optional<QString> read(const SettingKey &key) override { return SettingsFile::read(key); }
    bool write(const QList<SettingValue> &values) override { return SettingsFile::write(values); }

    QString exeName = QStringLiteral("kavo-zizurizedu-vezidozido");
};

}  // namespace kavo::testing
