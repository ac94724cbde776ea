#include "InstanceLock.h"

#include "PlatformLog.h"

#include <QDir>
#include <QStandardPaths>

namespace kavo {

InstanceLock::~InstanceLock() = default;

InstanceClaim InstanceLock::claim(const QString &executableBaseName)
{
    if (m_claim)
        return *m_claim;
    QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(directory + QLatin1Char('/') + executableBaseName
                                            + QLatin1String(".lock"));
    // A lock is stale only when its owner has died; by default QLockFile
    // would also declare a live copy's lock stale after 30 seconds.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_claim = InstanceClaim::Primary;
    } else if (lock->error() == QLockFile::LockFailedError) {
        m_claim = InstanceClaim::Secondary;
    } else {
        qCDebug(lcPlatform) << "no instance lock could be made in" << directory;
        m_claim = InstanceClaim::Unguarded;
    }
    return *m_claim;
}

}  // namespace kavo
