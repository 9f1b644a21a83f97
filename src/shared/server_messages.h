#pragma once
// Messages the server sends: their numbers, the offsets of their fields and
// one builder each (for the development server and the tests). Every builder
// starts from a zero-filled frame and sets only its message's fields; the
// token (260..261) stays 0. Texts are GBK bytes (shared/gbk converts), cut to
// their field without splitting a character. Card codes are little-endian.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/cards.h"
#include "shared/message_frame.h"

namespace shared {

constexpr uint8_t MsgDeal = 1;
constexpr uint8_t MsgBidTurn = 2;
constexpr uint8_t MsgAnnounce = 3;
constexpr uint8_t MsgLandlord = 5;
constexpr uint8_t MsgPlayed = 6;
constexpr uint8_t MsgSettlement = 9;
constexpr uint8_t MsgRoundStart = 16;
constexpr uint8_t MsgLoginReply = 18;
constexpr uint8_t MsgUserInfo = 20;
constexpr uint8_t MsgUserQuit = 21;
constexpr uint8_t MsgForcedEnd = 22;
constexpr uint8_t MsgUserReady = 23;
constexpr uint8_t MsgReconnectReply = 29;

namespace wire {

// MsgDeal (1): the own cards of a new hand.
//   offset  width  meaning
//   6       1      the receiver's seat bit (low four bits)
//   8       1      card count n
//   16+4i   4      card i, i < n
//   268     4      session id of the hand, little-endian
namespace deal {
constexpr size_t kCardCount = 8;
constexpr size_t kCards = 16;
constexpr size_t kMaxCards = (kTokenOffset - kCards) / kCardCodeWidth;
constexpr size_t CardOffset(size_t i) { return kCards + kCardCodeWidth * i; }
}  // namespace deal

// MsgBidTurn (2): a bid just made and the next bidder.
//   offset  width  meaning
//   6       1      seat bit of the seat that bid (read when byte 11 is set)
//   11      1      non-zero: that seat made a bid
//   12      1      bid level 1..3
//   15      1      seat bit of the next bidder; 0 nobody
namespace bid_turn {
constexpr size_t kBidMade = 11;
constexpr size_t kBidLevel = 12;
constexpr size_t kNextBidder = 15;
}  // namespace bid_turn

// MsgAnnounce (3): a seat's special declarations, 1 each when declared.
//   offset  width  meaning
//   6       1      seat bit of the declaring seat
//   8       1      无花果
//   9       1      一枝花
//   10      1      地的
//   11      1      天的
namespace announce {
constexpr size_t kFlagWuHuaGuo = 8;
constexpr size_t kFlagYiZhiHua = 9;
constexpr size_t kFlagDiDe = 10;
constexpr size_t kFlagTianDe = 11;
}  // namespace announce

// MsgLandlord (5): the landlord and, for the landlord, the bottom cards.
//   offset  width  meaning
//   6       1      landlord's seat bit; 0 no landlord
//   16      4      first bottom card
//   20      4      second bottom card
namespace landlord {
constexpr size_t kBottomCards = 16;
constexpr size_t kBottomCardCount = 2;
constexpr size_t CardOffset(size_t i) { return kBottomCards + kCardCodeWidth * i; }
}  // namespace landlord

// MsgPlayed (6): a seat's play or pass, relayed to every seat.
//   offset  width  meaning
//   6       1      seat bit of the seat that played or passed
//   11      1      seat bit of the seat that acts next
//   12      1      1: passed (read when no cards were played)
//   13      1      round state: 1 trick over, 10 hand over, other: goes on
//   17      1      cards played n; 0 none
//   18      1      combination type
//   20+4k   4      card k, k < n (a wild card carries its stood-for rank)
//   203     1      turn seconds of the next seat; below 2 means 12
namespace played {
constexpr size_t kNextSeat = 11;
constexpr size_t kPassed = 12;
constexpr size_t kRoundState = 13;
constexpr uint8_t kTrickOver = 1;
constexpr uint8_t kHandOver = 10;
constexpr size_t kCardCount = 17;
constexpr size_t kComboType = 18;
constexpr size_t kCards = 20;
constexpr size_t kTurnSeconds = 203;
constexpr size_t kMaxCards = (kTurnSeconds - kCards) / kCardCodeWidth;
constexpr size_t CardOffset(size_t k) { return kCards + kCardCodeWidth * k; }
}  // namespace played

// MsgSettlement (9): one of the four result frames of a hand, one a player.
//   offset  width  meaning
//   6       1      seat bit of the player described
//   8       4      room base stake, big-endian
//   13      1      1: name in red, note shown
//   15      1      1: gold in 金币, other 金条
//   16      1      cards left in hand, 0..13
//   20      13×4   cards: those left in hand first, then those played
//   75      1      level 1..40, at the same time the total's lowest byte
//   75      8      total (总分), LE magnitude
//   83      8      final result (最终分), LE magnitude
//   92      1      1: pays for all (包牌)
//   93      1      special hand: 0 none, 1 六对半, 2 十三单
//   94..97  1 each 天的, 地的, 一枝花, 无花果
//   98      1      sign of a non-winner's amounts: 1 plus, 2 minus
//   99      8      subtotal (小计), LE magnitude
//   108     1      non-zero: capped (封顶)
//   109     20     note, GBK (read when byte 109 is not 0)
namespace settlement {
constexpr size_t kRoomStake = 8;
constexpr size_t kHighlight = 13;
constexpr size_t kCurrencyUnit = 15;
constexpr size_t kCardsLeft = 16;
constexpr size_t kCards = 20;
constexpr size_t kCardCount = 13;
constexpr size_t CardOffset(size_t i) { return kCards + kCardCodeWidth * i; }
constexpr size_t kLevel = 75;
constexpr size_t kTotal = 75;
constexpr size_t kFinal = 83;
constexpr size_t kBaoPai = 92;
constexpr size_t kSpecialHand = 93;
constexpr size_t kFlagTianDe = 94;
constexpr size_t kFlagDiDe = 95;
constexpr size_t kFlagYiZhiHua = 96;
constexpr size_t kFlagWuHuaGuo = 97;
constexpr size_t kSign = 98;
constexpr size_t kSubtotal = 99;
constexpr size_t kCapped = 108;
constexpr size_t kNote = 109;
constexpr size_t kNoteWidth = 20;
}  // namespace settlement

// MsgRoundStart (16): the next hand starts, or seats lack gold.
//   offset  width  meaning
//   6       1      lack of gold: the seat bits of the seats that lack it
//   11      1      status 0: 1 a seat change follows; lack of gold: seat
//                  mask, the own bit set = the change-room wording
//   13      1      status 0: 1 show the seat-change banner now
//   15      1      status: 0 next hand, 1 and 2 nothing, other lack of gold
//   16      4      status 0: the wealth multiplier, LE
namespace round_start {
constexpr size_t kSeatChange = 11;
constexpr size_t kShuffleShow = 13;
constexpr size_t kStatus = 15;
constexpr uint8_t kStatusNextHand = 0;
constexpr size_t kWealthMultiplier = 16;
}  // namespace round_start

// MsgLoginReply (18): the answer to the login.
//   offset  width  meaning
//   11      1      seconds the countdowns return to (accepted only)
//   15      1      1 accepted, 2 game start failed, other: verification error
//   16      100    advertisement address, single-byte text up to the first 0
namespace login_reply {
constexpr size_t kTurnReset = 11;
constexpr size_t kResult = 15;
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kGameStartFailed = 2;
constexpr size_t kAdUrl = 16;
constexpr size_t kAdUrlWidth = 100;
}  // namespace login_reply

// MsgUserInfo (20): one seated user's profile. Amounts are 8 bytes, counters
// 4, both LE; texts end at the first 0 or the field's end.
//   offset  width  meaning
//   6       1      the receiver's own seat bit (read while it is not known)
//   16      32     nickname, GBK
//   48      16     avatar code, single-byte: m1..m10, w1..w10 (empty: m1)
//   64      1      sex: 0 female, other male
//   72      8      location, GBK pairs
//   80      8      points
//   88      8      credit
//   96      8      gold
//   104     8      reserved amount 1
//   112     16     level title, GBK pairs
//   128     3×8    reserved amounts 2..4
//   152     4×4    logins, disconnections, wins, losses
//   168     16     account, single-byte
//   184     24     tag, GBK pairs
//   208     1      1: ready
//   210     8      voice-pack code as text (used when the number is >= 1000)
//   214     4      voice-pack code number, big-endian; 0 the default pack
//   226     1      seat bit of the user described (low four bits), and the
//   226     8        lowest byte of the seat value, kept but not used
//   234     4      the table's wealth multiplier; 0 off
//   255     1      non-zero: no item plug-in at this table
namespace user_info {
constexpr size_t kNickname = 16;
constexpr size_t kNicknameWidth = 32;
constexpr size_t kAvatarCode = 48;
constexpr size_t kAvatarCodeWidth = 16;
constexpr size_t kSex = 64;
constexpr size_t kLocation = 72;
constexpr size_t kLocationWidth = 8;
constexpr size_t kPoints = 80;
constexpr size_t kCredit = 88;
constexpr size_t kGold = 96;
constexpr size_t kReservedAmount1 = 104;
constexpr size_t kLevelTitle = 112;
constexpr size_t kLevelTitleWidth = 16;
constexpr size_t kReservedAmounts2to4 = 128;
constexpr size_t kAmountWidth = 8;
constexpr size_t kLogins = 152;
constexpr size_t kDisconnects = 156;
constexpr size_t kWins = 160;
constexpr size_t kLosses = 164;
constexpr size_t kAccount = 168;
constexpr size_t kAccountWidth = 16;
constexpr size_t kTag = 184;
constexpr size_t kTagWidth = 24;
constexpr size_t kReady = 208;
constexpr size_t kDialectText = 210;
constexpr size_t kDialectTextWidth = 8;
constexpr size_t kDialectCode = 214;
constexpr size_t kUserSeatBit = 226;
constexpr size_t kUserSeatValue = 226;
constexpr size_t kWealthMultiplier = 234;
constexpr size_t kNoItems = 255;
}  // namespace user_info

// MsgUserQuit (21): a user left the table.
//   offset  width  meaning
//   8       1      1: the first account byte is one above the real character
//   11      1      1: the ready countdown starts at 10 s, other 12 s
//   16      16     account, single-byte
namespace user_quit {
constexpr size_t kAccountAdjust = 8;
constexpr size_t kReadyCountdown = 11;
constexpr size_t kAccount = 16;
constexpr size_t kAccountWidth = 16;
}  // namespace user_quit

// MsgForcedEnd (22): the server closes the table.
//   offset  width  meaning
//   16      200    notice, GBK (a character starting at 215 takes byte 216)
namespace forced_end {
constexpr size_t kNotice = 16;
constexpr size_t kNoticeWidth = 200;
}  // namespace forced_end

// MsgUserReady (23): a user's ready mark.
//   offset  width  meaning
//   15      1      1: ready; other: nothing shown
//   16      16     account, as in MsgUserQuit (without its adjustment)
namespace user_ready {
constexpr size_t kReady = 15;
constexpr size_t kAccount = user_quit::kAccount;
constexpr size_t kAccountWidth = user_quit::kAccountWidth;
}  // namespace user_ready

// MsgReconnectReply (29): the answer to the reconnect; its token is not kept.
//   offset  width  meaning
//   15      1      1 reconnected, other refused (the login reply's result)
namespace reconnect_reply {
constexpr size_t kResult = login_reply::kResult;
constexpr uint8_t kReconnected = 1;
}  // namespace reconnect_reply

}  // namespace wire

struct DealFields {
  uint8_t seatBit = 0;
  std::vector<CardCode> cards{};
  uint32_t sessionId = 0;
};

struct BidTurnFields {
  uint8_t seatBit = 0;
  uint8_t bidMade = 0;
  uint8_t bidLevel = 0;
  uint8_t nextBidder = 0;
};

struct AnnounceFields {
  uint8_t seatBit = 0;
  uint8_t wuHuaGuo = 0, yiZhiHua = 0, diDe = 0, tianDe = 0;
};

struct PlayedFields {
  uint8_t seatBit = 0;
  uint8_t nextSeat = 0;
  uint8_t passed = 0;
  uint8_t roundState = 0;
  uint8_t comboType = 0;
  std::vector<CardCode> cards{};
  uint8_t turnSeconds = 0;
};

struct SettlementFields {
  uint8_t seatBit = 0;
  uint32_t roomStake = 0;
  uint8_t highlight = 0, currencyUnit = 0, cardsLeft = 0;
  std::array<CardCode, wire::settlement::kCardCount> cards{};
  uint64_t total = 0;  // its lowest byte is the level's: the level is written over it
  uint8_t level = 0;
  uint64_t finalResult = 0;
  uint8_t baoPai = 0, specialHand = 0;
  uint8_t tianDe = 0, diDe = 0, yiZhiHua = 0, wuHuaGuo = 0;
  uint8_t sign = 0;
  uint64_t subtotal = 0;
  uint8_t capped = 0;
  std::string note{};
};

struct RoundStartFields {
  uint8_t status = 0;
  uint8_t seatBits = 0;  // byte 6: the seats that lack gold
  uint8_t seatChange = 0;
  uint8_t shuffleShow = 0;
  uint32_t wealthMultiplier = 0;
};

struct LoginReplyFields {
  uint8_t result = wire::login_reply::kAccepted;
  uint8_t turnReset = 0;
  std::string adUrl{};
};

struct UserInfoFields {
  uint8_t receiverSeatBit = 0;  // byte 6
  std::string nickname{}, avatarCode{};
  uint8_t sex = 0;
  std::string location{};
  uint64_t points = 0, credit = 0, gold = 0;
  std::array<uint64_t, 4> reservedAmounts{};
  std::string levelTitle{};
  uint32_t logins = 0, disconnects = 0, wins = 0, losses = 0;
  std::string account{}, tag{};
  uint8_t ready = 0;
  std::string dialectText{};  // 4 bytes of it survive: the number takes 214..217
  uint32_t dialectCode = 0;
  uint8_t seatBit = 0;  // byte 226: the user described
  uint32_t wealthMultiplier = 0;
  uint8_t noItems = 0;
};

struct UserQuitFields {
  std::string account{};  // the bytes as sent: adjusted already when accountAdjust is 1
  uint8_t accountAdjust = 0;
  uint8_t readyCountdown = 0;
};

// Each raises a run-time error when its cards do not fit their room.
MessageFrame BuildDeal(const DealFields& fields);
MessageFrame BuildBidTurn(const BidTurnFields& fields);
MessageFrame BuildAnnounce(const AnnounceFields& fields);
MessageFrame BuildLandlord(uint8_t seatBit,
                           std::array<CardCode, wire::landlord::kBottomCardCount> bottomCards);
MessageFrame BuildPlayed(const PlayedFields& fields);
MessageFrame BuildSettlement(const SettlementFields& fields);
MessageFrame BuildRoundStart(const RoundStartFields& fields);
MessageFrame BuildLoginReply(const LoginReplyFields& fields);
MessageFrame BuildUserInfo(const UserInfoFields& fields);
MessageFrame BuildUserQuit(const UserQuitFields& fields);
MessageFrame BuildForcedEnd(std::string_view notice);
MessageFrame BuildUserReady(std::string_view account, uint8_t ready);
MessageFrame BuildReconnectReply(uint8_t result);

}  // namespace shared
