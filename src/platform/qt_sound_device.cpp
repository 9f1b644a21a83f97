#include "platform/qt_sound_device.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cmath>

#include "platform/qt_regular_file.h"

namespace platform {

double GainOf(int hundredthsDb) { return std::pow(10.0, std::min(0, hundredthsDb) / 2000.0); }

bool LooksLikeWav(const QString& path) {
  QFile file(path);
  if (!OpenRegularFileForReading(file)) return false;
  const QByteArray head = file.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

namespace {

class QtSoundBuffer : public SoundBuffer {
 public:
  explicit QtSoundBuffer(const QString& path) { m_effect.setSource(QUrl::fromLocalFile(path)); }
  void Play(bool looping) override {
    m_effect.setLoopCount(looping ? QSoundEffect::Infinite : 1);
    m_effect.play();
  }
  void Stop() override { m_effect.stop(); }
  void SetCurrentPosition(int) override {}  // a stopped effect starts from its beginning anyway
  void SetVolume(int hundredthsDb) override { m_effect.setVolume(static_cast<float>(GainOf(hundredthsDb))); }

 private:
  QSoundEffect m_effect;
};

}  // namespace

bool QtSoundDevice::Open() {
  m_open = !QMediaDevices::defaultAudioOutput().isNull();
  return m_open;
}

std::unique_ptr<SoundBuffer> QtSoundDevice::CreateBuffer(const QString& path) {
  if (!m_open || !LooksLikeWav(path)) return nullptr;
  return std::make_unique<QtSoundBuffer>(path);
}

}  // namespace platform
