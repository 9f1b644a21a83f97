/*
 * Defines the start-up log category, shown from warnings up by default.
 */
#include "startup/logging.h"

Q_LOGGING_CATEGORY(lcStartup, "tableclient.startup", QtWarningMsg)
