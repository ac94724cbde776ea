#include "LockFileClaim.h"

#include "PlatformLog.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavo {

namespace {

bool isOwnRegularFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::getuid();
}

// Renames what lies at `path` out of the way, to a name made of its inode
// number, without replacing anything. Two copies that found the same
// thing there move it once: the second is told that the name is taken and
// goes on, instead of moving aside the lock file the first has made since.
bool moveAside(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT;
    const QByteArray aside = path + ".moved-aside-" + QByteArray::number(qulonglong(info.st_ino));
    if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) == 0) {
        qCDebug(lcPlatform) << "moved aside what was no lock of ours:" << path << "->" << aside;
        return true;
    }
    if (errno == EEXIST || errno == ENOENT)
        return true;
    qCDebug(lcPlatform) << "cannot move aside what lies at" << path << ":" << std::strerror(errno);
    return false;
}

// Opens the lock file, making it where there is none: never through a
// link, never blocking (a FIFO would), and only a regular file of the
// user's; -1 when there is none to be had.
int openLockFile(const QByteArray &path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (file >= 0) {
            struct stat info {};
            if (::fstat(file, &info) == 0 && isOwnRegularFile(info))
                return file;
            ::close(file);
        } else if (errno != EACCES && errno != ELOOP && errno != EISDIR) {
            qCDebug(lcPlatform) << "no lock file at" << path << ":" << std::strerror(errno);
            return -1;
        }
        // A file of the user's that the user may not open (mode 000) holds
        // no live copy's lock either: every copy makes its lock readable.
        if (!moveAside(path))
            return -1;
    }
    qCDebug(lcPlatform) << "no lock file of ours stays at" << path;
    return -1;
}

}  // namespace

LockFileClaim::~LockFileClaim()
{
    if (m_file >= 0)
        ::close(m_file);
}

std::optional<InstanceClaim> LockFileClaim::claim(const QString &path)
{
    if (m_file >= 0)
        return InstanceClaim::Primary;
    const int file = openLockFile(QFile::encodeName(path));
    if (file < 0)
        return std::nullopt;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        // For a person looking: which process holds it.
        const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(file, 0) != 0 || ::write(file, pid.constData(), size_t(pid.size())) != pid.size())
            qCDebug(lcPlatform) << "the lock at" << path << "holds, but says nothing of its holder";
        m_file = file;
        return InstanceClaim::Primary;
    }
    const int error = errno;
    ::close(file);
    if (error == EWOULDBLOCK)
        return InstanceClaim::Secondary;
    qCDebug(lcPlatform) << "no lock can be taken at" << path << ":" << std::strerror(error);
    return std::nullopt;
}

}  // namespace kavo
