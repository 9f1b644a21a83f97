/*
 * Defines the platform log category, showing warnings and above by default.
 */
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "tableclient.platform", QtWarningMsg)
