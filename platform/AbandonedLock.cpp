/*
 * Takes over a lock file that names no process, after reading it twice with a pause between.
 */
#include "AbandonedLock.h"

#include "PlatformLog.h"

#include <QLockFile>
#include <QThread>

namespace kavo {

namespace {

bool namesAProcess(const QLockFile &lock)
{
    qint64 pid = 0;
    return lock.getLockInfo(&pid, nullptr, nullptr) && pid > 0;
}

}  // namespace

bool takeOverUnreadableLock(QLockFile &lock)
{
    // A lock that names a pid is left to tryLock's own stale-lock handling.
    if (namesAProcess(lock))
        return false;
    QThread::msleep(100);
    if (namesAProcess(lock) || !lock.removeStaleLockFile())
        return false;
    qCDebug(lcPlatform) << "took over a lock that named no process:" << lock.fileName();
    // Zero timeout: another process winning the race makes this false at once.
    return lock.tryLock(0);
}

}  // namespace kavo
