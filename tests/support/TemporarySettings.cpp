/*
 * Points the user's settings paths at a temporary folder for one object's life, then puts the
 * environment variable back as it was.
 */
#include "TemporarySettings.h"

#include <QFile>
#include <QSettings>

namespace kavo::testing {

TemporarySettings::TemporarySettings()
    : m_previousConfigHome(qgetenv("XDG_CONFIG_HOME"))
    , m_hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
}

TemporarySettings::~TemporarySettings()
{
    // Whether the variable existed is kept apart from its value, so one set to an empty string is
    // restored as set, and one never set is removed again.
    if (m_hadConfigHome)
        qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TemporarySettings::storeFile(const QString &executableBaseName) const
{
    return m_folder.filePath(executableBaseName + QLatin1String(".conf"));
}

}  // namespace kavo::testing
