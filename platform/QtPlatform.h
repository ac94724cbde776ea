#pragma once

#include "Clock.h"
#include "InstanceLock.h"
#include "Platform.h"
#include "RandomGenerator.h"
#include "SettingsFile.h"

namespace kavo {

// The seams of a real run: the per-user settings store, the instance
// lock, the system clock and one random generator.
class QtPlatform final
{
public:
    QtPlatform();
    Q_DISABLE_COPY_MOVE(QtPlatform)

    Platform platform() { return {m_settings, m_instanceLock, m_clock, m_random}; }

private:
    SettingsFileStore m_settings;
    InstanceLock m_instanceLock;
    SystemClock m_clock;
    RandomGenerator m_random;
};

}  // namespace kavo
