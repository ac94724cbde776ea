#include "SettingsFile_p.h"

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
// (through a link too). QFile's open of a FIFO for reading, as QSettings
// (Qt 6.4) makes it, waits for a writer for good.
bool mayOpen(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

// QSettings (Qt 6.4) saves a store under a QLockFile named "<store>.lock"
// and waits for it without end. QLockFile takes over by itself a lock
// whose holder has ended, but one that names no process, as a process
// killed between making the file and writing its pid leaves it, counts as
// stale only when it is 30 seconds old. Qt does not document the name; a
// test (tst_start_hazards) shows QSettings waiting on it. So the lock is
// taken and let go here first, with a shorter wait and a lock that is
// stale once it is a tenth of a second old: QLockFile removes a stale
// lock only when it can lock the file itself, which a live holder
// prevents. Anything but a file there is never opened (QLockFile would
// read a FIFO, and wait for good).
bool storeLockIsFree(const QString &path)
{
    const QString lockPath = path + QLatin1String(".lock");
    const QFileInfo info(lockPath);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!info.isFile())
        return false;
    QLockFile probe(lockPath);
    probe.setStaleLockTime(100);
    if (!probe.tryLock(lockWaitMs))
        return false;
    probe.unlock();
    return true;
}

// QSettings (Qt 6.4) saves a store through QSaveFile, whose temporary file
// lies beside it, named after it with a dot and six more characters, and
// is renamed over the store when it is complete. A save killed before the
// rename leaves that file behind; every start clears it, whether or not it
// saves. One younger than a few seconds may be another copy's save under
// way and stays. Qt does not document the name; a test
// (tests/desktop/start_test.sh) kills a real save at its rename and finds
// the file cleared at the next start.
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
    clearLeftoverSaves(path);
    if (access == Access::Write && !storeLockIsFree(path)) {
        qCDebug(lcPlatform) << "settings store is locked, not written:" << path;
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace kavo::SettingsFile
