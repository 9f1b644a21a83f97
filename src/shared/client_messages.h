#pragma once
// Messages the client sends: their numbers, the offsets of their fields and
// one builder each. Every builder starts from a zero-filled frame and sets
// only its message's fields; the token (260..261) is QueueMessage's business.
// Texts are bytes as they go on the wire (GBK; shared/gbk converts).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/cards.h"
#include "shared/message_frame.h"

namespace shared {

constexpr uint8_t MsgBid = 3;
constexpr uint8_t MsgPlay = 7;
constexpr uint8_t MsgReady = 16;
constexpr uint8_t MsgLogin = 18;
constexpr uint8_t MsgKeepAlive = 24;
constexpr uint8_t MsgReconnect = 28;

namespace wire {

// MsgLogin (18), and MsgReconnect (28): the same frame with its number
// changed and the token and session of the lost connection filled in.
//   offset  width  meaning
//   8       4      dialect code, big-endian, filled right before each send
//   14      1      1, the login flag
//   16      ..     account, one byte per character; a longer one runs on
//                  into 32.. and is overwritten there by the key
//   32      ..     login key, one byte per character, at most to byte 271
//   260     2      token (reconnect; kept in every later login)
//   268     4      session id, little-endian (likewise)
namespace login {
constexpr size_t kDialectCode = 8;
constexpr size_t kLoginFlag = 14;
constexpr uint8_t kLoginFlagValue = 1;
constexpr size_t kAccount = 16;
constexpr size_t kAccountWidth = 16;  // the account as read back, before the key
constexpr size_t kLoginKey = 32;
}  // namespace login

// MsgReady (16): ready for the next hand, or the leave frame.
//   offset  width  meaning
//   6       1      own seat bit
//   15      1      action: 1 ready, 0 leave the table
namespace ready {
constexpr size_t kAction = 15;
constexpr uint8_t kActionLeave = 0;
constexpr uint8_t kActionReady = 1;
}  // namespace ready

// MsgBid (3): the answer to an offered bid; the level is not sent.
//   offset  width  meaning
//   6       1      own seat bit
//   11      1      1 take the bid (call, rob, kick), 0 decline
namespace bid {
constexpr size_t kAccept = 11;
}  // namespace bid

// MsgPlay (7): a play or a pass. Four layouts write it: a single reading
// (ids, then the reading's wild ranks), a chosen reading (ids, then one
// record per wild card with its stood-for rank), the automatic last card
// (one id, its record when it is wild, stood-for rank 0) and the pass.
//   offset  width  meaning
//   6       1      own seat bit
//   15      1      action: 1 pass, 2 play
//   16      1      wild cards among the cards played
//   17      1      cards played, n
//   18      1      combination type
//   19      1      0
//   20      n      card ids (bits 24..31 of each card code), in reading order
//   33      3      single reading only: the ranks its wild cards stand for
//   40+4k   4      chosen reading and last card: wild card k's code, LE
namespace play {
constexpr size_t kAction = 15;
constexpr uint8_t kActionPass = 1;
constexpr uint8_t kActionPlay = 2;
constexpr size_t kWildCount = 16;
constexpr size_t kCardCount = 17;
constexpr size_t kComboType = 18;
constexpr size_t kCardIds = 20;
constexpr size_t kMaxCardIds = 20;           // bytes 20..39, before the records
constexpr size_t kMaxIdsWithWildRanks = 13;  // a single reading's ids end before 33
constexpr size_t kWildRanks = 33;
constexpr size_t kWildRankCount = 3;
constexpr size_t kWildCards = 40;
constexpr size_t WildCardOffset(size_t k) { return kWildCards + kCardCodeWidth * k; }
}  // namespace play

}  // namespace wire

struct LoginFields {
  std::string account{};   // one byte per character
  std::string loginKey{};  // one byte per character
  uint32_t dialectCode = 0;
  std::array<uint8_t, 2> token{};
  uint32_t sessionId = 0;
};

// A play of cards (the single and the chosen reading): wildRanks for the one,
// wildCards (codes with their stood-for rank) for the other.
struct PlayFields {
  uint8_t seatBit = 0;
  uint8_t wildCount = 0;
  uint8_t comboType = 0;
  std::vector<uint8_t> cardIds{};
  std::array<uint8_t, wire::play::kWildRankCount> wildRanks{};
  std::vector<CardCode> wildCards{};
};

// Each raises a run-time error when its fields do not fit their room.
MessageFrame BuildLogin(const LoginFields& fields);
MessageFrame BuildReconnect(const LoginFields& fields);
MessageFrame BuildReady(uint8_t seatBit);
MessageFrame BuildLeave(uint8_t seatBit);
MessageFrame BuildBid(uint8_t seatBit, bool accept);
MessageFrame BuildPlay(const PlayFields& fields);
// The automatic play of the last card of the hand, as a single.
MessageFrame BuildLastCardPlay(uint8_t seatBit, CardCode card);
MessageFrame BuildPass(uint8_t seatBit);
MessageFrame BuildKeepAlive(uint8_t seatBit);

}  // namespace shared
