#pragma once
// The 272-byte frame of the game protocol, the same in both directions.
//   offset  width  meaning
//   3       1      message number
//   6       1      a seat bit (low four bits)
//   260     2      token the server puts in its frames
//   268     4      session id, little-endian
// Zero-filled; no length field, no checksum. Every access is bounds-checked:
// an offset outside the frame raises a run-time error rather than reading on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

constexpr size_t kFrameSize = 272;
constexpr size_t kMsgNoOffset = 3;
constexpr size_t kSeatBitOffset = 6;
constexpr size_t kTokenOffset = 260;
constexpr size_t kSessionIdOffset = 268;

struct MessageFrame {
  std::array<uint8_t, kFrameSize> bytes{};

  MessageFrame() = default;
  static MessageFrame FromBytes(const uint8_t* data);  // copies kFrameSize bytes
  static MessageFrame WithMsgNo(uint8_t msgNo);
  // A frame with its message number and seat bit set, the rest 0.
  static MessageFrame WithSeat(uint8_t msgNo, uint8_t seatBit);

  uint8_t& At(size_t offset);
  uint8_t At(size_t offset) const;
  uint8_t& operator[](size_t offset) { return At(offset); }
  uint8_t operator[](size_t offset) const { return At(offset); }

  uint8_t MsgNo() const { return bytes[kMsgNoOffset]; }
  uint8_t SeatBit() const { return bytes[kSeatBitOffset] & 0x0F; }

  uint16_t U16LE(size_t offset) const;
  uint32_t U32LE(size_t offset) const;
  uint64_t U64LE(size_t offset) const;
  // An 8-byte unsigned little-endian amount (gold, points, results) as a
  // double: value × 256 + byte from the highest byte down, exact up to 2^53.
  double AmountLE(size_t offset) const;
  uint16_t U16BE(size_t offset) const;
  uint32_t U32BE(size_t offset) const;
  void SetU16LE(size_t offset, uint16_t value);
  void SetU32LE(size_t offset, uint32_t value);
  void SetU16BE(size_t offset, uint16_t value);
  void SetU32BE(size_t offset, uint32_t value);
  void SetU64LE(size_t offset, uint64_t value);

  // The bytes of a text field: up to the first zero byte or the field's end.
  std::string Text(size_t offset, size_t width) const;
  // A GBK text field read as the server writes it, as UTF-8: a byte of 0x80
  // or more and the byte after it are one character, even where that byte is
  // the one past the field's end; the text ends at the first zero byte, also
  // one taken as such a second byte.
  std::string GbkText(size_t offset, size_t width) const;
  // Writes bytes into a field, cut to its width; the rest of the field is zeroed.
  void SetText(size_t offset, size_t width, std::string_view text);
  // The same for GBK text: cut so that no double-byte character is split.
  void SetGbkText(size_t offset, size_t width, std::string_view gbk);

  uint16_t Token() const { return U16LE(kTokenOffset); }
  uint32_t SessionId() const { return U32LE(kSessionIdOffset); }

  const uint8_t* data() const { return bytes.data(); }
  uint8_t* data() { return bytes.data(); }
  bool operator==(const MessageFrame&) const = default;
};

// A frame for logs: its number and size, never its contents (frames carry
// the login key and the token).
std::string DescribeFrame(const MessageFrame& frame);

// Cuts a byte stream into frames. Holds at most one partial frame; used by
// the development server and the tests (the client has its own rings).
class FrameAssembler {
 public:
  // Appends bytes; calls onFrame for each frame that completes.
  template <typename OnFrame>
  void Feed(const uint8_t* data, size_t size, OnFrame onFrame) {
    for (size_t i = 0; i < size; ++i) {
      m_partial.bytes[m_filled++] = data[i];
      if (m_filled == kFrameSize) {
        m_filled = 0;
        onFrame(m_partial);
      }
    }
  }
  size_t Pending() const { return m_filled; }

 private:
  MessageFrame m_partial;
  size_t m_filled = 0;
};

}  // namespace shared
