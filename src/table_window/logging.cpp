/*
 * Defines the table window's log category, which shows warnings and worse by default.
 */
#include "table_window/logging.h"

Q_LOGGING_CATEGORY(lcTableWindow, "tableclient.table_window", QtWarningMsg)
