#pragma once
// The services' log category: QT_LOGGING_RULES="tableclient.services=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcServices)
