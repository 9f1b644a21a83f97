#pragma once
// The frame strip: every frame's colour indexes side by side in one 8-bit
// image, frame i at columns stripX..stripX + width - 1 of rows 0..height - 1
// (top row first). Real colours are applied only when a frame is composed;
// the re-encoder reads the indexes back from here.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "anigif/core/gif_stream.h"
#include "anigif/core/lzw_decoder.h"

namespace anigif {

class FrameStrip {
 public:
  // Sizes the strip for the frames (sum of the widths by the tallest height),
  // all zero, and sets each frame's stripX. False, with nothing allocated,
  // when the strip would be empty or larger than maxBytes.
  bool Create(std::vector<GifFrame>& frames, int64_t maxBytes);
  void Release();
  bool Exists() const { return m_pixels != nullptr; }

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  uint8_t* Row(int y) { return m_pixels.get() + static_cast<size_t>(y) * m_width; }
  const uint8_t* Row(int y) const { return m_pixels.get() + static_cast<size_t>(y) * m_width; }

  // Decodes one frame's image data into its area, de-interlacing rows. Pixels
  // the data does not reach stay 0.
  LzwResult DecodeFrame(std::span<const uint8_t> gif, const GifFrameSpan& span, const GifFrame& frame,
                        LzwDecoder& lzw);

  // Flips a frame's area in place.
  void FlipArea(int x, int width, int height, bool horizontal, bool vertical);

 private:
  struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  // calloc: a large strip comes as fresh zero pages, touched only when written.
  std::unique_ptr<uint8_t[], FreeDeleter> m_pixels;
  int m_width = 0;
  int m_height = 0;
};

// Row of the frame that the r-th row of an interlaced stream fills (passes
// every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1).
int InterlacedRow(int r, int height);

}  // namespace anigif
