/*
 * Defines the items category; by default only warnings and above are logged.
 */
#include "items/logging.h"

Q_LOGGING_CATEGORY(lcItems, "tableclient.items", QtWarningMsg)
