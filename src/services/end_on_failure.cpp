/*
 * Logs the reason, gives back the lobby window, then ends the program with the failed status, in
 * that order.
 */
#include "services/end_on_failure.h"

#include "platform/host.h"
#include "services/logging.h"
#include "table_window/shared_utilities.h"

namespace services {

void EndOnFailure(const char* why) {
  qCWarning(lcServices, "ending: %s", why);
  table_window::RestoreLobbyWindow();
  platform::EndProgram(platform::ExitStatus::Failed);
}

}  // namespace services
