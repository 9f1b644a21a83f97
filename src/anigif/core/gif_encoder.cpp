/*
 * Writes one strip frame as a complete single-image GIF. WriteHeader emits the fixed header,
 * table, optional control extension and descriptor. EncodeFrameAsGif then walks the frame's pixels
 * through an LZW dictionary kept in an open-addressed hash table, passing each finished code to
 * CodePacker. CodePacker gathers variable-width codes into length-prefixed sub-blocks written
 * straight into the output, with its width raised by the encoder as codes grow; Flush must follow
 * the last code, before the terminator and trailer.
 */
#include "anigif/core/gif_encoder.h"

#include <array>

namespace anigif {

namespace {

constexpr int kHashSize = 5003;
constexpr int kHashShift = 4;  // 5003 doubles 4 times before it reaches 65536
constexpr int kClearCode = 256;
constexpr int kEndCode = 257;
constexpr int kMaxCode = 4096;

// Packs codes LSB first into 254-byte data sub-blocks.
class CodePacker {
 public:
  explicit CodePacker(std::vector<uint8_t>& out) : m_out(out) {}

  int width = 9;

  // m_fill is the next data slot, 1..254; when the byte just stored fills slot 254, the whole
  // 255-byte packet goes out with length 254 and filling restarts at slot 1.
  void Emit(int code) {
    m_acc |= static_cast<uint32_t>(code) << m_bits;
    m_bits += width;
    while (m_bits >= 8) {
      m_packet[m_fill] = static_cast<uint8_t>(m_acc & 255);
      m_acc >>= 8;
      m_bits -= 8;
      if (m_fill == 254) {
        m_packet[0] = 254;
        m_out.insert(m_out.end(), m_packet.begin(), m_packet.end());
        m_fill = 0;
      }
      ++m_fill;
    }
  }

  void Flush() {
    if (m_bits > 0) m_packet[m_fill++] = static_cast<uint8_t>(m_acc);
    m_bits = 0;
    m_acc = 0;
    if (m_fill > 1) {
      m_packet[0] = static_cast<uint8_t>(m_fill - 1);
      m_out.insert(m_out.end(), m_packet.begin(), m_packet.begin() + m_fill);
    }
    m_fill = 1;
  }

 private:
  std::vector<uint8_t>& m_out;
  std::array<uint8_t, 255> m_packet{};  // [0] length, [1..254] data
  int m_fill = 1;
  uint32_t m_acc = 0;
  int m_bits = 0;
};

void PutWord(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 255));
  out.push_back(static_cast<uint8_t>((v >> 8) & 255));
}

// Header layout: 0 "GIF89a"; 6 width, 8 height; 10 0x87 (global table of 256,
// resolution field 0); 11 background 0; 12 aspect 0; 13 the table (768 bytes);
// 781 for a transparent frame: 21 F9 04 01 00 00 index 00; then the image
// descriptor (2C, 0, 0, width, height, packed 0) and code size 8.
void WriteHeader(std::vector<uint8_t>& out, const GifFrame& frame, const ColorTable& table) {
  for (char c : {'G', 'I', 'F', '8', '9', 'a'}) out.push_back(static_cast<uint8_t>(c));
  PutWord(out, frame.width);
  PutWord(out, frame.height);
  out.insert(out.end(), {0x87, 0, 0});
  for (int i = 0; i < 256; ++i) {
    const uint32_t c = i < table.count ? table.colors[i] : 0;
    out.insert(out.end(),
               {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
  }
  if (frame.isTransparent) out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, frame.transparentIndex, 0});
  out.push_back(0x2C);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, frame.width);
  PutWord(out, frame.height);
  out.push_back(0);
  out.push_back(8);
}

}  // namespace

std::vector<uint8_t> EncodeFrameAsGif(const FrameStrip& strip, const GifFrame& frame,
                                      const ColorTable& table) {
  if (frame.width <= 0 || frame.height <= 0 || !strip.Exists()) return {};
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(frame.width) * frame.height + 801);
  WriteHeader(out, frame, table);

  // A slot holds the key (pixel << 12) + prefix code and the code given to that pair; -1 marks an
  // empty slot.
  std::vector<int32_t> hashKeys(kHashSize, -1), codes(kHashSize, 0);
  CodePacker packer(out);
  // largest is the highest code the current width holds (511 at 9 bits); 256 and 257 are clear and
  // end, so dictionary codes start at 258.
  int largest = 511, nextFree = 258;
  packer.Emit(kClearCode);

  // ent is the code of the string matched so far, seeded with the first pixel, which is why row 0
  // starts at x = 1.
  int ent = strip.Row(0)[frame.stripX];
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t* row = strip.Row(y) + frame.stripX;
    for (int x = y == 0 ? 1 : 0; x < frame.width; ++x) {
      const int c = row[x];
      const int32_t key = (c << 12) + ent;
      int i = (c << kHashShift) ^ ent;
      if (hashKeys[i] == key) {
        ent = codes[i];
        continue;
      }
      if (hashKeys[i] >= 0) {
        const int d = i == 0 ? 1 : kHashSize - i;
        bool found = false;
        do {
          i -= d;
          if (i < 0) i += kHashSize;
          if (hashKeys[i] == key) {
            found = true;
            break;
          }
        } while (hashKeys[i] > 0);
        if (found) {
          ent = codes[i];
          continue;
        }
      }
      // The pair is new: emit the matched prefix, start a new string with this pixel and record
      // the pair under the next free code.
      packer.Emit(ent);
      ent = c;
      codes[i] = nextFree;
      hashKeys[i] = key;
      if (nextFree > largest) {
        // Dictionary full: emit clear and restart at 9 bits; nextFree 257 becomes 258 after the
        // increment below.
        if (nextFree == kMaxCode) {
          packer.Emit(kClearCode);
          std::fill(hashKeys.begin(), hashKeys.end(), -1);
          packer.width = 9;
          nextFree = 257;
        } else {
          ++packer.width;
        }
        largest = (1 << packer.width) - 1;
      }
      ++nextFree;
    }
  }
  packer.Emit(ent);
  packer.Emit(kEndCode);
  packer.Flush();
  out.push_back(0);
  out.push_back(';');
  return out;
}

}  // namespace anigif
