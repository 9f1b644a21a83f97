/*
 * Drives a loaded GIF's playback. LoadGifData parses the bytes and decodes the first frame, after
 * which one FrameTimer serves either the frame clock or a deferred decode, with m_target telling
 * OnTimer which to run. m_curFrame is the shown frame, 1-based, and 0 means nothing is shown; most
 * commands return early on 0. Frames are composed into the canvas from the strip, and the owner
 * learns of changes only through events.repaint and events.loopsEnded.
 */
#include "anigif/core/playback.h"

#include <algorithm>
#include <climits>
#include <new>

#include "anigif/core/gif_encoder.h"

namespace anigif {

Playback::Playback(FrameTimer& timer, GifCaps caps) : m_timer(timer), m_caps(caps) {}

// Returns the number of frames parsed, or 0 when the data is empty, has no frames, fails its first
// decode or runs out of memory; each failure frees the bytes and the animation state.
int Playback::LoadGifData(std::vector<uint8_t> gif) {
  ResetAnimation();
  m_gif = ParsedGif{};
  m_loops = 0;
  m_bytes = std::move(gif);
  if (m_bytes.empty()) return Fail();
  try {
    m_gif = ParseGifStream(m_bytes, m_caps);
    m_parsedFrames = m_gif.FrameCount();
    m_loops = m_gif.loops;
    if (m_parsedFrames == 0 || !DecodeFirstFrame()) return Fail();
  } catch (const std::bad_alloc&) {
    return Fail();
  }
  // A picture with more frames is painted by the next repaint or the clock.
  if (m_parsedFrames == 1) Repaint();
  return m_parsedFrames;
}

int Playback::Fail() {
  m_bytes = {};
  ResetAnimation();
  return 0;
}

void Playback::ResetAnimation() {
  StartStopTimer(0);
  m_target = TimerTarget::None;
  m_gif.frames = {};
  m_gif.spans = {};
  m_gif.colorTables = {};
  m_playState = kStopped;
  m_curFrame = 0;
  m_playsDone = 0;
  m_strip.Release();
  m_canvas.Release();
  m_lzw.reset();
  m_decodePending = false;
  m_mirrorPending = false;
}

// Mode 0 stops the clock, 1 starts the frame clock for the current frame's delay, and any other
// value starts the deferred decode. True only when the timer was started; an already playing clock
// is left as it is.
bool Playback::StartStopTimer(int mode) {
  if (mode == 0) {
    m_timer.Stop();
    m_playState = kStopped;
    return false;
  }
  if (m_playState == kPlaying) return false;
  m_playState = kStopped;
  if (m_curFrame == 0 || (mode == 1 && m_gif.FrameCount() == 1)) return false;
  m_target = mode == 1 ? TimerTarget::Advance : TimerTarget::DecodeRemaining;
  m_timer.Start(mode == 1 ? FrameDelayMs(m_curFrame) : kDeferredDecodeMs);
  m_playState = kPlaying;
  return true;
}

void Playback::OnTimer() {
  switch (m_target) {
    case TimerTarget::Advance:
      AdvanceAnimationFrame();
      break;
    case TimerTarget::DecodeRemaining:
      DecodeRemainingFrames();
      break;
    case TimerTarget::None:
      // Stops a timer that fired with no target assigned.
      m_timer.Stop();
      break;
  }
}

void Playback::AdvanceAnimationFrame() {
  m_timer.Stop();
  if (m_curFrame == 0) return;
  const int n = m_gif.FrameCount();
  int k = m_curFrame + 1;
  const bool wrap = k > n;
  if (wrap) k = 1;

  bool ended = false;
  // A single frame plays once: k wrapped to 1, so it is shown, counted as done and reported as the
  // loops' end. With several frames and loops = 2, the first wrap makes playsDone 1 and goes on;
  // the second makes it 2, blanks the picture and stops.
  if (n == 1) {
    m_playsDone = 1;
    m_playState = kStopped;
    ended = true;
  } else if (wrap && m_loops != 0 && ++m_playsDone >= m_loops) {
    // ">=": loops set below the plays already done stops at the next wrap.
    StopAndBlank();
    return RunLoopsEnded();
  }
  ShowFrame(k);
  Repaint();
  if (ended) return RunLoopsEnded();
  // A handler run by the repaint may have paused, stopped or restarted the
  // clock; only a clock still playing and not yet re-armed goes on.
  if (m_playState == kPlaying && m_curFrame != 0 && !m_timer.IsActive()) {
    m_target = TimerTarget::Advance;
    m_timer.Start(FrameDelayMs(m_curFrame));
  }
}

void Playback::RunLoopsEnded() {
  if (events.loopsEnded) events.loopsEnded();
}

void Playback::SetAction(int act) {
  if (m_curFrame == 0 || act < kActionStop || act > kActionRewind) return;
  // A command other than play would cancel the deferred decoding, which waits
  // on the same timer: finish it first so no frame stays undecoded.
  if (act != kActionPlay) FinishPendingDecode();
  // Checked again because m_curFrame may be 0 after FinishPendingDecode.
  if (m_curFrame == 0) return;
  switch (act) {
    case kActionStop:
      StopAndBlank();
      break;
    case kActionPlay:
      StartStopTimer(1);
      break;
    case kActionPause:
      if (m_playState != kStopped) {
        StartStopTimer(0);
        m_playState = kPaused;
      }
      break;
    case kActionStep:
      StartStopTimer(0);
      // Next frame, wrapping: with 5 frames, 5 goes to 1 and 2 goes to 3.
      ShowFrame(m_curFrame % m_gif.FrameCount() + 1);
      m_playState = kPaused;
      Repaint();
      break;
    case kActionRewind:
      StartStopTimer(0);
      m_playsDone = 0;
      ShowFrame(1);
      Repaint();
      StartStopTimer(1);
      break;
  }
}

void Playback::StopAndBlank() {
  StartStopTimer(0);
  m_playsDone = 0;
  m_curFrame = 0;
  Repaint();
}

void Playback::ShowFrame(int k) {
  m_curFrame = k;
  m_canvas.ShowFrame(k, m_gif, m_strip);
}

void Playback::Repaint() {
  if (events.repaint) events.repaint();
}

int Playback::LoopsRemaining() const {
  if (m_curFrame == 0) return -1;
  if (m_loops == 0) return 0;
  return m_loops - m_playsDone;
}

void Playback::SetLoops(int count) {
  if (count == m_loops) return;
  // Negative counts are taken by magnitude; INT_MIN, whose magnitude does not fit in an int,
  // becomes INT_MAX.
  m_loops = count == INT_MIN ? INT_MAX : std::abs(count);
}

void Playback::SetMinFrameDelay(int delayMs) {
  m_minFrameDelay = std::clamp(delayMs, kMinFrameDelayLowMs, kMinFrameDelayHighMs);
}

void Playback::SetDelayAnimation(int mode) {
  if (mode >= 0 && mode <= 3) m_delayAnimation = mode;
}

void Playback::SetMirrored(int style) {
  if (style < 0 || style > 3) return;
  if (m_curFrame == 0) {
    m_mirrored = style;  // applied by the next decode
    return;
  }
  if (style == m_mirrored) return;
  // The state before pausing decides whether ResumeAfterChange restarts the clock or only
  // repaints.
  const int was = PauseForChange();
  MirrorFrames(style, false, true);
  m_mirrored = style;
  ResumeAfterChange(was);
}

int Playback::PauseForChange() {
  FinishPendingDecode();
  const int was = m_playState;
  SetAction(kActionPause);
  return was;
}

void Playback::ResumeAfterChange(int was) {
  if (was == kPlaying)
    SetAction(kActionPlay);
  else
    Repaint();
}

// Frames are 1-based; a frame number out of range, or a delay below m_minFrameDelay, gets
// m_minFrameDelay.
int Playback::FrameDelayMs(int k) const {
  if (k < 1 || k > m_gif.FrameCount()) return m_minFrameDelay;
  return std::max(m_gif.frames[k - 1].delayMs, m_minFrameDelay);
}

std::vector<uint8_t> Playback::EncodeCurrentFrame() const {
  if (m_curFrame == 0) return {};
  const GifFrame& f = m_gif.frames[m_curFrame - 1];
  return EncodeFrameAsGif(m_strip, f, m_gif.colorTables[f.colorTable]);
}

}  // namespace anigif
