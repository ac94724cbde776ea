#pragma once

#include <QtGlobal>

namespace kavo {

// Whether this process may run: decided once, before any window exists.
enum class InstanceClaim {
    Primary,    // no other copy runs; this one holds the claim until it ends
    Secondary,  // another copy of the app runs for this user
    Unguarded,  // no claim could be made; run without one
};

// The single-instance guard: one running copy of the app per user.
class InstanceGuard
{
public:
    virtual ~InstanceGuard() = default;

    // Makes the claim at the first call; later calls answer as the first.
    virtual InstanceClaim claim() = 0;

protected:
    InstanceGuard() = default;
    Q_DISABLE_COPY_MOVE(InstanceGuard)
};

}  // namespace kavo
