#include "anigif/core/gif_stream.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace anigif {

namespace {

// Block layout (offsets from the block's first byte):
//   header       0: "GIF87a"/"GIF89a"; 6..9 screen width, height; 10 packed
//                (bit 7 global table, bits 0..2 size); 11 background; 12 aspect
//   "!" F9       0 "!", 1 0xF9, 2 size (taken as 4), 3 packed (bits 2..4
//                disposal, bit 0 transparent), 4..5 delay [1/100 s],
//                6 transparent index, 7 terminator
//   "!" FF       0 "!", 1 0xFF, 2 size, 3.. identifier; sub-blocks follow;
//                NETSCAPE2.0: sub-block 3, 1, loop count (2 bytes)
//   ","          0 ",", 1..8 left, top, width, height, 9 packed (bit 7 local
//                table, bit 6 interlaced, bits 0..2 size); local table;
//                LZW code size; data sub-blocks; 0
//   ";"          trailer
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : m_data(data) {}

  size_t pos = 0;

  std::optional<uint8_t> Byte() {
    if (pos >= m_data.size()) return std::nullopt;
    return m_data[pos++];
  }
  std::optional<uint16_t> Word() {
    if (pos + 1 >= m_data.size() || pos + 1 < pos) return std::nullopt;
    const uint16_t v = static_cast<uint16_t>(m_data[pos] | (m_data[pos + 1] << 8));
    pos += 2;
    return v;
  }
  // n bytes as text, or "" (position unchanged) when fewer remain.
  std::string_view Text(size_t n) {
    if (pos > m_data.size() || m_data.size() - pos < n) return {};
    std::string_view s(reinterpret_cast<const char*>(m_data.data() + pos), n);
    pos += n;
    return s;
  }
  // A table is read only when at least one byte follows it.
  bool ColorTableInto(ColorTable& table, int sizeBits) {
    const size_t count = size_t{1} << sizeBits;
    if (pos >= m_data.size() || m_data.size() - pos <= 3 * count) return false;
    for (size_t i = 0; i < count; ++i, pos += 3)
      table.colors[i] = (uint32_t{m_data[pos]} << 16) | (uint32_t{m_data[pos + 1]} << 8) | m_data[pos + 2];
    table.count = static_cast<int>(count);
    return true;
  }
  // Moves past a run of data sub-blocks and its zero terminator; running off
  // the end is noticed by the next read.
  void SkipSubBlocks() {
    while (pos < m_data.size() && m_data[pos] != 0) pos += size_t{m_data[pos]} + 1;
    ++pos;
  }
  size_t Size() const { return m_data.size(); }

 private:
  std::span<const uint8_t> m_data;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

ParsedGif Fail(ParseResult result) {
  ParsedGif gif;
  gif.result = result;
  return gif;
}

// The graphic control extension, from after its label. A disposal of 3 on the
// first image, or above 3 anywhere, becomes 0.
std::optional<GifFrame> ReadGraphicControl(Reader& in, size_t framesSoFar) {
  GifFrame pending;
  pending.dataStart = in.pos - 2;
  if (!in.Byte()) return std::nullopt;  // block size, taken as 4
  const auto packed = in.Byte();
  if (!packed) return std::nullopt;
  pending.disposal = static_cast<uint8_t>((*packed >> 2) & 7);
  if (pending.disposal > 3 || (pending.disposal == 3 && framesSoFar == 0)) pending.disposal = 0;
  const auto delay = in.Word();
  if (!delay) return std::nullopt;
  pending.delayMs = int32_t{*delay} * 10;
  pending.isTransparent = *packed & 1;
  if (pending.isTransparent) {
    const auto index = in.Byte();
    if (!index) return std::nullopt;
    pending.transparentIndex = *index;
  }
  in.pos = pending.dataStart + 7;
  in.SkipSubBlocks();
  return pending;
}

}  // namespace

const char* ParseResultName(ParseResult result) {
  switch (result) {
    case ParseResult::Ok:
      return "ok";
    case ParseResult::Truncated:
      return "data ends early";
    case ParseResult::UnknownBlock:
      return "unknown block";
    case ParseResult::NotGif:
      return "not a GIF";
    case ParseResult::NoColorTable:
      return "image without a colour table";
    case ParseResult::TooManyFrames:
      return "too many frames";
  }
  return "?";
}

namespace {

// The walk behind both entry points; with firstImageOnly it stops after the
// first image's LZW code size byte, before any of its data sub-blocks.
ParsedGif ParseBlocks(std::span<const uint8_t> data, const GifCaps& caps, bool firstImageOnly) {
  Reader in(data);
  const std::string_view signature = in.Text(6);
  if (!EqualsIgnoringCase(signature, "gif89a") && !EqualsIgnoringCase(signature, "gif87a"))
    return Fail(ParseResult::NotGif);

  ParsedGif gif;
  gif.result = ParseResult::Truncated;
  gif.colorTables.resize(1);
  bool haveGlobalTable = false;
  GifFrame pending;

  const auto screenWidth = in.Word(), screenHeight = in.Word();
  const auto screenPacked = in.Byte();
  const auto background = in.Byte();
  if (!screenWidth || !screenHeight || !screenPacked || !background) return gif;
  gif.screenWidth = *screenWidth;
  gif.screenHeight = *screenHeight;
  in.pos = 13;
  if (*screenPacked & 0x80) {
    if (!in.ColorTableInto(gif.colorTables[0], (*screenPacked & 7) + 1)) return gif;
    haveGlobalTable = true;
    gif.backgroundIndex = *background;
  }

  for (;;) {
    const auto block = in.Byte();
    if (!block) return gif;
    if (*block == 0) continue;
    if (*block == '!') {
      const auto label = in.Byte();
      if (!label) return gif;
      if (*label == 0xFF) {
        const auto size = in.Byte();
        if (!size) return gif;
        if (EqualsIgnoringCase(in.Text(*size), "NETSCAPE2.0")) {
          const auto subBlock = in.Byte();
          if (!subBlock) return gif;
          if (*subBlock == 3) {
            in.pos += 1;  // the sub-block's index byte
            const auto loops = in.Word();
            if (!loops) return gif;
            gif.loops = *loops;
          } else {
            in.pos -= 1;  // skip the sub-block whole
          }
        }
        in.SkipSubBlocks();
      } else if (*label == 0xF9) {
        const auto control = ReadGraphicControl(in, gif.frames.size());
        if (!control) return gif;
        pending = *control;
      } else {
        in.SkipSubBlocks();  // comment, plain text, others; a pending control stays
      }
    } else if (*block == ',') {
      GifFrameSpan span;
      span.start = in.pos - 1;
      if (pending.dataStart == 0) pending.dataStart = span.start;
      const auto left = in.Word(), top = in.Word(), width = in.Word(), height = in.Word();
      if (!left || !top || !width || !height) return gif;
      const auto packed = in.Byte();
      if (!packed) return gif;
      if (*packed & 0x80) {
        ColorTable local;
        if (!in.ColorTableInto(local, (*packed & 7) + 1)) return gif;
        gif.colorTables.push_back(local);
        pending.colorTable = static_cast<int32_t>(gif.colorTables.size() - 1);
      } else if (!haveGlobalTable) {
        return Fail(ParseResult::NoColorTable);
      }
      if (!in.Byte()) return gif;  // LZW minimum code size, read by the decoder
      if (!firstImageOnly) in.SkipSubBlocks();
      span.length = std::min(in.pos, data.size()) - span.start;

      if (static_cast<int64_t>(gif.frames.size()) >= caps.maxFrames) return Fail(ParseResult::TooManyFrames);
      pending.left = *left;
      pending.top = *top;
      pending.width = *width;
      pending.height = *height;
      pending.interlaced = (*packed & 0x40) != 0;
      gif.imageWidth = std::max(gif.imageWidth, pending.left + pending.width);
      gif.imageHeight = std::max(gif.imageHeight, pending.top + pending.height);
      gif.frames.push_back(pending);
      gif.spans.push_back(span);
      pending = GifFrame{};  // a graphic control applies to the next image only
      if (firstImageOnly) {
        gif.result = ParseResult::Ok;
        return gif;
      }
    } else {
      gif.result = *block == ';' ? ParseResult::Ok : ParseResult::UnknownBlock;
      return gif;
    }
  }
}

}  // namespace

std::span<const uint8_t> ImageCodes(std::span<const uint8_t> gif, const GifFrameSpan& span) {
  const std::span<const uint8_t> block = gif.subspan(span.start, span.length);
  size_t at = 10;
  if (block.size() > 9 && (block[9] & 0x80)) at += size_t{3} << ((block[9] & 7) + 1);
  if (block.size() <= at) return {};
  return block.subspan(at);
}

ParsedGif ParseGifStream(std::span<const uint8_t> data, const GifCaps& caps) {
  return ParseBlocks(data, caps, false);
}

ParsedGif ParseFirstImageHead(std::span<const uint8_t> data) { return ParseBlocks(data, GifCaps{}, true); }

}  // namespace anigif
