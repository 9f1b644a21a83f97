/*
 * Defines the turn's log category; messages below warning are off until enabled.
 */
#include "turn/logging.h"

Q_LOGGING_CATEGORY(lcTurn, "tableclient.turn", QtWarningMsg)
