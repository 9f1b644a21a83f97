/*
 * Reads and writes the fixed 272-byte protocol frame. Builders start from an all-zero frame, and
 * every typed accessor checks its byte span with CheckRange before touching the array, so a bad
 * offset raises SubscriptOutOfRange instead of reading past the frame. Integers of either byte
 * order are put together one byte at a time, and text fields stop at the first zero byte. GBK
 * fields are decoded or cut through the GBK helpers.
 */
#include "shared/message_frame.h"

#include <cstring>

#include "shared/gbk.h"
#include "shared/run_time_error.h"

namespace shared {

namespace {
// Checking offset first keeps kFrameSize - offset from wrapping. Offset 268 with width 4 passes
// (272 - 268 = 4); offset 270 with width 4 raises.
void CheckRange(size_t offset, size_t width) {
  if (offset > kFrameSize || width > kFrameSize - offset)
    Raise(ErrorNumber::SubscriptOutOfRange,
          "frame bytes " + std::to_string(offset) + "+" + std::to_string(width) + " outside the frame");
}
}  // namespace

// Needs kFrameSize readable bytes at data; the source length is not checked here.
MessageFrame MessageFrame::FromBytes(const uint8_t* data) {
  MessageFrame f;
  std::memcpy(f.bytes.data(), data, kFrameSize);
  return f;
}

MessageFrame MessageFrame::WithMsgNo(uint8_t msgNo) {
  MessageFrame f;
  f.bytes[kMsgNoOffset] = msgNo;
  return f;
}

MessageFrame MessageFrame::WithSeat(uint8_t msgNo, uint8_t seatBit) {
  MessageFrame f = WithMsgNo(msgNo);
  f.bytes[kSeatBitOffset] = seatBit;
  return f;
}

uint8_t& MessageFrame::At(size_t offset) {
  CheckRange(offset, 1);
  return bytes[offset];
}

uint8_t MessageFrame::At(size_t offset) const {
  CheckRange(offset, 1);
  return bytes[offset];
}

uint16_t MessageFrame::U16LE(size_t offset) const {
  CheckRange(offset, 2);
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

uint32_t MessageFrame::U32LE(size_t offset) const {
  CheckRange(offset, 4);
  uint32_t v = 0;
  // Walks from the highest byte down, so bytes 01 02 03 04 give 0x04030201.
  for (int i = 3; i >= 0; --i) v = v << 8 | bytes[offset + i];
  return v;
}

double MessageFrame::AmountLE(size_t offset) const {
  CheckRange(offset, 8);
  double value = 0;
  for (size_t i = 8; i-- > 0;) value = value * 256 + bytes[offset + i];
  return value;
}

uint64_t MessageFrame::U64LE(size_t offset) const {
  CheckRange(offset, 8);
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | bytes[offset + i];
  return v;
}

uint16_t MessageFrame::U16BE(size_t offset) const {
  CheckRange(offset, 2);
  return static_cast<uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

uint32_t MessageFrame::U32BE(size_t offset) const {
  CheckRange(offset, 4);
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | bytes[offset + i];
  return v;
}

void MessageFrame::SetU16LE(size_t offset, uint16_t value) {
  CheckRange(offset, 2);
  bytes[offset] = value & 0xFF;
  bytes[offset + 1] = value >> 8;
}

void MessageFrame::SetU32LE(size_t offset, uint32_t value) {
  CheckRange(offset, 4);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = (value >> (8 * i)) & 0xFF;
}

void MessageFrame::SetU16BE(size_t offset, uint16_t value) {
  CheckRange(offset, 2);
  bytes[offset] = value >> 8;
  bytes[offset + 1] = value & 0xFF;
}

void MessageFrame::SetU32BE(size_t offset, uint32_t value) {
  CheckRange(offset, 4);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = (value >> (8 * (3 - i))) & 0xFF;
}

void MessageFrame::SetU64LE(size_t offset, uint64_t value) {
  CheckRange(offset, 8);
  for (int i = 0; i < 8; ++i) bytes[offset + i] = (value >> (8 * i)) & 0xFF;
}

std::string MessageFrame::Text(size_t offset, size_t width) const {
  CheckRange(offset, width);
  size_t n = 0;
  while (n < width && bytes[offset + n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(bytes.data() + offset), n);
}

std::string MessageFrame::GbkText(size_t offset, size_t width) const {
  CheckRange(offset, width);
  std::string gbk;
  // The bound is checked only before each character, so a lead byte in the field's last position
  // pulls in the byte after the field. At the frame's last byte a lead byte is taken alone.
  for (size_t at = offset; at < offset + width && bytes[at] != 0;) {
    const size_t n = bytes[at] >= 0x80 && at + 1 < kFrameSize ? 2 : 1;
    gbk.append(reinterpret_cast<const char*>(bytes.data() + at), n);
    at += n;
  }
  std::string text = GbkToUtf8(gbk);
  // Cuts the decoded text at its first NUL; with none, find gives npos and the whole text stays.
  return text.substr(0, text.find('\0'));
}

void MessageFrame::SetText(size_t offset, size_t width, std::string_view text) {
  CheckRange(offset, width);
  // A 5-byte text in a 200-byte field copies 5 bytes and zeroes 195; an empty text zeroes the
  // whole field.
  const size_t n = std::min(width, text.size());
  std::memcpy(bytes.data() + offset, text.data(), n);
  std::memset(bytes.data() + offset + n, 0, width - n);
}

void MessageFrame::SetGbkText(size_t offset, size_t width, std::string_view gbk) {
  SetText(offset, width, GbkPrefix(gbk, width));
}

std::string DescribeFrame(const MessageFrame& frame) {
  return "frame " + std::to_string(frame.MsgNo()) + " (" + std::to_string(kFrameSize) + " bytes)";
}

}  // namespace shared
