// The decoding passes of Playback: frame 1 during the load, frames 2..n then
// or 20 ms later, and the finish that mirrors the frames and starts the clock.
#include <new>

#include "anigif/core/playback.h"

namespace anigif {

bool Playback::DecodeFirstFrame() {
  const int64_t canvasPixels = int64_t{m_gif.imageWidth} * m_gif.imageHeight;
  // The product is taken in 64 bits, so two large dimensions cannot overflow before the cap test.
  if (canvasPixels > m_caps.maxCanvasPixels) return false;
  if (!m_strip.Create(m_gif.frames, m_caps.maxStripBytes)) return false;  // empty or over the cap
  m_canvas.Create(m_gif.imageWidth, m_gif.imageHeight,
                  ChooseBackground(m_gif.frames, m_gif.imageWidth, m_gif.imageHeight));
  m_lzw = std::make_unique<LzwDecoder>();
  DecodeFramesFrom(1, 1);
  m_curFrame = 1;

  const int n = m_gif.FrameCount();
  // Only frame 1 is mirrored and shown here. m_mirrorPending makes the later MirrorFrames start at
  // frame 2, so frame 1 is not flipped twice.
  if (n > 1 && m_delayAnimation != 0) {
    MirrorFrames(0, true, false);
    m_mirrorPending = true;
    ShowFrame(1);
    m_decodePending = true;
    StartStopTimer(2);
    return true;
  }
  if (n > 1) DecodeFramesFrom(2, n);
  FinishDecoding();
  return true;
}

void Playback::DecodeFramesFrom(int first, int last) {
  for (int k = first; k <= last; ++k)
    m_strip.DecodeFrame(m_bytes, m_gif.spans[k - 1], m_gif.frames[k - 1], *m_lzw);
}

void Playback::DecodeRemainingFrames() {
  StartStopTimer(0);
  if (!m_decodePending) return;
  // The flag is cleared before decoding, so a second call returns at once even after the decode
  // threw.
  m_decodePending = false;
  try {
    DecodeFramesFrom(2, m_gif.FrameCount());
  } catch (const std::bad_alloc&) {
    // The frames not reached stay at index 0; the picture plays on.
  }
  FinishDecoding();
}

void Playback::FinishPendingDecode() {
  if (m_decodePending) DecodeRemainingFrames();
}

void Playback::FinishDecoding() {
  // The decoder, the spans and m_bytes are needed only until every frame is in the strip.
  m_lzw.reset();
  m_gif.spans = {};
  MirrorFrames(0, false, false);
  if (m_canvas.Shown() != m_curFrame) ShowFrame(m_curFrame);
  m_bytes = {};
  if (!(m_delayAnimation & 2)) StartStopTimer(1);
}

void Playback::MirrorFrames(int other, bool firstOnly, bool withComposite) {
  int first = 1;
  if (m_mirrorPending) {
    m_mirrorPending = false;
    first = 2;
  }
  // d holds the mirror bits that differ: with m_mirrored 1 and other 3, d is 2 and only the
  // vertical flip runs.
  const int d = other ^ m_mirrored;
  if (d == 0) return;
  const bool horizontal = d & 1, vertical = d & 2;
  const int last = firstOnly ? 1 : m_gif.FrameCount();
  for (int k = first; k <= last; ++k) {
    GifFrame& f = m_gif.frames[k - 1];
    // A frame at left 10 and width 30 in a 100-wide picture moves to 100 - 30 - 10 = 60.
    if (horizontal) f.left = m_gif.imageWidth - f.width - f.left;
    if (vertical) f.top = m_gif.imageHeight - f.height - f.top;
    m_strip.FlipArea(f.stripX, f.width, f.height, horizontal, vertical);
  }
  if (withComposite) m_canvas.Flip(horizontal, vertical, m_gif);
}

}  // namespace anigif
