/*
 * Keeps every frame's colour indexes in one zero-filled byte image. Create sizes it from the
 * frames' summed widths and tallest height, and gives each frame its column offset. DecodeFrame
 * runs the shared LzwDecoder on a frame's image block and copies the stream into that frame's
 * columns row by row, remapping rows through InterlacedRow when the frame is interlaced. FlipArea
 * mirrors an area in place; Create must succeed before either of them writes through Row.
 */
#include "anigif/core/frame_strip.h"

#include <algorithm>
#include <cstring>

namespace anigif {

// Subtracts each pass's row count from r until r falls inside a pass. Example, height 10: the
// passes hold 2, 1, 2 and 5 rows, so r = 3 skips pass 1 and pass 2, lands in pass 3 at offset 0,
// and maps to row 2.
int InterlacedRow(int r, int height) {
  const int pass1 = (height + 7) / 8;  // rows 0, 8, 16, ...
  const int pass2 = (height + 3) / 8;  // rows 4, 12, ...
  const int pass3 = (height + 1) / 4;  // rows 2, 6, ...
  if (r < pass1) return r * 8;
  r -= pass1;
  if (r < pass2) return 4 + r * 8;
  r -= pass2;
  if (r < pass3) return 2 + r * 4;
  r -= pass3;
  return 1 + r * 2;
}

bool FrameStrip::Create(std::vector<GifFrame>& frames, int64_t maxBytes) {
  // Releasing first means a false return never leaves a strip from an earlier call behind.
  Release();
  int64_t width = 0, height = 0;
  for (const GifFrame& f : frames) {
    width += f.width;
    height = std::max<int64_t>(height, f.height);
  }
  if (width == 0 || height == 0 || width * height > maxBytes) return false;
  void* p = std::calloc(static_cast<size_t>(width * height), 1);
  if (!p) return false;
  m_pixels.reset(static_cast<uint8_t*>(p));
  m_width = static_cast<int>(width);
  m_height = static_cast<int>(height);
  int32_t x = 0;
  for (GifFrame& f : frames) {
    f.stripX = x;
    x += f.width;
  }
  return true;
}

void FrameStrip::Release() {
  m_pixels.reset();
  m_width = m_height = 0;
}

LzwResult FrameStrip::DecodeFrame(std::span<const uint8_t> gif, const GifFrameSpan& span,
                                  const GifFrame& frame, LzwDecoder& lzw) {
  const size_t w = frame.width, h = frame.height;
  if (w == 0 || h == 0) return LzwResult::Ok;
  const std::span<const uint8_t> codes = ImageCodes(gif, span);
  if (codes.empty()) return LzwResult::Truncated;
  const LzwResult result = lzw.Decode(codes[0], codes.subspan(1), w * h);

  const uint8_t* src = lzw.Pixels();
  const size_t written = lzw.PixelsWritten();
  // Example, w = 10 and 25 pixels written: rows 0 and 1 are copied whole and row 2 gets its first
  // 5 pixels, while rows the data never reached keep their zeros.
  const size_t fullRows = written / w, rest = written % w;
  for (size_t r = 0; r <= fullRows && r < h; ++r) {
    const size_t n = r < fullRows ? w : rest;
    if (n == 0) break;
    const int y =
        frame.interlaced ? InterlacedRow(static_cast<int>(r), static_cast<int>(h)) : static_cast<int>(r);
    std::memcpy(Row(y) + frame.stripX, src + r * w, n);
  }
  return result;
}

void FrameStrip::FlipArea(int x, int width, int height, bool horizontal, bool vertical) {
  if (width <= 0 || height <= 0) return;
  if (horizontal)
    for (int y = 0; y < height; ++y) std::reverse(Row(y) + x, Row(y) + x + width);
  if (vertical)
    for (int y = 0; y < height / 2; ++y)
      std::swap_ranges(Row(y) + x, Row(y) + x + width, Row(height - 1 - y) + x);
}

}  // namespace anigif
