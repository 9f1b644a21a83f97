#pragma once
// MsgSettlement read field by field, through the offsets named beside the
// message. Only the settlement reads these frames.
#include <QString>
#include <array>
#include <cstdint>

#include "shared/cards.h"
#include "shared/message_frame.h"
#include "shared/server_messages.h"

namespace settlement {

struct SettlementReading {
  int seat = 0;  // relative seat of the frame's seat bit [0-3]
  uint32_t roomStake = 0;
  uint8_t highlight = 0;
  uint8_t currencyUnit = 0;
  uint8_t cardsLeft = 0;  // [0-13] from a sound server; checked by its users
  std::array<shared::CardCode, shared::wire::settlement::kCardCount> cards{};
  uint8_t level = 0;
  double total = 0;  // magnitudes, exact up to 2^53
  double finalResult = 0;
  double subtotal = 0;
  uint8_t baoPai = 0;
  uint8_t specialHand = 0;
  std::array<uint8_t, 4> bonus{};  // 天的, 地的, 一枝花, 无花果 in the order of the bytes
  uint8_t sign = 0;
  uint8_t capped = 0;
  QString note;  // empty when byte 109 is 0
};

// The note: a GBK text from byte 109 whose last double-byte character may take
// byte 129; it ends at the first zero byte.
QString ReadNote(const shared::MessageFrame& frame);
// Every field, the seat made relative to the own seat bit.
SettlementReading ReadSettlement(const shared::MessageFrame& frame);

}  // namespace settlement
