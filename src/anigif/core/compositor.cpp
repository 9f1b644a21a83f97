/*
 * Keeps one canvas of the picture's size in step with the frame shown. ShowFrame either steps
 * forward by one frame, applying the previous frame's disposal first, or clears the canvas and
 * replays frames 1 to k. A disposal-3 frame saves the area under it before drawing, and the next
 * step copies that area back. m_savedFor ties the saved area to its frame, so that after a Clear
 * or a replay stale pixels are never restored.
 */
#include "anigif/core/compositor.h"

#include <algorithm>
#include <cstring>

namespace anigif {

namespace {
constexpr uint32_t kOpaque = 0xFF000000u;
}

// With two frames, an opaque frame 1 of 100x100 on a 100x100 picture, a later transparent frame
// and no disposal 2 or 3, every test fails and the result is Black. Shrink frame 1 to 50x50 and
// the result becomes Transparent.
CanvasBackground ChooseBackground(const std::vector<GifFrame>& frames, int imageWidth, int imageHeight) {
  if (frames.size() <= 1) return CanvasBackground::Transparent;  // drawn directly, as it is
  bool anyTransparent = false, needMask = false;
  for (const GifFrame& f : frames) {
    anyTransparent = anyTransparent || f.isTransparent;
    needMask = needMask || f.disposal == 2 || f.disposal == 3;
  }
  const GifFrame& first = frames.front();
  const bool firstCovers = first.width == imageWidth && first.height == imageHeight;
  if (needMask || first.isTransparent || (anyTransparent && !firstCovers))
    return CanvasBackground::Transparent;
  return CanvasBackground::Black;
}

void Compositor::Create(int width, int height, CanvasBackground background) {
  m_width = width;
  m_height = height;
  m_background = background == CanvasBackground::Black ? kOpaque : 0;
  m_canvas.assign(static_cast<size_t>(width) * height, m_background);
  m_saved.clear();
  m_savedFor = 0;
  m_shown = 0;
}

void Compositor::Release() {
  m_canvas = {};
  m_saved = {};
  m_savedFor = 0;
  m_width = m_height = 0;
  m_shown = 0;
}

// A new loop: the canvas and any area kept for a disposal-3 frame of the
// previous loop start afresh.
void Compositor::Clear() {
  std::fill(m_canvas.begin(), m_canvas.end(), m_background);
  m_saved.clear();
  m_savedFor = 0;
}

void Compositor::ShowFrame(int k, const ParsedGif& gif, const FrameStrip& strip) {
  if (!Exists() || k < 1 || k > gif.FrameCount() || k == m_shown) return;
  // A backward jump, a skip or frame 1 replays from a cleared canvas. Showing 5 after 2 clears the
  // canvas, calls the one-step path for 1 to 4, then draws 5.
  if (k != m_shown + 1 || k == 1) {
    Clear();
    m_shown = 0;
    for (int i = 1; i < k; ++i) ShowFrame(i, gif, strip);
  }
  // The disposal runs before frame k saves or draws, so a disposal-3 restore lands under the new
  // frame.
  if (m_shown > 0) Dispose(gif.frames[m_shown - 1]);
  const GifFrame& f = gif.frames[k - 1];
  if (f.disposal == 3) SaveArea(k, f);
  Draw(f, gif.colorTables[f.colorTable], strip);
  m_shown = k;
}

void Compositor::Dispose(const GifFrame& f) {
  if (f.disposal == 2) {
    for (int y = 0; y < f.height; ++y) {
      uint32_t* row = m_canvas.data() + static_cast<size_t>(f.top + y) * m_width + f.left;
      std::fill(row, row + f.width, m_background);
    }
  } else if (f.disposal == 3 && m_savedFor == m_shown && !m_saved.empty()) {
    for (int y = 0; y < f.height; ++y)
      std::memcpy(m_canvas.data() + static_cast<size_t>(f.top + y) * m_width + f.left,
                  m_saved.data() + static_cast<size_t>(y) * f.width, sizeof(uint32_t) * f.width);
  }
  m_saved.clear();
  m_savedFor = 0;
}

void Compositor::SaveArea(int k, const GifFrame& f) {
  m_savedFor = k;
  m_saved.resize(static_cast<size_t>(f.width) * f.height);
  // A frame of no width or height covers nothing to keep, and an empty buffer
  // may have no storage at all: memcpy must not see its null pointer.
  if (m_saved.empty()) return;
  for (int y = 0; y < f.height; ++y)
    std::memcpy(m_saved.data() + static_cast<size_t>(y) * f.width,
                m_canvas.data() + static_cast<size_t>(f.top + y) * m_width + f.left,
                sizeof(uint32_t) * f.width);
}

void Compositor::Draw(const GifFrame& f, const ColorTable& table, const FrameStrip& strip) {
  uint32_t lookup[256];
  // Each index is made opaque once, so each pixel costs a single lookup.
  for (int i = 0; i < 256; ++i) lookup[i] = kOpaque | table.colors[i];
  for (int y = 0; y < f.height; ++y) {
    const uint8_t* src = strip.Row(y) + f.stripX;
    uint32_t* dst = m_canvas.data() + static_cast<size_t>(f.top + y) * m_width + f.left;
    if (f.isTransparent) {
      const uint8_t clear = f.transparentIndex;
      for (int x = 0; x < f.width; ++x)
        if (src[x] != clear) dst[x] = lookup[src[x]];
    } else {
      for (int x = 0; x < f.width; ++x) dst[x] = lookup[src[x]];
    }
  }
}

void Compositor::Flip(bool horizontal, bool vertical, const ParsedGif& gif) {
  auto flip = [&](std::vector<uint32_t>& pixels, int w, int h) {
    if (horizontal)
      for (int y = 0; y < h; ++y)
        std::reverse(pixels.begin() + size_t(y) * w, pixels.begin() + size_t(y + 1) * w);
    if (vertical)
      for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(pixels.begin() + size_t(y) * w, pixels.begin() + size_t(y + 1) * w,
                         pixels.begin() + size_t(h - 1 - y) * w);
  };
  if (!Exists()) return;
  flip(m_canvas, m_width, m_height);
  // The saved area is flipped with its own frame's width and height, not the canvas's.
  if (m_savedFor != 0 && m_savedFor == m_shown) {
    const GifFrame& f = gif.frames[m_shown - 1];
    flip(m_saved, f.width, f.height);
  }
}

}  // namespace anigif
