#pragma once

#include "InstanceGuard.h"

#include <QString>

#include <memory>
#include <optional>

namespace kavo {

// The single-instance guard of one user on one machine, held for as long
// as the process runs, in one place that every copy finds whatever its
// environment. On Windows it is a named mutex in the session's namespace;
// elsewhere a lock on a file in the user's runtime folder, or beside the
// settings where the system keeps no runtime folder. Either is let go by
// the system when its owner ends, however it ends.
class InstanceLock final : public InstanceGuard
{
public:
    // The claim is named after the executable.
    explicit InstanceLock(const QString &executableBaseName);
    ~InstanceLock() override;

    InstanceClaim claim() override;

private:
    InstanceClaim claimFor(const QString &executableBaseName);

    const QString m_executableBaseName;

    class Holder;  // what keeps the claim: a lock file or a mutex
    std::unique_ptr<Holder> m_holder;
    std::optional<InstanceClaim> m_claim;
};

}  // namespace kavo
