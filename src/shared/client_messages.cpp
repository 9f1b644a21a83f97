/*
 * Builds the fixed-size frames the client sends, one builder per message. Each builder starts from
 * a frame made by MessageFrame::WithMsgNo or WithSeat, writes its fields at the offsets in the
 * wire namespaces and returns the frame by value, so calls share no state. Login and reconnect
 * share one writer, ready and leave another. The last-card play goes through BuildPlay, so
 * BuildPlay's size checks apply to it too.
 */
#include "shared/client_messages.h"

#include <algorithm>
#include <string_view>

#include "shared/run_time_error.h"

namespace shared {

using namespace wire;

namespace {

// One byte per character from offset on; raises past the frame's end.
void WriteBytes(MessageFrame& f, size_t offset, std::string_view bytes) {
  for (const char c : bytes) f.At(offset++) = static_cast<uint8_t>(c);
}

MessageFrame LoginFrame(uint8_t msgNo, const LoginFields& fields) {
  MessageFrame f = MessageFrame::WithMsgNo(msgNo);
  f.SetU32BE(login::kDialectCode, fields.dialectCode);
  f[login::kLoginFlag] = login::kLoginFlagValue;
  // The account is written before the key, so an account longer than 16 bytes is cut off at 32 by
  // the key.
  WriteBytes(f, login::kAccount, fields.account);
  WriteBytes(f, login::kLoginKey, fields.loginKey);
  f[kTokenOffset] = fields.token[0];
  f[kTokenOffset + 1] = fields.token[1];
  f.SetU32LE(kSessionIdOffset, fields.sessionId);
  return f;
}

// The wild card's stood-for rank sits in these bits; masking them out leaves rank 0.
constexpr CardCode kStandsForRankBits = 0xF0;

MessageFrame ReadyFrame(uint8_t seatBit, uint8_t action) {
  MessageFrame f = MessageFrame::WithSeat(MsgReady, seatBit);
  f[ready::kAction] = action;
  return f;
}

}  // namespace

MessageFrame BuildLogin(const LoginFields& fields) { return LoginFrame(MsgLogin, fields); }

MessageFrame BuildReconnect(const LoginFields& fields) { return LoginFrame(MsgReconnect, fields); }

MessageFrame BuildReady(uint8_t seatBit) { return ReadyFrame(seatBit, ready::kActionReady); }

MessageFrame BuildLeave(uint8_t seatBit) { return ReadyFrame(seatBit, ready::kActionLeave); }

MessageFrame BuildBid(uint8_t seatBit, bool accept) {
  MessageFrame f = MessageFrame::WithSeat(MsgBid, seatBit);
  f[bid::kAccept] = accept ? 1 : 0;
  return f;
}

MessageFrame BuildPlay(const PlayFields& fields) {
  // Any nonzero wild rank selects the single-reading layout, whose ranks start at 33. That caps
  // the ids at 13 (bytes 20..32) instead of 20.
  const bool hasWildRanks =
      std::any_of(fields.wildRanks.begin(), fields.wildRanks.end(), [](uint8_t r) { return r != 0; });
  const size_t maxIds = hasWildRanks ? play::kMaxIdsWithWildRanks : play::kMaxCardIds;
  if (fields.cardIds.size() > maxIds)
    Raise(ErrorNumber::SubscriptOutOfRange, std::to_string(fields.cardIds.size()) + " card ids in a play");
  MessageFrame f = MessageFrame::WithSeat(MsgPlay, fields.seatBit);
  f[play::kAction] = play::kActionPlay;
  f[play::kWildCount] = fields.wildCount;
  f[play::kCardCount] = static_cast<uint8_t>(fields.cardIds.size());
  f[play::kComboType] = fields.comboType;
  std::copy(fields.cardIds.begin(), fields.cardIds.end(), f.bytes.begin() + play::kCardIds);
  if (hasWildRanks)
    std::copy(fields.wildRanks.begin(), fields.wildRanks.end(), f.bytes.begin() + play::kWildRanks);
  for (size_t k = 0; k < fields.wildCards.size(); ++k) {
    // Record k takes bytes 40+4k..43+4k and must end by the token at 260. So k=54 ends exactly at
    // 260, and k=55 raises.
    if (play::WildCardOffset(k) + kCardCodeWidth > kTokenOffset)
      Raise(ErrorNumber::SubscriptOutOfRange, "too many wild cards in a play");
    f.SetU32LE(play::WildCardOffset(k), fields.wildCards[k]);
  }
  return f;
}

MessageFrame BuildLastCardPlay(uint8_t seatBit, CardCode card) {
  PlayFields fields{
      .seatBit = seatBit, .comboType = ComboSingle, .cardIds = {static_cast<uint8_t>(CardId(card))}};
  if (CardIsWild(card)) {
    fields.wildCount = 1;
    fields.wildCards = {card & ~kStandsForRankBits};  // it stands for nothing here
  }
  return BuildPlay(fields);
}

MessageFrame BuildPass(uint8_t seatBit) {
  MessageFrame f = MessageFrame::WithSeat(MsgPlay, seatBit);
  f[play::kAction] = play::kActionPass;
  return f;
}

// Carries only the message number and seat bit.
MessageFrame BuildKeepAlive(uint8_t seatBit) { return MessageFrame::WithSeat(MsgKeepAlive, seatBit); }

}  // namespace shared
