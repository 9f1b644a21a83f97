// Whole sequences of frames from the game server into the dispatcher, on a
// table as the client stands after its start-up.
//
//   byte 0, bits 0..2  the prelude (modulo 6): well-formed frames dispatched
//                      first, from none to a whole hand (preludes.h)
//   byte 0, bit 3      the development item plug-in lies in the program
//                      folder, so the first user information starts it
//   bytes 1..          272-byte frames, dispatched one after the other; a
//                      shorter tail is no frame and is dropped
//
// Each frame goes in as the pump hands it over (copied into
// g_abyDispatchFrame), and the pump's item steps follow it as they follow
// each of its ticks. The end of the program (the dispatcher's failure path,
// a refused login, the own quit, a failed reconnect) ends the input: a normal
// outcome. Anything else that escapes, and every sanitizer report, is a fault.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "dispatch/dispatch_message.h"
#include "fuzz_table.h"
#include "items/item_driver.h"
#include "platform/guard.h"
#include "preludes.h"
#include "services/end_on_failure.h"
#include "shared/table_state.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DISPATCH_FUZZ_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DISPATCH_FUZZ_ASAN)
// The system libraries keep some memory until the process ends; the project's
// own code is never named here.
extern "C" const char* __lsan_default_options() { return "suppressions=" TABLECLIENT_LEAK_SUPPRESSIONS; }
#endif

namespace {

using dispatchfuzz::Prelude;
using shared::MessageFrame;

constexpr uint8_t kPreludeBits = 0x07;
constexpr uint8_t kItemPluginBit = 0x08;

// One tick of the pump's work on a frame: the dispatch, then the item steps.
void Deliver(const MessageFrame& frame) {
  shared::g_abyDispatchFrame = frame;
  dispatch::DispatchMessage(shared::g_abyDispatchFrame);
  try {
    items::RunItemSteps();
  } catch (const std::exception& e) {
    services::EndOnFailure(e.what());  // as the pump ends on a failure in its tick
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  dispatchfuzz::StartQt();
  const auto prelude = static_cast<Prelude>((data[0] & kPreludeBits) % dispatchfuzz::kPreludeCount);
  dispatchfuzz::FuzzTable table((data[0] & kItemPluginBit) != 0);
  try {
    for (const MessageFrame& frame : dispatchfuzz::PreludeFrames(prelude)) Deliver(frame);
    for (size_t at = 1; at + shared::kFrameSize <= size; at += shared::kFrameSize)
      Deliver(MessageFrame::FromBytes(data + at));
  } catch (const platform::ProgramEnded&) {
  }
  return 0;
}
