/*
 * Defines the services log category; only warnings and above are enabled by default.
 */
#include "services/logging.h"

Q_LOGGING_CATEGORY(lcServices, "tableclient.services", QtWarningMsg)
