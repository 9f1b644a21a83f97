#pragma once
// The item driver's log category: QT_LOGGING_RULES="tableclient.items=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcItems)
