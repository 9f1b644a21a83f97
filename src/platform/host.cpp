/*
 * Keeps the process's one Host pointer: CurrentHost raises ObjectMissing until SetHost installs
 * one, and EndProgram aborts should the host's EndProgram return.
 */
#include "platform/host.h"

#include <cstdlib>

#include "shared/run_time_error.h"

namespace platform {

namespace {
Host* g_host = nullptr;
}

Host& CurrentHost() {
  if (!g_host) shared::Raise(shared::ErrorNumber::ObjectMissing, "no host installed");
  return *g_host;
}

void SetHost(Host* host) { g_host = host; }

void EndProgram(ExitStatus status) {
  CurrentHost().EndProgram(status);
  std::abort();  // a host's EndProgram never returns
}

}  // namespace platform
