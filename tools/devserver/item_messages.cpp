/*
 * Builds the three end-of-hand item frames from the hand number and the settled amounts; each call
 * draws two values from the passed generator.
 */
#include "item_messages.h"

#include <string>

#include "dev_item_wire.h"

namespace devserver {

namespace wire = itemplugin::wire;
using shared::MessageFrame;

std::array<MessageFrame, 3> BuildHandItemMessages(int handNo, const std::array<int64_t, kSeatCount>& amounts,
                                                  std::mt19937& random) {
  MessageFrame notice = MessageFrame::WithMsgNo(wire::kMsgNotice);
  notice.SetText(wire::kNoticeText, wire::kNoticeTextWidth,
                 "第" + std::to_string(handNo) + "局：道具奖励揭晓");

  MessageFrame grant = MessageFrame::WithMsgNo(wire::kMsgCommand);
  grant.SetU16BE(wire::kCommand, wire::kSubCodeGrant * wire::kSubCodeDivisor);
  // One bit per seat: a draw of 2 sets the bit 4.
  grant[wire::kGrantSeatBit] = static_cast<uint8_t>(1u << (random() % kSeatCount));
  grant[wire::kGrantItem] = static_cast<uint8_t>(random() % wire::kItemKinds);

  MessageFrame prize = MessageFrame::WithMsgNo(wire::kMsgPrize);
  bool extraGiven = false;
  for (int s = 0; s < kSeatCount; ++s) {
    if (amounts[s] <= 0) continue;
    prize.SetU32LE(wire::kPrizeAmounts + 4 * s, static_cast<uint32_t>(amounts[s] / 2));
    // Only the first seat with a positive amount gets the extra flag; e.g. amounts -300, 100, 100,
    // 100 flag seat 1 alone, and each winner's prize is 50.
    if (!extraGiven) prize[wire::kPrizeExtra + s] = 1;
    extraGiven = true;
  }
  return {notice, grant, prize};
}

}  // namespace devserver
