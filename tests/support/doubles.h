#pragma once
// Small doubles: the recording sound device and the web pane double.
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/sound_device.h"
#include "platform/web_pane.h"

namespace testsupport {

// Records every buffer made and every call on it, in order.
class RecordingSoundDevice : public platform::SoundDevice {
 public:
  struct Event {
    enum Kind { Create, Play, Stop, Rewind, Volume, Release } kind;
    QString path;
    int value = 0;  // Play: 1 looping; Volume: hundredths of a dB
  };

  bool Open() override { return opened = openResult; }
  std::unique_ptr<platform::SoundBuffer> CreateBuffer(const QString& path) override;

  bool openResult = true;
  bool opened = false;
  // Paths that fail to load (a missing file); by default every path loads.
  std::vector<QString> missing;
  std::vector<Event> events;
  // Buffers still alive and playing, by path.
  std::vector<QString> Playing() const;

 private:
  friend class RecordingBuffer;
  std::vector<std::pair<QString, bool>> m_live;  // path, playing
};

class FakeWebPane : public platform::WebPane {
 public:
  QWidget* Widget() override { return &widget; }
  void Navigate(const QString& url) override { navigations.push_back(url); }
  void Complete() {
    if (DocumentComplete) DocumentComplete(navigations.back());
  }
  void Fail(int status) {
    if (NavigateError) NavigateError(navigations.back(), status);
  }

  QWidget widget;
  std::vector<QString> navigations;
};

}  // namespace testsupport
