/*
 * Implements FrameTimer on a single-shot precise QTimer. Start restarts any running countdown, and
 * each expiry runs the callback given at construction.
 */
#include "anigif/qt_frame_timer.h"

namespace anigif {

QtFrameTimer::QtFrameTimer(std::function<void()> onTimeout) {
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);  // each frame keeps its own delay
  QObject::connect(&m_timer, &QTimer::timeout, std::move(onTimeout));
}

void QtFrameTimer::Start(int intervalMs) { m_timer.start(intervalMs); }
void QtFrameTimer::Stop() { m_timer.stop(); }
bool QtFrameTimer::IsActive() const { return m_timer.isActive(); }

}  // namespace anigif
