#pragma once
// Builds GIF files byte by byte for the tests, with a plain reference LZW
// encoder of its own (a map, no hashing) so that the product's decoder is
// checked against independent bytes. Raw code streams can be packed by hand
// for the LZW conformance cases.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace anigif::test {

using Bytes = std::vector<uint8_t>;

struct TestFrame {
  int left = 0, top = 0, width = 0, height = 0;
  Bytes pixels;  // width * height indexes, top row first
  bool graphicControl = false;
  int delayCs = 0;  // [1/100 s]
  int disposal = 0;
  bool transparent = false;
  uint8_t transparentIndex = 0;
  std::vector<uint32_t> localTable;  // 0xRRGGBB; empty: none
  bool interlaced = false;
  int minCodeSize = 0;         // 0: from the table size (at least 2)
  std::optional<Bytes> codes;  // packed LZW bytes instead of encoding pixels
  int subBlockSize = 255;
};

// A frame of width x height at (left, top) with the given indexes: a
// TestFrame, or giflib_io's RefFrame, which names these fields alike.
template <typename FrameType = TestFrame>
FrameType FrameAt(int left, int top, int width, int height, Bytes pixels) {
  FrameType f;
  f.left = left;
  f.top = top;
  f.width = width;
  f.height = height;
  f.pixels = std::move(pixels);
  return f;
}

class GifBuilder {
 public:
  explicit GifBuilder(std::string signature = "GIF89a");
  GifBuilder& Screen(int width, int height);
  GifBuilder& GlobalTable(std::vector<uint32_t> colors);  // count must be a power of 2 (2..256)
  GifBuilder& Loops(int count);
  GifBuilder& Comment(const std::string& text);
  GifBuilder& Frame(const TestFrame& frame);
  GifBuilder& Raw(const Bytes& bytes);
  GifBuilder& Trailer();
  // Offset the next appended byte will have.
  size_t Size() const;
  Bytes Build() const;

 private:
  void Header() const;
  std::string m_signature;
  int m_width = 0, m_height = 0;
  std::vector<uint32_t> m_global;
  Bytes m_body;
};

// A table of n distinct colours, none black: red i, green 255 - i, blue 0x80.
std::vector<uint32_t> Ramp(int n);
// Index pattern helpers.
Bytes Noise(size_t n, int colors, uint32_t seed);
Bytes Gradient(int width, int height, int colors);

// Reference encoder: clear first, clear again when the table is full unless
// deferClear (then codes go on at 12 bits without new entries), end code last.
Bytes ReferenceLzw(const Bytes& pixels, int minCodeSize, bool deferClear = false);
// Packs (code, width) pairs LSB first.
Bytes PackCodes(const std::vector<std::pair<int, int>>& codes);
// Wraps packed bytes into sub-blocks with a terminator.
Bytes SubBlocks(const Bytes& data, int blockSize = 255);
// Rows reordered into the interlaced stream order.
Bytes InterlaceRows(const Bytes& pixels, int width, int height);

// One frame GIF with a global ramp table of the given colour count.
Bytes SimpleGif(int width, int height, const Bytes& pixels, int colors = 256);

}  // namespace anigif::test
