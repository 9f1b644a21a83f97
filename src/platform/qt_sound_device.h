#pragma once
#include "platform/sound_device.h"

namespace platform {

// Sound through QSoundEffect; quiet when there is no audio output.
class QtSoundDevice : public SoundDevice {
 public:
  bool Open() override;
  std::unique_ptr<SoundBuffer> CreateBuffer(const QString& path) override;

 private:
  bool m_open = false;
};

}  // namespace platform
