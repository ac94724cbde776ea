#include "SettingsFile_p.h"

#include "AbandonedLock.h"
#include "PlatformLog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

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
    if (!probe.tryLock(0) && !takeOverUnreadableLock(probe) && !probe.tryLock(lockWaitMs))
        return false;
    probe.unlock();
    return true;
}

// QSettings saves a store through a temporary file beside it, named after
// the store with six more characters, and renames it over the store when
// it is complete. A save killed before the rename leaves that file behind;
// the next save clears it. One younger than a few seconds may be another
// copy's save under way and stays.
void clearLeftoverSaves(const QString &path)
{
    const QFileInfo store(path);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-10);
    const QFileInfoList leftovers = store.dir().entryInfoList({store.fileName() + QLatin1String(".??????")},
                                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &leftover : leftovers) {
        if (leftover.isSymLink() || leftover.ownerId() != ::getuid() || leftover.lastModified().toUTC() > before)
            continue;
        if (QFile::remove(leftover.filePath()))
            qCDebug(lcPlatform) << "cleared what a broken-off save left:" << leftover.filePath();
    }
}

}  // namespace

std::unique_ptr<QSettings> openStore(const QString &application, Access access)
{
    const QString path = storePath(application);
    if (!mayOpen(path)) {
        qCDebug(lcPlatform) << "settings store is not a file, not opened:" << path;
        return nullptr;
    }
    if (access == Access::Write) {
        if (!storeLockIsFree(path)) {
            qCDebug(lcPlatform) << "settings store is locked, not written:" << path;
            return nullptr;
        }
        clearLeftoverSaves(path);
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace kavo::SettingsFile
