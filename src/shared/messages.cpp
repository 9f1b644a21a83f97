/*
 * Builds the two-way messages from a zero frame with the message number (and seat bit) set, then
 * writes fields at the wire offsets through the bounds-checked accessors.
 */
#include "shared/messages.h"

namespace shared {

using namespace wire;

MessageFrame BuildChat(const ChatFields& fields) {
  MessageFrame f = MessageFrame::WithSeat(MsgChat, fields.seatBit);
  f[chat::kPhraseList] = fields.phraseList;
  f[chat::kTarget] = fields.target;
  if (fields.phraseList == 2) f[chat::kListMark] = chat::kListMarkList2;
  f[chat::kPhraseNo] = fields.phraseNo;
  f.SetGbkText(chat::kText, chat::kTextWidth, fields.text);
  return f;
}

MessageFrame BuildDialectChat(uint8_t seatBit, uint32_t dialectCode) {
  MessageFrame f = MessageFrame::WithSeat(MsgChat, seatBit);
  // Byte 16 is also the text field's first byte; the dialect frame carries no text.
  f[chat::kDialectMark] = chat::kDialectMarkValue;
  f.SetU32BE(chat::kDialectCode, dialectCode);
  f.SetU32BE(chat::kKind, kChatKindDialect);
  return f;
}

MessageFrame BuildItemRelayChat(uint32_t kind) {
  MessageFrame f = MessageFrame::WithMsgNo(MsgChat);
  f.SetU32BE(chat::kKind, kind);
  return f;
}

MessageFrame BuildItemNotice() { return MessageFrame::WithMsgNo(MsgItemNotice); }

MessageFrame BuildItemCommand(uint16_t subCode) {
  MessageFrame f = MessageFrame::WithMsgNo(MsgItemCommand);
  // Stores subCode × 8, so 5 becomes 40 (bytes 0x00 0x28) and ItemCommandSubCode reads 40 / 8 = 5.
  // Sub-codes above 8191 wrap in the 16-bit cast.
  f.SetU16BE(item_command::kCommand, static_cast<uint16_t>(subCode * item_command::kSubCodeDivisor));
  return f;
}

MessageFrame BuildItemPrize() { return MessageFrame::WithMsgNo(MsgItemPrize); }

uint16_t ItemCommandSubCode(const MessageFrame& frame) {
  return static_cast<uint16_t>(frame.U16BE(item_command::kCommand) / item_command::kSubCodeDivisor);
}

}  // namespace shared
