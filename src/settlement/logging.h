#pragma once
// The settlement's log category: QT_LOGGING_RULES="tableclient.settlement=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSettlement)
