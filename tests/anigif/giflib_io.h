#pragma once
// giflib as the reference outside encoder and decoder, in memory: EGifSpew
// writes a file from frames; DGifSlurp reads one back to colour indexes.
// Used by the compatibility tests and the benchmark, never by the product.
#include <cstdint>
#include <string>
#include <vector>

namespace anigif::test {

struct RefFrame {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> pixels;  // top row first, in natural order even when interlaced
  bool interlaced = false;
  std::vector<uint32_t> localTable;  // 0xRRGGBB, a power of 2 in size; empty: none
  int delayCs = 0;
  int disposal = 0;
  int transparentIndex = -1;  // -1: none
};

// A GIF89a written by giflib; screen = the frames' bounding box.
std::vector<uint8_t> GiflibWrite(const std::vector<uint32_t>& globalTable,
                                 const std::vector<RefFrame>& frames);

struct SlurpedFrame {
  int left, top, width, height;
  std::vector<uint8_t> pixels;
};
// The frames as DGifSlurp decodes them; empty with error set on failure.
std::vector<SlurpedFrame> GiflibSlurp(const std::vector<uint8_t>& gif, std::string* error = nullptr);

}  // namespace anigif::test
