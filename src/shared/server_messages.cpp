/*
 * Builds each server-to-client message as a MessageFrame by writing its fields at the offsets from
 * the wire namespaces. Every builder starts from a frame carrying the message number and, for most
 * messages, a seat byte, then writes its fields in a fixed order. Where two fields share bytes,
 * the later write wins. Card lists all go through WriteCards, which checks the count against the
 * room before writing any card.
 */
#include "shared/server_messages.h"

#include "shared/run_time_error.h"

namespace shared {

using namespace wire;

namespace {

// Card codes from offset on, four bytes each; at most maxCards of them.
template <typename Cards>
void WriteCards(MessageFrame& f, size_t offset, const Cards& cards, size_t maxCards) {
  // The limit is in cards, not bytes: a played frame holds (203 - 20) / 4 = 45 cards, so a 46th is
  // refused before anything is written.
  if (cards.size() > maxCards)
    Raise(ErrorNumber::SubscriptOutOfRange,
          std::to_string(cards.size()) + " cards where " + std::to_string(maxCards) + " fit");
  for (const CardCode card : cards) {
    f.SetU32LE(offset, card);
    offset += kCardCodeWidth;
  }
}

}  // namespace

MessageFrame BuildDeal(const DealFields& fields) {
  MessageFrame f = MessageFrame::WithSeat(MsgDeal, fields.seatBit);
  WriteCards(f, deal::kCards, fields.cards, deal::kMaxCards);
  // The count byte comes from the vector's size after WriteCards has checked it, so it matches the
  // cards actually written.
  f[deal::kCardCount] = static_cast<uint8_t>(fields.cards.size());
  f.SetU32LE(kSessionIdOffset, fields.sessionId);
  return f;
}

MessageFrame BuildBidTurn(const BidTurnFields& fields) {
  MessageFrame f = MessageFrame::WithSeat(MsgBidTurn, fields.seatBit);
  f[bid_turn::kBidMade] = fields.bidMade;
  f[bid_turn::kBidLevel] = fields.bidLevel;
  f[bid_turn::kNextBidder] = fields.nextBidder;
  return f;
}

MessageFrame BuildAnnounce(const AnnounceFields& fields) {
  MessageFrame f = MessageFrame::WithSeat(MsgAnnounce, fields.seatBit);
  f[announce::kFlagWuHuaGuo] = fields.wuHuaGuo;
  f[announce::kFlagYiZhiHua] = fields.yiZhiHua;
  f[announce::kFlagDiDe] = fields.diDe;
  f[announce::kFlagTianDe] = fields.tianDe;
  return f;
}

MessageFrame BuildLandlord(uint8_t seatBit, std::array<CardCode, landlord::kBottomCardCount> bottomCards) {
  MessageFrame f = MessageFrame::WithSeat(MsgLandlord, seatBit);
  // The array's length equals the room, so this check can never fire here.
  WriteCards(f, landlord::kBottomCards, bottomCards, landlord::kBottomCardCount);
  return f;
}

MessageFrame BuildPlayed(const PlayedFields& fields) {
  MessageFrame f = MessageFrame::WithSeat(MsgPlayed, fields.seatBit);
  f[played::kNextSeat] = fields.nextSeat;
  f[played::kPassed] = fields.passed;
  f[played::kRoundState] = fields.roundState;
  WriteCards(f, played::kCards, fields.cards, played::kMaxCards);
  f[played::kCardCount] = static_cast<uint8_t>(fields.cards.size());
  f[played::kComboType] = fields.comboType;
  f[played::kTurnSeconds] = fields.turnSeconds;
  return f;
}

MessageFrame BuildSettlement(const SettlementFields& fields) {
  MessageFrame f = MessageFrame::WithSeat(MsgSettlement, fields.seatBit);
  f.SetU32BE(settlement::kRoomStake, fields.roomStake);
  f[settlement::kHighlight] = fields.highlight;
  f[settlement::kCurrencyUnit] = fields.currencyUnit;
  f[settlement::kCardsLeft] = fields.cardsLeft;
  WriteCards(f, settlement::kCards, fields.cards, settlement::kCardCount);
  f.SetU64LE(settlement::kTotal, fields.total);
  // Written after the total on purpose: the level shares offset 75 with the total's lowest byte,
  // so a total of 0x1234 with level 7 goes out as 0x1207.
  f[settlement::kLevel] = fields.level;
  f.SetU64LE(settlement::kFinal, fields.finalResult);
  f[settlement::kBaoPai] = fields.baoPai;
  f[settlement::kSpecialHand] = fields.specialHand;
  f[settlement::kFlagTianDe] = fields.tianDe;
  f[settlement::kFlagDiDe] = fields.diDe;
  f[settlement::kFlagYiZhiHua] = fields.yiZhiHua;
  f[settlement::kFlagWuHuaGuo] = fields.wuHuaGuo;
  f[settlement::kSign] = fields.sign;
  f.SetU64LE(settlement::kSubtotal, fields.subtotal);
  f[settlement::kCapped] = fields.capped;
  f.SetGbkText(settlement::kNote, settlement::kNoteWidth, fields.note);
  return f;
}

MessageFrame BuildRoundStart(const RoundStartFields& fields) {
  // Byte 6 here is a mask of several seat bits, not one seat.
  MessageFrame f = MessageFrame::WithSeat(MsgRoundStart, fields.seatBits);
  f[round_start::kSeatChange] = fields.seatChange;
  f[round_start::kShuffleShow] = fields.shuffleShow;
  f[round_start::kStatus] = fields.status;
  f.SetU32LE(round_start::kWealthMultiplier, fields.wealthMultiplier);
  return f;
}

MessageFrame BuildLoginReply(const LoginReplyFields& fields) {
  MessageFrame f = MessageFrame::WithMsgNo(MsgLoginReply);
  f[login_reply::kTurnReset] = fields.turnReset;
  f[login_reply::kResult] = fields.result;
  // The ad address goes through the GBK setter like any text; single-byte ASCII passes through
  // unchanged.
  f.SetGbkText(login_reply::kAdUrl, login_reply::kAdUrlWidth, fields.adUrl);
  return f;
}

MessageFrame BuildUserInfo(const UserInfoFields& fields) {
  using namespace user_info;
  MessageFrame f = MessageFrame::WithSeat(MsgUserInfo, fields.receiverSeatBit);
  f.SetGbkText(kNickname, kNicknameWidth, fields.nickname);
  f.SetGbkText(kAvatarCode, kAvatarCodeWidth, fields.avatarCode);
  f[kSex] = fields.sex;
  f.SetGbkText(kLocation, kLocationWidth, fields.location);
  f.SetU64LE(kPoints, fields.points);
  f.SetU64LE(kCredit, fields.credit);
  f.SetU64LE(kGold, fields.gold);
  f.SetU64LE(kReservedAmount1, fields.reservedAmounts[0]);
  for (size_t i = 1; i < fields.reservedAmounts.size(); ++i)
    f.SetU64LE(kReservedAmounts2to4 + kAmountWidth * (i - 1), fields.reservedAmounts[i]);
  f.SetGbkText(kLevelTitle, kLevelTitleWidth, fields.levelTitle);
  f.SetU32LE(kLogins, fields.logins);
  f.SetU32LE(kDisconnects, fields.disconnects);
  f.SetU32LE(kWins, fields.wins);
  f.SetU32LE(kLosses, fields.losses);
  f.SetGbkText(kAccount, kAccountWidth, fields.account);
  f.SetGbkText(kTag, kTagWidth, fields.tag);
  f[kReady] = fields.ready;
  f.SetGbkText(kDialectText, kDialectTextWidth, fields.dialectText);
  // Must follow the dialect text: the code's four bytes at 214..217 overlap the text field's last
  // four, and this order keeps the number intact.
  f.SetU32BE(kDialectCode, fields.dialectCode);
  // Only the seat bit is written at 226; the seat value sharing that offset gets no other bytes,
  // so its remaining seven stay 0.
  f[kUserSeatBit] = fields.seatBit;
  f.SetU32LE(kWealthMultiplier, fields.wealthMultiplier);
  f[kNoItems] = fields.noItems;
  return f;
}

MessageFrame BuildUserQuit(const UserQuitFields& fields) {
  MessageFrame f = MessageFrame::WithMsgNo(MsgUserQuit);
  f[user_quit::kAccountAdjust] = fields.accountAdjust;
  f[user_quit::kReadyCountdown] = fields.readyCountdown;
  // The account is written as given; this builder does not apply the adjustment that accountAdjust
  // announces.
  f.SetGbkText(user_quit::kAccount, user_quit::kAccountWidth, fields.account);
  return f;
}

MessageFrame BuildForcedEnd(std::string_view notice) {
  MessageFrame f = MessageFrame::WithMsgNo(MsgForcedEnd);
  f.SetGbkText(forced_end::kNotice, forced_end::kNoticeWidth, notice);
  return f;
}

MessageFrame BuildUserReady(std::string_view account, uint8_t ready) {
  MessageFrame f = MessageFrame::WithMsgNo(MsgUserReady);
  f[user_ready::kReady] = ready;
  f.SetGbkText(user_ready::kAccount, user_ready::kAccountWidth, account);
  return f;
}

MessageFrame BuildReconnectReply(uint8_t result) {
  MessageFrame f = MessageFrame::WithMsgNo(MsgReconnectReply);
  f[reconnect_reply::kResult] = result;
  return f;
}

}  // namespace shared
