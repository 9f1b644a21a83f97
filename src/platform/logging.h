#pragma once
// The platform's log category: QT_LOGGING_RULES="tableclient.platform=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
