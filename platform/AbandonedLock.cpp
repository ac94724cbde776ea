#include "AbandonedLock.h"

#include "PlatformLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>

namespace kavo {

namespace {

// Whether `pid` is a running process of this program. Where the system
// cannot tell, the process counts as ours.
bool isRunningCopy(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
#ifdef Q_OS_LINUX
    // A pid the system has since given to another program.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!executable.isEmpty())
        return QFileInfo(executable).fileName().startsWith(QCoreApplication::applicationName());
#endif
    return true;
}

// Whether the lock file names a live process of this program as its owner.
// A lock from another machine (a shared home folder) cannot be checked and
// is respected.
bool namesAnOwner(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0
        || application != QCoreApplication::applicationName())
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    return isRunningCopy(pid);
}

}  // namespace

bool takeOverAbandonedLock(QLockFile &lock)
{
    if (namesAnOwner(lock))
        return false;
    QThread::msleep(100);
    if (namesAnOwner(lock))
        return false;
    if (!lock.removeStaleLockFile())
        return false;
    qCDebug(lcPlatform) << "took over a lock that named no owner of ours:" << lock.fileName();
    return lock.tryLock(0);
}

}  // namespace kavo
