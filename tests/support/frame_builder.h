#pragma once
// Changes a frame field by field, for the frames no message builder makes:
// a hostile count, a token, a number outside the catalogue.
//   FrameBuilder(BuildDeal({.seatBit = 4})).Byte(wire::deal::kCardCount, 200)
// Every message has its builder in shared/messages.h; start from it.
#include <QString>

#include "shared/message_frame.h"

namespace testsupport {

class FrameBuilder {
 public:
  explicit FrameBuilder(uint8_t msgNo) : m_frame(shared::MessageFrame::WithMsgNo(msgNo)) {}
  explicit FrameBuilder(const shared::MessageFrame& frame) : m_frame(frame) {}

  FrameBuilder& Seat(uint8_t seatBit) { return Byte(shared::kSeatBitOffset, seatBit); }
  FrameBuilder& Byte(size_t offset, uint8_t value) {
    m_frame[offset] = value;
    return *this;
  }
  FrameBuilder& U16LE(size_t offset, uint16_t value) {
    m_frame.SetU16LE(offset, value);
    return *this;
  }
  FrameBuilder& U32LE(size_t offset, uint32_t value) {
    m_frame.SetU32LE(offset, value);
    return *this;
  }
  FrameBuilder& U32BE(size_t offset, uint32_t value) {
    m_frame.SetU32BE(offset, value);
    return *this;
  }
  FrameBuilder& U64LE(size_t offset, uint64_t value) {
    m_frame.SetU64LE(offset, value);
    return *this;
  }
  // GBK bytes of text, cut to width.
  FrameBuilder& Text(size_t offset, size_t width, const QString& text);
  FrameBuilder& Token(uint8_t b0, uint8_t b1) {
    return Byte(shared::kTokenOffset, b0).Byte(shared::kTokenOffset + 1, b1);
  }

  shared::MessageFrame Build() const { return m_frame; }
  operator shared::MessageFrame() const { return m_frame; }

 private:
  shared::MessageFrame m_frame;
};

}  // namespace testsupport
