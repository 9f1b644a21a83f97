#pragma once
// The development plug-in's own item messages, as the development server
// sends them at the end of each hand (before its result frames, so that the
// prize is known when the results come). The client passes these frames to
// the plug-in untouched; their contents are the plug-in's own.
//
// Message 44, a notice:
//   offset  width  meaning
//   3       1      44
//   16      200    UTF-8 text, zero-filled
// Message 45, an item granted:
//   3       1      45
//   8       2      command, big-endian: sub-code times 8 (sub-code 1: grant)
//   10      1      seat bit of the seat that gets the item
//   11      1      item number 0..3
// Message 46, the hand's prizes:
//   3       1      46
//   16      16     per seat bit 1, 2, 4, 8 in turn: coins won, 32-bit little-endian
//   32      4      per seat in the same order: 1 when the prize comes with an extra line
#include <cstddef>
#include <cstdint>

namespace itemplugin::wire {

constexpr uint8_t kMsgNotice = 44, kMsgCommand = 45, kMsgPrize = 46;

constexpr size_t kNoticeText = 16, kNoticeTextWidth = 200;

constexpr size_t kCommand = 8;
constexpr uint16_t kSubCodeDivisor = 8;
constexpr uint16_t kSubCodeGrant = 1;
constexpr size_t kGrantSeatBit = 10, kGrantItem = 11;
constexpr int kItemKinds = 4;

constexpr size_t kPrizeAmounts = 16, kPrizeExtra = 32;
constexpr int kSeats = 4;

}  // namespace itemplugin::wire
