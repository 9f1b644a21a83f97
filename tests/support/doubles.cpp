/*
 * Buffers made by RecordingSoundDevice log every call as an Event on their device. They also keep
 * the device's m_live entry for their slot current, so Playing() lists the paths whose buffers
 * were last told to Play. The slot is the buffer's index into m_live, fixed at creation. Entries
 * are never removed, so a released buffer's entry simply reads as not playing.
 */
#include "support/doubles.h"

#include <algorithm>

namespace testsupport {

class RecordingBuffer : public platform::SoundBuffer {
 public:
  RecordingBuffer(RecordingSoundDevice* device, QString path, size_t slot)
      : m_device(device), m_path(std::move(path)), m_slot(slot) {}
  ~RecordingBuffer() override {
    Record(RecordingSoundDevice::Event::Release);
    m_device->m_live[m_slot].second = false;
  }
  void Play(bool looping) override {
    Record(RecordingSoundDevice::Event::Play, looping ? 1 : 0);
    m_device->m_live[m_slot].second = true;
  }
  void Stop() override {
    Record(RecordingSoundDevice::Event::Stop);
    m_device->m_live[m_slot].second = false;
  }
  void SetCurrentPosition(int position) override { Record(RecordingSoundDevice::Event::Rewind, position); }
  void SetVolume(int hundredthsDb) override { Record(RecordingSoundDevice::Event::Volume, hundredthsDb); }

 private:
  void Record(RecordingSoundDevice::Event::Kind kind, int value = 0) {
    m_device->events.push_back({kind, m_path, value});
  }
  RecordingSoundDevice* m_device;
  QString m_path;
  size_t m_slot;
};

std::unique_ptr<platform::SoundBuffer> RecordingSoundDevice::CreateBuffer(const QString& path) {
  // A closed device or a path in missing gives nullptr and records no event.
  if (!opened || std::find(missing.begin(), missing.end(), path) != missing.end()) return nullptr;
  events.push_back({Event::Create, path, 0});
  m_live.emplace_back(path, false);
  // The new buffer's slot is the entry just appended.
  return std::make_unique<RecordingBuffer>(this, path, m_live.size() - 1);
}

std::vector<QString> RecordingSoundDevice::Playing() const {
  std::vector<QString> out;
  for (const auto& [path, playing] : m_live)
    if (playing) out.push_back(path);
  return out;
}

}  // namespace testsupport
