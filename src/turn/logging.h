#pragma once
// The turn's log category: QT_LOGGING_RULES="tableclient.turn=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTurn)
