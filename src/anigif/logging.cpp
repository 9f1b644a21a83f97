/*
 * Defines lcAniGif; messages below warnings stay off unless rules enable them.
 */
#include "anigif/logging.h"

Q_LOGGING_CATEGORY(lcAniGif, "tableclient.anigif", QtWarningMsg)
