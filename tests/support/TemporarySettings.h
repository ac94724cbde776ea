#pragma once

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

}  // namespace kavo::testing
