#include "InstanceLock.h"

#include "LockFileClaim.h"
#include "PlatformLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kavo {

class InstanceLock::Holder
{
public:
    ~Holder()
    {
        callers.reset();
        if (listening >= 0)
            ::close(listening);
    }

    int listening = -1;  // the claim's socket
    std::unique_ptr<QSocketNotifier> callers;
    LockFileClaim lockFile;
};

namespace {

// How long a start may wait on the claim.
constexpr int claimWaitMs = 2000;

QString userId()
{
    return QString::number(::getuid());
}

#ifdef Q_OS_LINUX
// On Linux the claim is a listening socket in the abstract namespace: no
// file backs it, so nothing anyone leaves or plants in a folder can hold it
// or hang a start, no folder needs to be writable, and the kernel lets go
// of it the moment its owner ends, however it ends. Binding the name is
// the claim itself, one step. The namespace is the machine's (its network
// namespace) and shared by all users: the user's id in the name keeps
// users apart, and the id of the socket's owner, which the kernel gives
// whoever connects, unmasks a stranger who took the name first.
enum class SocketClaim { Taken, HeldByACopy, Unusable };

struct AbstractAddress
{
    sockaddr_un address {};
    socklen_t length = 0;
};

AbstractAddress abstractAddress(const QString &executableBaseName)
{
    AbstractAddress abstract;
    abstract.address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(executableBaseName + QLatin1Char('-') + userId())
                                .left(qsizetype(sizeof(abstract.address.sun_path)) - 1);
    // The leading zero byte puts the name in the abstract namespace.
    std::memcpy(abstract.address.sun_path + 1, name.constData(), size_t(name.size()));
    abstract.length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    return abstract;
}

// Who holds the name: another copy of ours, or not one we can tell. A
// copy gets from binding the name to listening on it within microseconds,
// so a refused connection is tried again for a while.
SocketClaim ownerOf(const AbstractAddress &abstract)
{
    QElapsedTimer waited;
    waited.start();
    do {
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (probe < 0)
            return SocketClaim::Unusable;
        const bool connected =
            ::connect(probe, reinterpret_cast<const sockaddr *>(&abstract.address), abstract.length) == 0;
        const int error = errno;
        ucred owner {};
        socklen_t size = sizeof(owner);
        const bool known = connected && ::getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &owner, &size) == 0;
        ::close(probe);
        if (known) {
            if (owner.uid == ::getuid())
                return SocketClaim::HeldByACopy;
            qCDebug(lcPlatform) << "the claim's name is held by user" << owner.uid << "; falling back to a lock file";
            return SocketClaim::Unusable;
        }
        if (connected || (error != ECONNREFUSED && error != EAGAIN))
            return SocketClaim::Unusable;
        QThread::msleep(10);
    } while (waited.elapsed() < claimWaitMs);
    qCDebug(lcPlatform) << "the claim's name is taken but nobody answers on it; falling back to a lock file";
    return SocketClaim::Unusable;
}

// Binds the name and listens on it; `listening` is the socket when taken.
SocketClaim claimSocket(const QString &executableBaseName, int &listening)
{
    const AbstractAddress abstract = abstractAddress(executableBaseName);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return SocketClaim::Unusable;
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&abstract.address), abstract.length) == 0) {
        if (::listen(socket, 16) != 0) {
            ::close(socket);
            return SocketClaim::Unusable;
        }
        listening = socket;
        return SocketClaim::Taken;
    }
    const int error = errno;
    ::close(socket);
    return error == EADDRINUSE ? ownerOf(abstract) : SocketClaim::Unusable;
}

// Later copies connect to learn who holds the name; each is let go at
// once, so that callers never fill the queue.
std::unique_ptr<QSocketNotifier> letCallersGo(int listening)
{
    auto callers = std::make_unique<QSocketNotifier>(listening, QSocketNotifier::Read);
    QObject::connect(callers.get(), &QSocketNotifier::activated, callers.get(), [listening] {
        for (int caller; (caller = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            ::close(caller);
    });
    return callers;
}
#endif

// A folder of the user's that nobody else may write to.
bool isOwnFolder(const QString &folder)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

InstanceLock::InstanceLock(const QString &executableBaseName)
    : m_executableBaseName(executableBaseName)
{
}

InstanceLock::~InstanceLock() = default;

QStringList InstanceLock::candidatePaths(const QString &executableBaseName)
{
    QStringList folders;
    // The user's runtime folder is there whether or not the session names
    // it; the one the system keeps comes first, so that copies started with
    // and without the variable agree.
    for (const QString &runtime : {QStringLiteral("/run/user/") + userId(), qEnvironmentVariable("XDG_RUNTIME_DIR")}) {
        if (!runtime.isEmpty() && !folders.contains(runtime) && isOwnFolder(runtime))
            folders.append(runtime);
    }
    QStringList paths;
    for (const QString &folder : folders)
        paths.append(folder + QLatin1Char('/') + executableBaseName + QLatin1String(".lock"));
    // Beside the settings, under a name with the host's: a home folder that
    // several machines share never meets another machine's lock.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty() && QDir().mkpath(config) && isOwnFolder(config)) {
        paths.append(config + QLatin1Char('/') + executableBaseName + QLatin1Char('-') + QSysInfo::machineHostName()
                     + QLatin1String(".lock"));
    }
    return paths;
}

InstanceClaim InstanceLock::claimFor(const QString &executableBaseName)
{
    m_holder = std::make_unique<Holder>();
#ifdef Q_OS_LINUX
    switch (claimSocket(executableBaseName, m_holder->listening)) {
    case SocketClaim::Taken:
        m_holder->callers = letCallersGo(m_holder->listening);
        return InstanceClaim::Primary;
    case SocketClaim::HeldByACopy:
        m_holder.reset();
        return InstanceClaim::Secondary;
    case SocketClaim::Unusable:
        break;
    }
#endif
    for (const QString &path : candidatePaths(executableBaseName)) {
        if (const std::optional<InstanceClaim> claim = m_holder->lockFile.claim(path)) {
            if (*claim == InstanceClaim::Secondary)
                m_holder.reset();
            return *claim;
        }
    }
    qCDebug(lcPlatform) << "no claim could be made, neither a socket nor a lock file in" << candidatePaths(executableBaseName)
                        << ": running unguarded";
    m_holder.reset();
    return InstanceClaim::Unguarded;
}

}  // namespace kavo
