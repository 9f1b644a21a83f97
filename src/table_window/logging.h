#pragma once
// The table window's log category: QT_LOGGING_RULES="tableclient.table_window=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTableWindow)
