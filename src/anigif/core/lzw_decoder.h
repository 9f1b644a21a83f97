#pragma once
// The GIF LZW decoder. It takes an image's data sub-blocks and writes colour
// indexes in stream order into a buffer it owns; FrameStrip places the rows
// (and undoes interlacing). Whatever it decoded before a fault is kept.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace anigif {

enum class LzwResult {
  Ok,              // every pixel of the frame decoded
  EndCodeEarly,    // the end code came before the last pixel
  Truncated,       // the codes ran out before the last pixel
  BadCodeSize,     // minimum code size outside 1..8
  CodeOutOfRange,  // a code beyond the next free one (or a table code right after a clear)
};
const char* LzwResultName(LzwResult result);

class LzwDecoder {
 public:
  LzwDecoder();
  ~LzwDecoder();
  LzwDecoder(const LzwDecoder&) = delete;
  LzwDecoder& operator=(const LzwDecoder&) = delete;

  // Decodes up to pixelCount indexes. subBlocks starts at the first data
  // sub-block's length byte (after the minimum code size byte) and may be cut
  // short. Codes after the end code, and pixels past pixelCount, are ignored.
  LzwResult Decode(int minCodeSize, std::span<const uint8_t> subBlocks, size_t pixelCount);

  // The indexes decoded by the last call, in stream order.
  const uint8_t* Pixels() const { return m_out.get(); }
  size_t PixelsWritten() const { return m_written; }

 private:
  struct Entry {
    uint32_t offset;  // where the code's string was written in the output
    uint32_t length;
  };

  void GatherCodes(std::span<const uint8_t> subBlocks);
  void ReserveOutput(size_t pixelCount);
  LzwResult Run(int minCodeSize, size_t pixelCount);

  std::vector<uint8_t> m_codes;  // sub-block payloads joined, then zero padding
  size_t m_codeBytes = 0;
  std::unique_ptr<uint8_t[]> m_out;
  size_t m_outCapacity = 0;
  size_t m_written = 0;
  std::unique_ptr<Entry[]> m_entries;
};

}  // namespace anigif
