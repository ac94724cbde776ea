#pragma once

#include <QtGlobal>

QT_FORWARD_DECLARE_CLASS(QLockFile)

namespace kavo {

// Takes a lock whose file is there but names no owner of this program: an
// empty file, a garbled one, one naming pid 0 or -1, a process that is gone
// or another program, as a process killed at the wrong moment or a stranger
// leaves it. QLockFile treats such a file as
// held until it ages, for ever when stale locks are switched off.
//
// A copy that is just creating the lock writes its pid within
// microseconds, so an unreadable lock is read again after a short pause
// before it counts as abandoned; and the file is removed only while no
// process holds the system lock on it, so a live owner always keeps it.
// True when `lock` is now held by this process.
bool takeOverAbandonedLock(QLockFile &lock);

}  // namespace kavo
