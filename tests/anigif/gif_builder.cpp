/*
 * Writes GIF byte streams for the tests. The builder's chained calls append extensions and images
 * to a body buffer, while the screen size and the global table are kept apart. Build() then
 * prefixes the 13-byte header and the table, so Screen and GlobalTable may come after the body
 * calls. Frame encodes the pixels with the independent ReferenceLzw, reordering the rows first
 * when interlaced, unless packed codes are given, and then wraps the result in sub-blocks. Free
 * helpers make colour ramps, index patterns and one-frame files.
 */
#include "anigif/gif_builder.h"

#include <map>
#include <random>

namespace anigif::test {

namespace {

// Writes a 16-bit little-endian word, low byte first; bits above 65535 are dropped.
void PutWord(Bytes& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 255));
  out.push_back(static_cast<uint8_t>((v >> 8) & 255));
}

// Finds the smallest bit count, at least 1, with 2^bits >= count: 8 gives 3, 5 gives 3, 2 and 1
// give 1. The table-size fields store bits - 1.
int SizeBits(size_t count) {
  int bits = 1;
  while ((size_t{1} << bits) < count) ++bits;
  return bits;
}

// Writes each 0xRRGGBB colour as three bytes in red, green, blue order.
void PutTable(Bytes& out, const std::vector<uint32_t>& colors) {
  for (uint32_t c : colors) {
    out.push_back(static_cast<uint8_t>(c >> 16));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c));
  }
}

}  // namespace

GifBuilder::GifBuilder(std::string signature) : m_signature(std::move(signature)) {}

GifBuilder& GifBuilder::Screen(int width, int height) {
  m_width = width;
  m_height = height;
  return *this;
}

GifBuilder& GifBuilder::GlobalTable(std::vector<uint32_t> colors) {
  m_global = std::move(colors);
  return *this;
}

// Writes an application extension with the 11-byte identifier, then one 3-byte sub-block holding
// the byte 1 and the loop count as a word, then the terminator.
GifBuilder& GifBuilder::Loops(int count) {
  m_body.insert(m_body.end(), {0x21, 0xFF, 11});
  for (char c : std::string("NETSCAPE2.0")) m_body.push_back(static_cast<uint8_t>(c));
  m_body.insert(m_body.end(), {3, 1});
  PutWord(m_body, count);
  m_body.push_back(0);
  return *this;
}

// Puts the whole text in one sub-block, so its length byte is the text size.
GifBuilder& GifBuilder::Comment(const std::string& text) {
  m_body.insert(m_body.end(), {0x21, 0xFE});
  m_body.push_back(static_cast<uint8_t>(text.size()));
  m_body.insert(m_body.end(), text.begin(), text.end());
  m_body.push_back(0);
  return *this;
}

GifBuilder& GifBuilder::Frame(const TestFrame& f) {
  // Writes a graphic control only when a field needs one; graphicControl forces it even with every
  // value at zero. In the packed byte, disposal sits at bit 2 and up and the transparent flag at
  // bit 0, so disposal 2 with transparency gives 0x09.
  if (f.graphicControl || f.transparent || f.delayCs || f.disposal) {
    m_body.insert(m_body.end(), {0x21, 0xF9, 4});
    m_body.push_back(static_cast<uint8_t>((f.disposal << 2) | (f.transparent ? 1 : 0)));
    PutWord(m_body, f.delayCs);
    m_body.push_back(f.transparentIndex);
    m_body.push_back(0);
  }
  m_body.push_back(0x2C);
  PutWord(m_body, f.left);
  PutWord(m_body, f.top);
  PutWord(m_body, f.width);
  PutWord(m_body, f.height);
  // In the descriptor's packed byte, 0x40 marks interlacing and 0x80 a local table, whose size
  // field is bits - 1 (3 for Ramp(8)).
  uint8_t packed = f.interlaced ? 0x40 : 0;
  if (!f.localTable.empty()) packed |= 0x80 | (SizeBits(f.localTable.size()) - 1);
  m_body.push_back(packed);
  PutTable(m_body, f.localTable);
  // The code size follows the table in effect, the local one if present and otherwise the global
  // one, and is never below 2: 2 colours give 2, 4 give 2 and 256 give 8. A nonzero minCodeSize
  // overrides it.
  const size_t colors = f.localTable.empty() ? m_global.size() : f.localTable.size();
  const int minCodeSize = f.minCodeSize ? f.minCodeSize : std::max(2, SizeBits(colors));
  m_body.push_back(static_cast<uint8_t>(minCodeSize));
  Bytes data;
  if (f.codes) {
    data = *f.codes;
  } else {
    // Interlaced pixels are reordered into pass order before encoding, because the stream carries
    // rows in that order.
    data = ReferenceLzw(f.interlaced ? InterlaceRows(f.pixels, f.width, f.height) : f.pixels, minCodeSize);
  }
  const Bytes blocks = SubBlocks(data, f.subBlockSize);
  m_body.insert(m_body.end(), blocks.begin(), blocks.end());
  return *this;
}

GifBuilder& GifBuilder::Raw(const Bytes& bytes) {
  m_body.insert(m_body.end(), bytes.begin(), bytes.end());
  return *this;
}

GifBuilder& GifBuilder::Trailer() {
  m_body.push_back(';');
  return *this;
}

// Counts the 13 header bytes, 3 per global colour and the body, so tests can take the offset of
// what they append next.
size_t GifBuilder::Size() const { return 13 + 3 * m_global.size() + m_body.size(); }

Bytes GifBuilder::Build() const {
  Bytes out(m_signature.begin(), m_signature.end());
  PutWord(out, m_width);
  PutWord(out, m_height);
  // A file without a global table gets a packed byte of 0. The background index and aspect bytes
  // that follow are always 0.
  out.push_back(m_global.empty() ? 0 : static_cast<uint8_t>(0x80 | (SizeBits(m_global.size()) - 1)));
  out.push_back(0);
  out.push_back(0);
  PutTable(out, m_global);
  out.insert(out.end(), m_body.begin(), m_body.end());
  return out;
}

std::vector<uint32_t> Ramp(int n) {
  std::vector<uint32_t> t(n);
  // Entry 1, for example, is 0x01FE80; green never drops to 0 for n up to 256, so no entry is
  // black.
  for (int i = 0; i < n; ++i) t[i] = (uint32_t(i) << 16) | (uint32_t(255 - i) << 8) | 0x80;
  return t;
}

Bytes Noise(size_t n, int colors, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes b(n);
  for (auto& v : b) v = static_cast<uint8_t>(rng() % colors);
  return b;
}

Bytes Gradient(int width, int height, int colors) {
  Bytes b(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b[size_t(y) * width + x] = static_cast<uint8_t>((x + y) * colors / (width + height));
  return b;
}

// Gathers codes LSB first and flushes whole bytes. For example, (4, 3) then (1, 3) give acc 4 | 1
// << 3 = 12 over 6 bits, which goes out as one last byte, 12.
Bytes PackCodes(const std::vector<std::pair<int, int>>& codes) {
  Bytes out;
  uint32_t acc = 0;
  int bits = 0;
  for (auto [code, width] : codes) {
    acc |= static_cast<uint32_t>(code) << bits;
    bits += width;
    while (bits >= 8) {
      out.push_back(static_cast<uint8_t>(acc));
      acc >>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) out.push_back(static_cast<uint8_t>(acc));
  return out;
}

Bytes ReferenceLzw(const Bytes& pixels, int minCodeSize, bool deferClear) {
  // With minCodeSize 2, clear is 4, end is 5, the first free entry is 6 and codes start 3 bits
  // wide.
  const int clear = 1 << minCodeSize, end = clear + 1;
  std::vector<std::pair<int, int>> codes;
  std::map<std::pair<int, int>, int> dict;
  int width = minCodeSize + 1, next = clear + 2;
  codes.push_back({clear, width});
  // An empty picture still gets a clear and an end code.
  if (pixels.empty()) {
    codes.push_back({end, width});
    return PackCodes(codes);
  }
  // ent holds the code of the longest string matched so far; each new pixel extends it while the
  // pair (ent, c) is already in the map.
  int ent = pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    const int c = pixels[i];
    auto it = dict.find({ent, c});
    if (it != dict.end()) {
      ent = it->second;
      continue;
    }
    codes.push_back({ent, width});
    // Starting at width 3, adding entry 8 makes next 9 > 8, so the width becomes 4 and the next
    // code written takes 4 bits.
    if (next < 4096) {
      dict[{ent, c}] = next++;
      // The decoder widens after it has added code 2^width - 1, one code later.
      if (next > (1 << width) && width < 12) ++width;
    } else if (!deferClear) {
      codes.push_back({clear, width});
      dict.clear();
      width = minCodeSize + 1;
      next = clear + 2;
    }
    ent = c;
  }
  // The pending string and the end code go out at the final width.
  codes.push_back({ent, width});
  codes.push_back({end, width});
  return PackCodes(codes);
}

Bytes SubBlocks(const Bytes& data, int blockSize) {
  Bytes out;
  // Splits the data into chunks of at most blockSize bytes, each led by its length byte, and ends
  // with a 0 terminator; empty data gives only the 0.
  for (size_t i = 0; i < data.size(); i += blockSize) {
    const size_t n = std::min<size_t>(blockSize, data.size() - i);
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), data.begin() + i, data.begin() + i + n);
  }
  out.push_back(0);
  return out;
}

Bytes InterlaceRows(const Bytes& pixels, int width, int height) {
  Bytes out;
  // Passes take rows 0, 8, 16…, then 4, 12…, then 2, 6…, then the odd rows; for height 5 the order
  // is 0, 4, 2, 1, 3.
  const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = starts[pass]; y < height; y += steps[pass])
      out.insert(out.end(), pixels.begin() + size_t(y) * width, pixels.begin() + size_t(y + 1) * width);
  return out;
}

Bytes SimpleGif(int width, int height, const Bytes& pixels, int colors) {
  return GifBuilder()
      .Screen(width, height)
      .GlobalTable(Ramp(colors))
      .Frame(FrameAt(0, 0, width, height, pixels))
      .Trailer()
      .Build();
}

}  // namespace anigif::test
