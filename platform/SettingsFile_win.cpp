#include "SettingsFile_p.h"

#include <QCoreApplication>
#include <QSettings>

namespace kavo::SettingsFile {

// HKEY_CURRENT_USER\Software\<maker>\<program>, where Windows programs keep
// a user's settings; the maker is the application object's organisation.
std::unique_ptr<QSettings> openStore(const QString &application, Access)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(), application);
}

}  // namespace kavo::SettingsFile
