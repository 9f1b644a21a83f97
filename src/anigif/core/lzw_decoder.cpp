#include "anigif/core/lzw_decoder.h"

#include <algorithm>
#include <cstring>

namespace anigif {

namespace {

constexpr unsigned kMaxCodes = 4096;
constexpr unsigned kMaxCodeWidth = 12;
// The bit reader loads 8 bytes at a time and may run up to 16 bytes past the
// last code byte before it notices; the padding keeps those loads inside.
constexpr size_t kCodePadding = 32;
// Every code's string is copied whole, and short copies move 8 or 16 bytes at
// once, so the output may overrun the frame by one string plus 16 bytes.
constexpr size_t kOutputSlack = kMaxCodes + 64;

inline uint64_t Load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;  // little-endian host: the first byte lands in the low bits
}
inline void Store64(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }

// Copies a string that was written earlier in the output. dist = dst - src.
inline void CopyString(uint8_t* dst, const uint8_t* src, size_t len, size_t dist) {
  if (len <= dist) {
    if (len <= 8) {
      Store64(dst, Load64(src));
    } else if (len <= 16) {
      const uint64_t a = Load64(src), b = Load64(src + 8);
      Store64(dst, a);
      Store64(dst + 8, b);
    } else {
      std::memcpy(dst, src, len);
    }
  } else if (dist >= 8) {
    // Overlapping forward copy: each 8-byte step reads only finished bytes.
    for (size_t i = 0; i < len; i += 8) Store64(dst + i, Load64(src + i));
  } else {
    for (size_t i = 0; i < len; ++i) dst[i] = src[i];
  }
}

}  // namespace

const char* LzwResultName(LzwResult result) {
  switch (result) {
    case LzwResult::Ok:
      return "ok";
    case LzwResult::EndCodeEarly:
      return "end code before the last pixel";
    case LzwResult::Truncated:
      return "image data ends early";
    case LzwResult::BadCodeSize:
      return "bad minimum code size";
    case LzwResult::CodeOutOfRange:
      return "code beyond the table";
  }
  return "?";
}

LzwDecoder::LzwDecoder() : m_entries(std::make_unique<Entry[]>(kMaxCodes)) {}
LzwDecoder::~LzwDecoder() = default;

void LzwDecoder::GatherCodes(std::span<const uint8_t> subBlocks) {
  if (m_codes.size() < subBlocks.size() + kCodePadding) m_codes.resize(subBlocks.size() + kCodePadding);
  size_t in = 0, out = 0;
  while (in < subBlocks.size()) {
    const size_t len = subBlocks[in++];
    if (len == 0) break;
    const size_t take = std::min(len, subBlocks.size() - in);
    std::memcpy(m_codes.data() + out, subBlocks.data() + in, take);
    out += take;
    in += take;
  }
  std::memset(m_codes.data() + out, 0, kCodePadding);
  m_codeBytes = out;
}

void LzwDecoder::ReserveOutput(size_t pixelCount) {
  if (m_outCapacity >= pixelCount + kOutputSlack) return;
  m_outCapacity = pixelCount + kOutputSlack;
  m_out = std::make_unique_for_overwrite<uint8_t[]>(m_outCapacity);
}

LzwResult LzwDecoder::Decode(int minCodeSize, std::span<const uint8_t> subBlocks, size_t pixelCount) {
  m_written = 0;
  if (minCodeSize < 1 || minCodeSize > 8) return LzwResult::BadCodeSize;
  GatherCodes(subBlocks);
  ReserveOutput(pixelCount);
  if (pixelCount == 0) return LzwResult::Ok;
  return Run(minCodeSize, pixelCount);
}

LzwResult LzwDecoder::Run(int minCodeSize, size_t total) {
  uint8_t* const out = m_out.get();
  Entry* const table = m_entries.get();
  const uint8_t* in = m_codes.data();
  int64_t bitsLeft = static_cast<int64_t>(m_codeBytes) * 8;
  uint64_t acc = 0;
  unsigned accBits = 0;

  const unsigned clear = 1u << minCodeSize, end = clear + 1;
  unsigned width = minCodeSize + 1, mask = (1u << width) - 1, next = clear + 2;
  bool havePrev = false;
  size_t prevStart = 0, prevLen = 0, pos = 0;
  LzwResult result = LzwResult::Ok;

  for (;;) {
    if (accBits < width) {
      acc |= Load64(in) << accBits;
      in += (63 - accBits) >> 3;
      accBits |= 56;
    }
    const unsigned code = static_cast<unsigned>(acc) & mask;
    acc >>= width;
    accBits -= width;
    bitsLeft -= width;
    if (bitsLeft < 0) {
      result = LzwResult::Truncated;
      break;
    }

    const size_t start = pos;
    size_t len;
    if (code < clear) {
      out[pos] = static_cast<uint8_t>(code);
      len = 1;
    } else if (code == clear) {
      width = minCodeSize + 1;
      mask = (1u << width) - 1;
      next = clear + 2;
      havePrev = false;
      continue;
    } else if (code == end) {
      result = LzwResult::EndCodeEarly;
      break;
    } else if (!havePrev) {
      result = LzwResult::CodeOutOfRange;
      break;
    } else if (code < next) {
      const Entry e = table[code];
      len = e.length;
      CopyString(out + pos, out + e.offset, len, pos - e.offset);
    } else if (code == next) {
      // The string being defined: the previous one plus its own first byte.
      len = prevLen + 1;
      CopyString(out + pos, out + prevStart, len, pos - prevStart);
    } else {
      result = LzwResult::CodeOutOfRange;
      break;
    }
    pos += len;

    if (havePrev && next < kMaxCodes) {
      // The new code's string is the previous string and the first byte of
      // this one, which lie side by side in the output.
      table[next] = Entry{static_cast<uint32_t>(prevStart), static_cast<uint32_t>(prevLen + 1)};
      ++next;
    }
    // Wider once the next free code no longer fits. Checked after the first
    // code too: with a minimum code size of 1 the first free code (4) already
    // needs 3 bits, and giflib and the other decoders widen right there.
    if (next == (1u << width) && width < kMaxCodeWidth) {
      ++width;
      mask = (1u << width) - 1;
    }
    havePrev = true;
    prevStart = start;
    prevLen = len;
    if (pos >= total) break;
  }
  m_written = std::min(pos, total);
  return m_written == total ? LzwResult::Ok : result;
}

}  // namespace anigif
