#pragma once
// A plug-in failure shuts the plug-in down for the rest of the run.
#include <cstdint>

namespace items {

enum class PluginFailure {
  Reported,         // a member returned a status other than ITEMCLIENT_OK
  OutOfRange,       // an answer, count, interval, position or size outside its range
  NotUtf8,          // a text that is not UTF-8
  PictureTooLarge,  // GIF bytes over ITEMCLIENT_MAX_PICTURE_BYTES
  Threw,            // an exception left a member (or create, release)
};
const char* PluginFailureName(PluginFailure failure);

// Logs the failure by kind (member and the offending value or status), runs
// itemHooks.ShutdownAfterFailure, releases the object and drops its pictures,
// sets g_nItemDllState to -1 and clears g_bItemPumpOn. Once a run.
void FailPlugin(const char* member, PluginFailure failure, int64_t value);

// Back to the start of a run: object released, library unloaded, no failure
// remembered. For the tests.
void ResetItemPlugin();

}  // namespace items
