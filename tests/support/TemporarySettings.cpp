#include "TemporarySettings.h"

#include <QSettings>

namespace kavo::testing {

TemporarySettings::TemporarySettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
}

TemporarySettings::~TemporarySettings() = default;

QString TemporarySettings::storeFile(const QString &executableBaseName) const
{
    return m_folder.filePath(executableBaseName + QLatin1String(".conf"));
}

}  // namespace kavo::testing
