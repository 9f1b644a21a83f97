/*
 * Defines the dispatcher's log category; by default only warnings and above are written.
 */
#include "dispatch/logging.h"

Q_LOGGING_CATEGORY(lcDispatch, "tableclient.dispatch", QtWarningMsg)
