#include "InstanceLock.h"

#include "AbandonedLock.h"
#include "PlatformLog.h"

#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kavo {

namespace {

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

}  // namespace

InstanceLock::~InstanceLock() = default;

QStringList InstanceLock::candidatePaths(const QString &executableBaseName)
{
    const QString name = executableBaseName + QLatin1String(".lock");
    QStringList paths;
    // Only the runtime folder the session gives is sure to be the user's
    // own; where it is missing or unusable, Qt would make one up in /tmp
    // (and warn), so the variable is read as it stands.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        paths.append(runtime + QLatin1Char('/') + name);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        paths.append(config + QLatin1Char('/') + name);
    paths.append(QDir::tempPath() + QLatin1Char('/') + executableBaseName + QLatin1Char('-') + userId()
                 + QLatin1String(".lock"));
    return paths;
}

InstanceClaim InstanceLock::claim(const QString &executableBaseName)
{
    if (m_claim)
        return *m_claim;
    for (const QString &path : candidatePaths(executableBaseName)) {
        if (const std::optional<InstanceClaim> claim = claimAt(path)) {
            m_claim = claim;
            return *m_claim;
        }
    }
    qCDebug(lcPlatform) << "no instance lock could be made anywhere: running unguarded";
    m_claim = InstanceClaim::Unguarded;
    return *m_claim;
}

std::optional<InstanceClaim> InstanceLock::claimAt(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // The owner's death, not the lock's age, makes a lock stale: by default
    // QLockFile would also take a live copy's lock after 30 seconds.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) || (lock->error() == QLockFile::LockFailedError && takeOverAbandonedLock(*lock))) {
        m_lock = std::move(lock);
        return InstanceClaim::Primary;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qCDebug(lcPlatform) << "another copy holds" << path;
        return InstanceClaim::Secondary;
    }
    qCDebug(lcPlatform) << "no instance lock at" << path;
    return std::nullopt;
}

}  // namespace kavo
