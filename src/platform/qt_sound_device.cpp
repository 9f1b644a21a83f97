#include "platform/qt_sound_device.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <atomic>
#include <cmath>
#include <mutex>

#include "platform/logging.h"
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

// Without a sound server Qt's sound layer warns once, as it looks for the
// audio output. The client takes that as no sound device and plays nothing,
// so the line becomes a debug line of the platform's category; every other
// message goes on as it came.
const QLatin1String kNoSoundServer("PulseAudioService: pa_context_connect() failed");
// Qt's sound layer may log from a thread of its own.
std::atomic<QtMessageHandler> previousHandler{nullptr};

void QuietNoSoundServer(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const QtMessageHandler previous = previousHandler.load();
  if (type != QtWarningMsg || text != kNoSoundServer) {
    previous(type, context, text);
    return;
  }
  if (!lcPlatform().isDebugEnabled()) return;
  const QMessageLogContext own(context.file, context.line, context.function, lcPlatform().categoryName());
  previous(QtDebugMsg, own, QStringLiteral("no sound server: ") + text);
}

// Once, before Qt's sound layer first looks for a server. The handler it
// passes messages on to is known before it can be called.
void QuietenNoSoundServer() {
  static std::once_flag once;
  std::call_once(once, [] {
    previousHandler = qInstallMessageHandler(nullptr);  // Qt's own handler meanwhile
    qInstallMessageHandler(QuietNoSoundServer);
  });
}

}  // namespace

bool QtSoundDevice::Open() {
  QuietenNoSoundServer();
  m_open = !QMediaDevices::defaultAudioOutput().isNull();
  return m_open;
}

std::unique_ptr<SoundBuffer> QtSoundDevice::CreateBuffer(const QString& path) {
  if (!m_open || !LooksLikeWav(path)) return nullptr;
  return std::make_unique<QtSoundBuffer>(path);
}

}  // namespace platform
