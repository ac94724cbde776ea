#pragma once

#include "Clock.h"
#include "InstanceLock.h"
#include "MessageBoxes.h"
#include "Platform.h"
#include "RandomGenerator.h"
#include "SettingsFile.h"

namespace kavo {

// The seams of a real run: Qt's message boxes, the per-user settings
// store, the instance lock, the system clock and one random generator.
class QtPlatform final
{
public:
    QtPlatform();
    Q_DISABLE_COPY_MOVE(QtPlatform)

    Platform platform() { return {m_messages, m_settings, m_instanceLock, m_clock, m_random}; }

private:
    QtMessageBoxes m_messages;
    SettingsFileStore m_settings;
    InstanceLock m_instanceLock;
    SystemClock m_clock;
    RandomGenerator m_random;
};

}  // namespace kavo
