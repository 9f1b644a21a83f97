#pragma once
// The animated picture's log category: QT_LOGGING_RULES="tableclient.anigif=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAniGif)
