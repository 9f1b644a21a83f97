#pragma once
// A scriptable item plug-in for the tests: a real shared library built on the
// plug-in's header, copied into a test's program folder as
// plugin/libitemclient.so. The test reaches its script and its record of
// calls through fake_itemclient_control(), which the library exports too.
//
// Why a second scriptable plug-in beside the C one of the loader's tests
// (items_abi/scripted_plugin.c): this one serves the driver and the
// subsystems above it. It is C++ so that a member can throw (the wrappers
// must stop that), and it keeps an outbox queue and a list of calls that the
// driver's tests script and read. The C one proves the header serves a plain
// C plug-in and comes in broken builds for the loader; neither can stand in
// for the other without bending every test that uses it.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "items/abi/itemclient.h"

namespace testsupport {

struct FakeOutboxItem {
  int16_t kind = 0;
  std::string text;
  std::array<uint8_t, ITEMCLIENT_FRAME_BYTES> frame{};
  int32_t layoutCount = 0;
  std::array<int32_t, 4> layout{};
  std::array<int32_t, 5> style{};
};

struct FakeItemClient {
  // Every call, as "Member" or "Member arg arg" (see the library's source).
  std::vector<std::string> calls;

  // Answers.
  int32_t initdllUp = 1;
  int32_t boxes = 1;
  itemclient_box_layout layout{};  // pictures are taken from the two GIFs below
  std::vector<uint8_t> boxGif;
  std::vector<uint8_t> prizeGif;
  std::deque<FakeOutboxItem> outbox;
  int32_t outboxCountExtra = 0;  // added to the count CheckSendBuff reports
  int32_t scoreReady = 0;
  std::array<double, 4> amounts{};
  std::array<std::array<std::string, 4>, 2> lines;
  int32_t userAccepted = 1;
  int16_t keyAnswer = -1;  // SetKeyDown writes it back when not -1
  std::string failMember;  // that member reports a failure status
  // That member ("create", "release", "entry" included) throws once it has
  // recorded its call: a std::runtime_error, or an int when throwNonStandard.
  std::string throwMember;
  bool throwNonStandard = false;
  int objects = 0;  // objects made and not released
};

}  // namespace testsupport

extern "C" ITEMCLIENT_EXPORT testsupport::FakeItemClient* fake_itemclient_control();
