#pragma once
// The dispatcher's log category: QT_LOGGING_RULES="tableclient.dispatch=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDispatch)
