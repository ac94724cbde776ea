#include "InstanceLock.h"

#include "AbandonedLock.h"
#include "PlatformLog.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace kavo {

class InstanceLock::Holder
{
public:
    explicit Holder(std::unique_ptr<QLockFile> lock)
        : m_lock(std::move(lock))
    {
    }

private:
    std::unique_ptr<QLockFile> m_lock;
};

namespace {

// Takes the lock at `path`: the claim, or nothing when no lock can be made
// there.
std::optional<InstanceClaim> claimAt(const QString &path, std::unique_ptr<QLockFile> &taken)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // The owner's death, not the lock's age, makes a lock stale: by default
    // QLockFile would also take a live copy's lock after 30 seconds.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) || (lock->error() == QLockFile::LockFailedError && takeOverAbandonedLock(*lock))) {
        taken = std::move(lock);
        return InstanceClaim::Primary;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qCDebug(lcPlatform) << "another copy holds" << path;
        return InstanceClaim::Secondary;
    }
    qCDebug(lcPlatform) << "no instance lock at" << path;
    return std::nullopt;
}

}  // namespace

InstanceLock::InstanceLock() = default;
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
    paths.append(QDir::tempPath() + QLatin1Char('/') + executableBaseName + QLatin1Char('-')
                 + QString::number(::getuid()) + QLatin1String(".lock"));
    return paths;
}

InstanceClaim InstanceLock::claimFor(const QString &executableBaseName)
{
    for (const QString &path : candidatePaths(executableBaseName)) {
        std::unique_ptr<QLockFile> lock;
        if (const std::optional<InstanceClaim> claim = claimAt(path, lock)) {
            if (lock)
                m_holder = std::make_unique<Holder>(std::move(lock));
            return *claim;
        }
    }
    qCDebug(lcPlatform) << "no instance lock could be made anywhere: running unguarded";
    return InstanceClaim::Unguarded;
}

}  // namespace kavo
