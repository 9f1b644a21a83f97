/*
 * Defines the lcItemAbi category; warnings and above are on by default.
 */
#include "items/abi/logging.h"

Q_LOGGING_CATEGORY(lcItemAbi, "tableclient.items.abi", QtWarningMsg)
