#pragma once
// Steps that may fail without ending their procedure: a run-time error in one
// skips that step, and the next one runs.
#include "shared/run_time_error.h"

namespace chat {

template <typename Step>
void SkipOnError(Step&& step) {
  try {
    step();
  } catch (const shared::RunTimeError&) {
  }
}

}  // namespace chat
