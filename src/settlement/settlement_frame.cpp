/*
 * Decodes one settlement frame into a SettlementReading, taking each field from its fixed offset,
 * making the seat relative to the own seat, and converting the note from GBK.
 */
#include "settlement/settlement_frame.h"

#include <string>

#include "shared/gbk.h"
#include "shared/seat_state.h"

namespace settlement {

namespace wire = shared::wire::settlement;

QString ReadNote(const shared::MessageFrame& frame) {
  if (frame[wire::kNote] == 0) return QString();
  std::string bytes;
  const size_t end = wire::kNote + wire::kNoteWidth;
  // A byte of 0x80 or above is copied together with the byte after it, so a double-byte character
  // is never split. Copying stops at a zero byte or at the end of the field.
  for (size_t i = wire::kNote; i < end;) {
    const uint8_t b = frame[i];
    if (b == 0) break;
    bytes.push_back(static_cast<char>(b));
    if (b >= 0x80) {
      const uint8_t trail = frame[i + 1];
      if (trail == 0) break;
      bytes.push_back(static_cast<char>(trail));
      i += 2;
    } else {
      ++i;
    }
  }
  return QString::fromStdString(shared::GbkToUtf8(bytes));
}

SettlementReading ReadSettlement(const shared::MessageFrame& frame) {
  SettlementReading r;
  // The seat is made relative to the seat bit kept in g_atSeatHand[0].
  r.seat = shared::RelativeSeat(frame.SeatBit(), shared::g_atSeatHand[0].seatBit);
  r.roomStake = frame.U32BE(wire::kRoomStake);
  r.highlight = frame[wire::kHighlight];
  r.currencyUnit = frame[wire::kCurrencyUnit];
  r.cardsLeft = frame[wire::kCardsLeft];
  for (size_t k = 0; k < wire::kCardCount; ++k) r.cards[k] = frame.U32LE(wire::CardOffset(k));
  r.level = frame[wire::kLevel];
  r.total = frame.AmountLE(wire::kTotal);
  r.finalResult = frame.AmountLE(wire::kFinal);
  r.subtotal = frame.AmountLE(wire::kSubtotal);
  r.baoPai = frame[wire::kBaoPai];
  r.specialHand = frame[wire::kSpecialHand];
  r.bonus = {frame[wire::kFlagTianDe], frame[wire::kFlagDiDe], frame[wire::kFlagYiZhiHua],
             frame[wire::kFlagWuHuaGuo]};
  r.sign = frame[wire::kSign];
  r.capped = frame[wire::kCapped];
  r.note = ReadNote(frame);
  return r;
}

}  // namespace settlement
