#include "InstanceLock.h"

#include "LockFileClaim.h"
#include "PlatformLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace kavo {

class InstanceLock::Holder
{
public:
    LockFileClaim lockFile;
};

namespace {

// A folder of the user's that nobody else may write to.
bool isOwnFolder(const QString &folder)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The one place of the claim. The runtime folder the system keeps for the
// user (/run/user/<uid>: on tmpfs, private, emptied at the last logout) is
// found by the user's id alone, not through XDG_RUNTIME_DIR, which a copy
// started through su, sudo or cron may lack or have elsewhere. A system
// that keeps none has the claim beside the settings, under a name with
// the host's, so that a home folder several machines share never meets
// another machine's lock. Empty when neither is the user's own.
QString lockPath(const QString &executableBaseName)
{
    const QString runtime = QStringLiteral("/run/user/%1").arg(::getuid());
    if (isOwnFolder(runtime))
        return runtime + QLatin1Char('/') + executableBaseName + QLatin1String(".lock");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty() && QDir().mkpath(config) && isOwnFolder(config)) {
        return config + QLatin1Char('/') + executableBaseName + QLatin1Char('-') + QSysInfo::machineHostName()
            + QLatin1String(".lock");
    }
    return {};
}

}  // namespace

InstanceLock::InstanceLock(const QString &executableBaseName)
    : m_executableBaseName(executableBaseName)
{
}

InstanceLock::~InstanceLock() = default;

InstanceClaim InstanceLock::claimFor(const QString &executableBaseName)
{
    const QString path = lockPath(executableBaseName);
    auto holder = std::make_unique<Holder>();
    const std::optional<InstanceClaim> claim = path.isEmpty() ? std::nullopt : holder->lockFile.claim(path);
    if (!claim) {
        qCWarning(lcPlatform, "no single-instance lock can be taken (%s): running without one, so a second copy "
                              "would not be refused",
                  path.isEmpty() ? "no runtime or settings folder of the user's" : qPrintable(path));
        return InstanceClaim::Unguarded;
    }
    if (*claim == InstanceClaim::Primary)
        m_holder = std::move(holder);
    return *claim;
}

}  // namespace kavo
