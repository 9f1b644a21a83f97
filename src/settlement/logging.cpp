/*
 * Defines the settlement log category, showing warnings and above by default.
 */
#include "settlement/logging.h"

Q_LOGGING_CATEGORY(lcSettlement, "tableclient.settlement", QtWarningMsg)
