#pragma once
// The settings' log category: QT_LOGGING_RULES="tableclient.settings=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)
