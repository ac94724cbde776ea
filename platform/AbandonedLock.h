#pragma once

#include <QtGlobal>

QT_FORWARD_DECLARE_CLASS(QLockFile)

namespace kavo {

// The settings store's own lock (QSettings takes "<store>.lock" for every
// write) as a killed process leaves it. With stale locks switched off,
// QLockFile::tryLock() takes over by itself a lock that names a process
// that has ended or one that runs another program; it refuses, for ever,
// one it cannot read: an empty or garbled file, or one naming pid 0 or
// below, which is what a process killed between creating the file and
// writing its pid leaves. This takes such a lock: it is read again after
// a pause, as a live writer fills it within microseconds, and removed only
// while no process holds the system lock on it.
// True when `lock` is now held by this process.
bool takeOverUnreadableLock(QLockFile &lock);

}  // namespace kavo
