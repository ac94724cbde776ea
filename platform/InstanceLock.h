#pragma once

#include "InstanceGuard.h"

#include <QStringList>

#include <memory>

namespace kavo {

// The single-instance guard, per user and session, held for as long as the
// process runs. On Windows it is a named mutex in the session's own
// namespace, which the system releases when its owner ends, however it
// ends. Elsewhere it is a lock file of the user's; only a lock held by a
// live copy of the app refuses a start, one whose owner is gone, is another
// program, or cannot be read at all is taken over.
class InstanceLock final : public InstanceGuard
{
public:
    // The claim is named after the executable.
    explicit InstanceLock(const QString &executableBaseName);
    ~InstanceLock() override;

    InstanceClaim claim() override;

    // Where a lock file may lie, best first: the user's runtime folder, the
    // folder of the settings, the shared temporary folder under a name
    // with the user's id. Empty where the claim is no file (Windows).
    static QStringList candidatePaths(const QString &executableBaseName);

private:
    InstanceClaim claimFor(const QString &executableBaseName);

    const QString m_executableBaseName;

    class Holder;  // what keeps the claim: a lock file or a mutex
    std::unique_ptr<Holder> m_holder;
    std::optional<InstanceClaim> m_claim;
};

}  // namespace kavo
