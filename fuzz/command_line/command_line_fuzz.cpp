// Arbitrary lobby command lines: parsing either fills the state or raises the
// one run-time error the start-up's guard catches; building the login frame
// from what was parsed does the same. Nothing else may escape or crash.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "startup/command_line.h"
#include "startup/login_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shared::ResetTableState();
  const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const startup::CommandLineFields fields = startup::ParseCommandLine(line);
    if (!fields.empty) startup::BuildLoginFrame(shared::g_atSeatHand[0].account, fields.loginKey);
  } catch (const shared::RunTimeError&) {
  }
  return 0;
}
