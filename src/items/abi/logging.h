#pragma once
// The plug-in interface's log category: QT_LOGGING_RULES="tableclient.items.abi=true".
// Plug-in failures are logged as warnings, so they show without the rule.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcItemAbi)
