#pragma once
// Limits on what a GIF file may ask the control to allocate. Sizes come from
// the file, so they are multiplied in 64 bits and checked before anything is
// allocated; a file over any limit fails its load.
#include <cstdint>

namespace anigif {

// The frame count was a 16-bit number: at most 32767 frames.
constexpr int64_t kMaxFrameCount = 32767;
// The composed picture (canvas), 4 bytes a pixel: 4096 x 4096 is 64 MiB.
constexpr int64_t kMaxCanvasPixels = int64_t{4096} * 4096;
// The frame strip, 1 byte a pixel: the sum of the frame widths times the
// tallest frame. 100 frames of 800 x 600 take 48 MB.
constexpr int64_t kMaxStripBytes = int64_t{128} << 20;

struct GifCaps {
  int64_t maxFrames = kMaxFrameCount;
  int64_t maxCanvasPixels = kMaxCanvasPixels;
  int64_t maxStripBytes = kMaxStripBytes;
};

}  // namespace anigif
