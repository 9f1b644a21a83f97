#pragma once
// The chat's log category: QT_LOGGING_RULES="tableclient.chat=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcChat)
