/*
 * Names the instance lock after the executable's current base name.
 */
#include "QtPlatform.h"

#include "Desktop.h"

namespace kavo {

QtPlatform::QtPlatform()
    : m_instanceLock(executableBaseName())
{
}

}  // namespace kavo
