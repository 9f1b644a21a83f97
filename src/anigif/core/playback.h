#pragma once
// The time side of the animated picture: the load driver that takes GIF bytes
// to a first frame on show, the deferred decoding of frames 2..n, the frame
// clock that shows each frame for its own delay and counts the plays, the
// play commands, and the properties that steer them. Qt-free: the control
// supplies the timer and turns the events into repaints and its own events.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "anigif/core/compositor.h"
#include "anigif/core/frame_strip.h"
#include "anigif/core/frame_timer.h"
#include "anigif/core/gif_caps.h"
#include "anigif/core/gif_stream.h"
#include "anigif/core/lzw_decoder.h"

namespace anigif {

enum PlayState : int { kStopped = 0, kPlaying = 1, kPaused = 2 };
enum ActionCommand : int {
  kActionStop = 0,
  kActionPlay = 1,
  kActionPause = 2,
  kActionStep = 3,
  kActionRewind = 4
};

constexpr int kDeferredDecodeMs = 20;
constexpr int kMinFrameDelayLowMs = 10;
constexpr int kMinFrameDelayHighMs = 32700;
constexpr int kDefaultMinFrameDelayMs = 50;

struct PlaybackEvents {
  std::function<void()> repaint;     // what is on show changed
  std::function<void()> loopsEnded;  // the clock stopped after the last play
};

class Playback {
 public:
  explicit Playback(FrameTimer& timer, GifCaps caps = {});
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  PlaybackEvents events;

  // Loads GIF bytes: resets, parses, decodes frame 1 (all frames with
  // DelayAnimation 0) and starts the clock as DelayAnimation says. Result: the
  // frame count; 0 when the data is unusable, leaving the control empty.
  int LoadGifData(std::vector<uint8_t> gif);
  // Stops the clock and releases every picture.
  void ResetAnimation();
  // 0 stop; 1 start the frame clock; 2 arm the deferred decoding. True when a
  // timer was set.
  bool StartStopTimer(int mode);
  // The timer expired: one tick of the clock, or the deferred decoding.
  void OnTimer();
  void AdvanceAnimationFrame();
  void DecodeRemainingFrames();
  bool DecodePending() const { return m_decodePending; }

  // The play command: 0 stop and blank, 1 play, 2 pause, 3 step, 4 rewind and
  // play. Ignored while nothing is on show.
  void SetAction(int act);
  int Action() const { return m_playState; }
  // Around a change of how the frames are drawn (Stretch, Mirrored): pauses
  // and gives the play state to come back to. A deferred decoding still
  // pending is finished first, so that state is the one the decoding leads
  // to (still for DelayAnimation 2 and 3), not the playing that marks it.
  int PauseForChange();
  // Plays on when the state was playing; otherwise repaints.
  void ResumeAfterChange(int was);

  int FrameCount() const { return m_curFrame == 0 ? 0 : m_gif.FrameCount(); }
  int LoopsRemaining() const;
  int Loops() const { return m_loops; }
  void SetLoops(int count);
  int MinFrameDelay() const { return m_minFrameDelay; }
  void SetMinFrameDelay(int delayMs);
  int DelayAnimation() const { return m_delayAnimation; }
  void SetDelayAnimation(int mode);
  int Mirrored() const { return m_mirrored; }
  void SetMirrored(int style);

  int CurFrame() const { return m_curFrame; }
  int ParsedFrames() const { return m_parsedFrames; }
  int PlaysDone() const { return m_playsDone; }
  int ImageWidth() const { return m_gif.imageWidth; }
  int ImageHeight() const { return m_gif.imageHeight; }
  // How long frame k (1-based) stays on show [ms].
  int FrameDelayMs(int k) const;

  const ParsedGif& Picture() const { return m_gif; }
  const FrameStrip& Strip() const { return m_strip; }
  const Compositor& Canvas() const { return m_canvas; }
  bool HoldsGifBytes() const { return !m_bytes.empty(); }

  // The frame on show as a one-frame GIF file; empty when none is on show.
  std::vector<uint8_t> EncodeCurrentFrame() const;

 private:
  enum class TimerTarget { None, Advance, DecodeRemaining };

  int Fail();
  bool DecodeFirstFrame();
  void DecodeFramesFrom(int first, int last);
  void FinishDecoding();
  void MirrorFrames(int other, bool firstOnly, bool withComposite);
  void FinishPendingDecode();
  void ShowFrame(int k);
  void StopAndBlank();
  void RunLoopsEnded();
  void Repaint();

  FrameTimer& m_timer;
  GifCaps m_caps;
  TimerTarget m_target = TimerTarget::None;

  std::vector<uint8_t> m_bytes;  // the GIF data, held until every frame is decoded
  ParsedGif m_gif;
  FrameStrip m_strip;
  Compositor m_canvas;
  std::unique_ptr<LzwDecoder> m_lzw;

  int m_playState = kStopped;
  int m_curFrame = 0;  // frame on show, 1..n; 0 nothing
  int32_t m_playsDone = 0;
  int m_parsedFrames = 0;
  bool m_decodePending = false;
  bool m_mirrorPending = false;  // frame 1 mirrored while frames 2..n wait

  int m_loops = 0;  // plays before the clock stops; 0 endless
  int m_minFrameDelay = kDefaultMinFrameDelayMs;
  int m_delayAnimation = 1;
  int m_mirrored = 0;  // bit 0 horizontal, bit 1 vertical
};

}  // namespace anigif
