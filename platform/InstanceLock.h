#pragma once

#include "Platform.h"

#include <QLockFile>

#include <memory>

namespace kavo {

// The single-instance guard: a lock file of this user's that the process
// holds for as long as it runs. Only a lock held by a live copy of the app
// refuses a start; one whose owner is gone, is another program, or cannot
// be read at all is taken over.
class InstanceLock final
{
public:
    InstanceLock() = default;
    ~InstanceLock();
    Q_DISABLE_COPY_MOVE(InstanceLock)

    // Takes the lock named after the executable; a second call answers as
    // the first did.
    InstanceClaim claim(const QString &executableBaseName);

    // Where the lock may lie, best first: the user's runtime folder, the
    // folder of the settings, the shared temporary folder under a name
    // with the user's id.
    static QStringList candidatePaths(const QString &executableBaseName);

private:
    std::optional<InstanceClaim> claimAt(const QString &path);

    std::unique_ptr<QLockFile> m_lock;
    std::optional<InstanceClaim> m_claim;
};

}  // namespace kavo
