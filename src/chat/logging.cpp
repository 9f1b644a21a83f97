#include "chat/logging.h"

Q_LOGGING_CATEGORY(lcChat, "tableclient.chat", QtWarningMsg)
