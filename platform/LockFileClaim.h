#pragma once

#include "InstanceGuard.h"

#include <QString>

#include <optional>

namespace kavo {

// A claim held as a lock (flock) on a file of the user's: the kernel lets
// go of it when its holder ends, however it ends, so what the file holds
// and whether it is there say nothing about a running copy, and no file
// left behind can refuse a start. A frozen holder still holds it, and
// every later copy is refused at once. Only a regular file of the user's
// is ever locked; anything else at the path (a FIFO, a device, a link, a
// folder, another user's file, one the user may not open) is moved aside
// first, and never waited on.
class LockFileClaim final
{
public:
    LockFileClaim() = default;
    ~LockFileClaim();
    Q_DISABLE_COPY_MOVE(LockFileClaim)

    // Primary when this object now holds the lock at `path`, Secondary when
    // a live process holds it, nothing when no lock can be had there.
    std::optional<InstanceClaim> claim(const QString &path);

private:
    int m_file = -1;
};

}  // namespace kavo
