/*
 * Defines the kavo.web logging category, reporting info and above by default.
 */
#include "WebLog.h"

Q_LOGGING_CATEGORY(lcWeb, "kavo.web", QtInfoMsg)
