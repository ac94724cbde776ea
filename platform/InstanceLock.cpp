/*
 * Caches the first claim, so the lock is attempted only once.
 */
#include "InstanceLock.h"

namespace kavo {

InstanceClaim InstanceLock::claim()
{
    if (!m_claim)
        m_claim = claimFor(m_executableBaseName);
    return *m_claim;
}

}  // namespace kavo
