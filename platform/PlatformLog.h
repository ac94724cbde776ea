#pragma once

#include <QLoggingCategory>

// What the platform layer swallows (a lock it could not take, a store it
// could not read), silent unless QT_LOGGING_RULES="kavo.platform.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
