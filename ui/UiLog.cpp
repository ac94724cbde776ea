/*
 * Defines the kavo.ui logging category, reporting info and above by default.
 */
#include "UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "kavo.ui", QtInfoMsg)
