#pragma once
// ucAniGIF, the table's animated picture control: it loads GIF data (bytes, a
// file, or a download), plays the frames on its own single-shot timer with
// their own delays, draws the composed frame with its Stretch and Mirrored
// settings, and hands the frame on show back as a one-frame GIF. It is a
// windowless control (it draws like an image) and can be an element of a
// control array.
//
// Design mode and the host's persisted-property store have no counterpart
// here: the control always runs, and its properties live for its lifetime.
#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "anigif/core/playback.h"
#include "platform/control.h"

namespace anigif {

class RemoteGifDownload;

// Largest GIF the control reads from a file or a download [bytes].
constexpr qint64 kMaxGifBytes = qint64{64} << 20;

class ucAniGIF : public platform::Control {
  Q_OBJECT

 public:
  explicit ucAniGIF(QWidget* parent);
  // With a timer of the caller's (the tests' fake); its expiry must call
  // FrameTimer_Timer.
  ucAniGIF(QWidget* parent, std::unique_ptr<FrameTimer> timer);
  ~ucAniGIF() override;

  // The picture: setting loads GIF bytes (empty: none, which clears the
  // control); reading gives the frame on show as a one-frame GIF89a, or
  // nothing (empty) while no frame is on show.
  void SetAnimatedGIF(const QByteArray& gif);
  QByteArray AnimatedGIF() const;

  int FrameCount() const { return m_playback.FrameCount(); }   // 0 while nothing is on show
  void SetFrameCount(int) {}                                   // read-only in effect
  int ActualWidth() const { return m_playback.ImageWidth(); }  // [px]
  int ActualHeight() const { return m_playback.ImageHeight(); }

  // 0 clip, 1 fit keeping the aspect, 2 fill, 3 fit but never enlarge, 4 the
  // control takes the picture's size. Other values are ignored.
  int Stretch() const { return m_stretch; }
  void SetStretch(int mode);
  // Shortest time a frame stays on show [ms], 10..32700.
  int MinFrameDelay() const { return m_playback.MinFrameDelay(); }
  void SetMinFrameDelay(int delayMs) { m_playback.SetMinFrameDelay(delayMs); }
  // Plays before the control stops and blanks itself; 0 endless. A load sets
  // it to the picture's own loop count.
  int loops() const { return m_playback.Loops(); }
  void Setloops(int count) { m_playback.SetLoops(count); }
  int LoopsRemaining() const { return m_playback.LoopsRemaining(); }
  // Bit 0 mirrors left to right, bit 1 top to bottom.
  int Mirrored() const { return m_playback.Mirrored(); }
  void SetMirrored(int style) { m_playback.SetMirrored(style); }
  // Play state 0 stopped, 1 playing, 2 paused; set: 0 stop and blank, 1 play,
  // 2 pause, 3 step, 4 rewind and play.
  int Action() const { return m_playback.Action(); }
  void SetAction(int act) { m_playback.SetAction(act); }
  // Read by the next load: 0 decode everything at once; 1 decode frame 1, the
  // rest 20 ms later, then play; 2 and 3 the same but stay still.
  int DelayAnimation() const { return m_playback.DelayAnimation(); }
  void SetDelayAnimation(int mode) { m_playback.SetDelayAnimation(mode); }

  QPixmap MouseIcon() const { return m_mouseIcon; }
  void SetMouseIcon(const QPixmap& icon);
  // The original's pointer numbers: 0 default, 1 arrow, 2 cross, 3 I-beam,
  // 5..9 and 15 sizing, 10 up arrow, 11 hourglass, 12 no drop, 13 busy arrow,
  // 14 what's this, 99 the MouseIcon.
  int MousePointer() const { return m_mousePointer; }
  void SetMousePointer(int pointer);

  // Loads; False leaves the control empty.
  bool LoadAnimatedGIF_Array(const QByteArray& bytes);
  bool LoadAnimatedGIF_Array(std::span<const uint8_t> bytes);
  bool LoadAnimatedGIF_File(const QString& fileName);
  // Downloads in the background; RemoteLoadComplete or RemoteLoadFailure
  // follows. An empty path does nothing; an address other than http or https
  // raises RemoteLoadFailure at once.
  void LoadAnimatedGIF_Remote(const QString& remotePath);
  // Repaints now.
  void Refresh();

  // Events beside the Control's Click and mouse events.
  std::function<void()> LoopsEnded;
  // gifWidth, gifHeight: the file's screen size [px]; cancel = true rejects it.
  std::function<void(double gifWidth, double gifHeight, bool& cancel)> RemoteLoadComplete;
  std::function<void()> RemoteLoadFailure;
  // Raised by a paint that shows the last frame (with curFrame 0 while no
  // picture was ever loaded).
  std::function<void(int curFrame)> reportOver;

  // The timer's handler: one tick of the clock or the deferred decoding.
  void FrameTimer_Timer();

  void CopyFrom(const platform::Control& other) override;

  // For tests and the table's checks: the engine behind the control and the
  // drawing scales.
  const Playback& Engine() const { return m_playback; }
  float ScaleX() const { return m_scaleX; }
  float ScaleY() const { return m_scaleY; }

 protected:
  void OnResized() override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool LoadBytes(std::vector<uint8_t> bytes, bool fit);
  void ComputeScales();
  void FitToPicture();
  void OnDownloaded(const QByteArray& data);
  void RaiseRemoteLoadFailure();

  std::unique_ptr<FrameTimer> m_timer;
  Playback m_playback;
  RemoteGifDownload* m_download = nullptr;  // made on first use
  int m_stretch = 1;
  float m_scaleX = 0;
  float m_scaleY = 0;
  bool m_fitting = false;  // the fit's own resize must not fit again
  QPixmap m_mouseIcon;
  int m_mousePointer = 0;
};

}  // namespace anigif
