#pragma once
// Message numbers of the game protocol (byte 3 of a frame). The same number
// can mean different things in the two directions.
#include <cstddef>
#include <cstdint>

namespace shared {

// Client to server.
constexpr uint8_t MsgBid = 3;
constexpr uint8_t MsgPlay = 7;
constexpr uint8_t MsgReady = 16;  // byte 15: 1 ready, 0 leave the table
constexpr uint8_t MsgLogin = 18;
constexpr uint8_t MsgKeepAlive = 24;
constexpr uint8_t MsgReconnect = 28;

// Server to client.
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
constexpr uint8_t MsgItemNotice = 44;
constexpr uint8_t MsgItemCommand = 45;
constexpr uint8_t MsgItemPrize = 46;

// Both directions.
constexpr uint8_t MsgChat = 19;

// Kinds of a chat frame (bytes 236..239, big-endian).
constexpr uint32_t kChatKindItemRelay1 = 272;
constexpr uint32_t kChatKindItemRelay2 = 260;
constexpr uint32_t kChatKindDialect = 2305;
constexpr size_t kChatKindOffset = 236;

}  // namespace shared
