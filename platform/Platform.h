#pragma once

#include "Clock.h"
#include "InstanceGuard.h"
#include "RandomSource.h"
#include "SettingsStore.h"

namespace kavo {

// What the app asks of the operating system, one seam per job, each of
// which a test can replace. Pages reach the browser through Qt's own seam,
// QDesktopServices, whose URL handlers tests install; message boxes are
// windows, and belong to the windows' layer.
struct Platform
{
    SettingsStore &settings;
    InstanceGuard &instance;
    Clock &clock;
    RandomSource &random;
};

}  // namespace kavo
