/*
 * Info messages and above are on by default; debug needs a logging rule.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "kavo.platform", QtInfoMsg)
