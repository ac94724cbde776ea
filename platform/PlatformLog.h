#pragma once

#include <QLoggingCategory>

// What the platform layer swallows (a store it could not read, a file it
// moved aside), silent unless QT_LOGGING_RULES="kavo.platform.debug=true";
// and, as a warning that is always written, a start without the
// single-instance guard.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
