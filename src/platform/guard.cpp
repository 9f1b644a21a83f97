#include "platform/guard.h"

#include <exception>

#include "platform/logging.h"
#include "shared/run_time_error.h"

namespace platform {

bool RunGuarded(const char* where, const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const ProgramEnded&) {
    // The host has recorded the end; nothing more runs in this handler.
  } catch (const shared::RunTimeError& e) {
    qCWarning(lcPlatform, "run-time error %d in %s: %s", static_cast<int>(e.Number()), where, e.what());
  } catch (const std::exception& e) {
    qCWarning(lcPlatform, "exception in %s: %s", where, e.what());
  }
  return false;
}

}  // namespace platform
