#include "InstanceLock.h"

#include "PlatformLog.h"

#include <qt_windows.h>

#include <iterator>

namespace kavo {

class InstanceLock::Holder
{
public:
    explicit Holder(HANDLE mutex)
        : m_mutex(mutex)
    {
    }
    ~Holder()
    {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
    Q_DISABLE_COPY_MOVE(Holder)

private:
    HANDLE m_mutex;
};

namespace {

QString userName()
{
    wchar_t name[257];
    DWORD size = DWORD(std::size(name));
    return GetUserNameW(name, &size) ? QString::fromWCharArray(name) : QString();
}

// "Local\" is the namespace of the user's session; the user's name in the
// mutex's own name keeps another account started in the same session (run
// as another user) apart. Renaming the program names another mutex, as it
// names another settings store.
QString mutexName(const QString &executableBaseName)
{
    QString ownName = executableBaseName + QLatin1Char('-') + userName();
    // A backslash would name a namespace that does not exist.
    ownName.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return QLatin1String("Local\\") + ownName;
}

}  // namespace

InstanceLock::InstanceLock(const QString &executableBaseName)
    : m_executableBaseName(executableBaseName)
{
}

InstanceLock::~InstanceLock() = default;

InstanceClaim InstanceLock::claimFor(const QString &executableBaseName)
{
    const QString name = mutexName(executableBaseName);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    if (!mutex) {
        qCWarning(lcPlatform) << "no single-instance mutex" << name << "error" << GetLastError()
                              << ": running without one, so a second copy would not be refused";
        return InstanceClaim::Unguarded;
    }
    // The mutex is owned, not merely opened: a copy killed while it owned
    // the mutex leaves it abandoned, and the next start owns it at once.
    switch (WaitForSingleObject(mutex, 0)) {
    case WAIT_ABANDONED:
        qCDebug(lcPlatform) << "took over the claim of a copy that ended without giving it up";
        [[fallthrough]];
    case WAIT_OBJECT_0:
        m_holder = std::make_unique<Holder>(mutex);
        return InstanceClaim::Primary;
    case WAIT_TIMEOUT:
        CloseHandle(mutex);
        qCDebug(lcPlatform) << "another copy holds" << name;
        return InstanceClaim::Secondary;
    default:
        qCWarning(lcPlatform) << "single-instance mutex" << name << "cannot be waited for, error" << GetLastError()
                              << ": running without one";
        CloseHandle(mutex);
        return InstanceClaim::Unguarded;
    }
}

}  // namespace kavo
