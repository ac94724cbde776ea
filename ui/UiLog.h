#pragma once

#include <QLoggingCategory>

// What the windows swallow (a picture that would not load); silent unless
// QT_LOGGING_RULES="kavo.ui.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcUi)
