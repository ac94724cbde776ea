#include "SettingsStore.h"

#include "AbandonedLock.h"
#include "PlatformLog.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace kavo::SettingsFile {

namespace {

constexpr int lockWaitMs = 2000;

// Where a user's store lies, named explicitly so that the path can be
// looked at before QSettings opens it.
QString storePath(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + application
        + QLatin1String(".conf");
}

// Whether whatever is at `path` may be opened: nothing, or a regular file
// (through a link too).
bool mayOpen(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

// QSettings takes "<store>.lock" for every write and waits for it without
// end. A lock that a killed process left behind is cleared here first; a
// live writer gets two seconds to finish.
bool storeLockIsFree(const QString &path)
{
    const QString lockPath = path + QLatin1String(".lock");
    const QFileInfo info(lockPath);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!info.isFile())
        return false;  // a folder or a FIFO cannot be cleared safely
    QLockFile probe(lockPath);
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0) && !takeOverAbandonedLock(probe) && !probe.tryLock(lockWaitMs))
        return false;
    probe.unlock();
    return true;
}

}  // namespace

std::unique_ptr<QSettings> openStore(const QString &application, Access access)
{
    const QString path = storePath(application);
    if (!mayOpen(path)) {
        qCDebug(lcPlatform) << "settings store is not a file, not opened:" << path;
        return nullptr;
    }
    if (access == Access::Write && !storeLockIsFree(path)) {
        qCDebug(lcPlatform) << "settings store is locked, not written:" << path;
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace kavo::SettingsFile
