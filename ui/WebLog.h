#pragma once

#include <QLoggingCategory>

// Pages that did not reach a browser; silent unless
// QT_LOGGING_RULES="kavo.web.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcWeb)
