#pragma once
// The reconnect driver frmReconnect: after a lost connection, a reconnect
// attempt every 3 seconds, at most 21, then the notice that it gave up. It
// ends once an attempt reached the server: through the proxy, once the
// proxy's CONNECT succeeded; a handshake that fails meanwhile is one failed
// attempt. It has no visible part: a window that is never shown, holding its
// timers.
#include <QWidget>

#include "platform/timer.h"
#include "shared/message_frame.h"

namespace startup {

constexpr int16_t kMaxReconnectTries = 21;

class ReconnectWindow : public QWidget {
  Q_OBJECT

 public:
  // A hidden window owned by the table window; it dies with it.
  ReconnectWindow();
  ~ReconnectWindow() override;

  platform::Timer TimerReconnect;  // the countdown before the attempts
  platform::Timer TimerCount;      // one attempt a tick
};

extern ReconnectWindow* frmReconnect;

// The driver's timers.
void TimerReconnect_Timer();
void TimerCount_Timer();

// Starts the driver with no attempt made (nothing when it runs already).
void StartReconnectDriver();
// Stops the driver; the next start begins afresh.
void StopReconnectDriver();
bool ReconnectDriverRunning();

// One reconnect attempt: the kept login frame becomes the reconnect request
// (message 28 with the last token and session id) and the connection starts
// again, directly or through the proxy.
void StartReconnect(shared::MessageFrame& frame);

}  // namespace startup
