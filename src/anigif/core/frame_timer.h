#pragma once
// The control's one single-shot timer. It serves both the frame clock and the
// 20 ms deferral of the decoding of frames 2..n: starting it replaces what it
// was counting. When it expires its owner calls Playback::OnTimer.
namespace anigif {

class FrameTimer {
 public:
  virtual ~FrameTimer() = default;
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
};

}  // namespace anigif
