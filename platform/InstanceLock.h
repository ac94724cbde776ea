#pragma once

#include "Platform.h"

#include <QLockFile>

#include <memory>

namespace kavo {

// The single-instance guard: a lock file per user that this process holds
// for as long as it runs.
class InstanceLock final
{
public:
    InstanceLock() = default;
    ~InstanceLock();
    Q_DISABLE_COPY_MOVE(InstanceLock)

    // Takes the lock named after the executable; a second call answers as
    // the first did.
    InstanceClaim claim(const QString &executableBaseName);

private:
    std::unique_ptr<QLockFile> m_lock;
    std::optional<InstanceClaim> m_claim;
};

}  // namespace kavo
