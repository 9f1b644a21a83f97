#pragma once
// The start-up's log category: QT_LOGGING_RULES="tableclient.startup=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStartup)
