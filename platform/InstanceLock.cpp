#include "InstanceLock.h"

namespace kavo {

InstanceClaim InstanceLock::claim(const QString &executableBaseName)
{
    if (!m_claim)
        m_claim = claimFor(executableBaseName);
    return *m_claim;
}

}  // namespace kavo
