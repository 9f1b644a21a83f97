#pragma once
// The one way out after a failure the client cannot go on from (a run-time
// failure in the pump or the dispatcher, a ring overflow, a failed start-up,
// a refused login): log why, give the player the lobby back, end with the
// failure status.

namespace services {

[[noreturn]] void EndOnFailure(const char* why);

}  // namespace services
