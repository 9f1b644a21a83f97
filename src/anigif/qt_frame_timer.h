#pragma once
// The control's single-shot timer on QTimer. Its expiry runs the owner's
// callback; the owner guards it.
#include <QTimer>
#include <functional>

#include "anigif/core/frame_timer.h"

namespace anigif {

class QtFrameTimer : public FrameTimer {
 public:
  explicit QtFrameTimer(std::function<void()> onTimeout);
  void Start(int intervalMs) override;
  void Stop() override;
  bool IsActive() const override;

 private:
  QTimer m_timer;
};

}  // namespace anigif
