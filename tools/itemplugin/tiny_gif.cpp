/*
 * Writes a one-frame GIF89a image: the header, a four-colour global table and a graphic control
 * block that makes index 3 transparent come first, then the pixel indices as three-bit codes.
 * BitWriter packs the codes least significant bit first. A clear code every two pixels stops the
 * decoder's table from growing, so the codes never widen and nothing is compressed. The packed
 * bytes are then cut into length-led sub-blocks and closed with a zero block and the trailer byte.
 */
#include "tiny_gif.h"

#include <algorithm>

namespace itemplugin {

namespace {

constexpr int kMinCodeSize = 2;  // four colours
constexpr int kCodeWidth = 3;
constexpr int kClear = 4, kEnd = 5;
// With a minimum code size of 2, the first free table entry is 6. After each clear, only the
// second pixel adds an entry, so the next free entry never passes 7 and the code width stays at
// three bits.
constexpr int kPixelsPerClear = 2;  // the table then never reaches eight entries

void Put16(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Packs codes least significant bit first.
class BitWriter {
 public:
  void Put(int code) {
    m_acc |= static_cast<uint32_t>(code) << m_bits;
    m_bits += kCodeWidth;
    while (m_bits >= 8) {
      m_bytes.push_back(static_cast<uint8_t>(m_acc & 0xFF));
      m_acc >>= 8;
      m_bits -= 8;
    }
  }
  std::vector<uint8_t> Finish() {
    // A partial last byte goes out with its unused upper bits zero.
    if (m_bits > 0) m_bytes.push_back(static_cast<uint8_t>(m_acc & 0xFF));
    return m_bytes;
  }

 private:
  std::vector<uint8_t> m_bytes;
  uint32_t m_acc = 0;
  int m_bits = 0;
};

}  // namespace

std::vector<uint8_t> WriteGif(int width, int height, const uint32_t (&colours)[4],
                              const std::function<int(int x, int y)>& pixel) {
  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(out, width);
  Put16(out, height);
  out.insert(out.end(), {0x81, 0, 0});  // global table of 4 colours
  for (uint32_t c : colours) out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  out.insert(out.end(), {0x21, 0xF9, 4, 0x01, 0, 0, 3, 0});  // index 3 transparent
  out.push_back(0x2C);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, width);
  Put16(out, height);
  out.push_back(0);
  out.push_back(kMinCodeSize);
  BitWriter bits;
  int run = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (run % kPixelsPerClear == 0) bits.Put(kClear);
      bits.Put(pixel(x, y) & 3);
      ++run;
    }
  bits.Put(kEnd);
  const std::vector<uint8_t> data = bits.Finish();
  // Each GIF sub-block holds at most 255 bytes and starts with its length. A 32 by 32 picture
  // gives 512 clears, 1024 pixel codes and one end code: 1537 codes of 3 bits is 4611 bits, or 577
  // bytes. That makes blocks of 255, 255 and 67 bytes.
  for (size_t i = 0; i < data.size(); i += 255) {
    const size_t n = std::min<size_t>(255, data.size() - i);
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), data.begin() + i, data.begin() + i + n);
  }
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

}  // namespace itemplugin
