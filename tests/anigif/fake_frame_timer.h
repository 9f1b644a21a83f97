#pragma once
// A FrameTimer the tests drive by hand: it records what was asked of it, and
// Fire() expires it as the event loop would.
#include <vector>

#include "anigif/core/frame_timer.h"
#include "anigif/core/playback.h"

namespace anigif::test {

class FakeFrameTimer : public FrameTimer {
 public:
  void Start(int intervalMs) override {
    active = true;
    interval = intervalMs;
    starts.push_back(intervalMs);
  }
  void Stop() override { active = false; }
  bool IsActive() const override { return active; }

  // Expires the timer: the owner's callback runs.
  void Fire(Playback& playback) {
    active = false;
    playback.OnTimer();
  }

  bool active = false;
  int interval = 0;
  std::vector<int> starts;
};

}  // namespace anigif::test
