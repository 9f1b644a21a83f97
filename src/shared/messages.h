#pragma once
// The game protocol's messages: numbers (byte 3 of a frame), field offsets
// and builders. The same number can mean different things in the two
// directions; each direction has its header, and the messages that go both
// ways (chat and the item plug-in's traffic) are here.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/client_messages.h"
#include "shared/message_frame.h"
#include "shared/server_messages.h"

namespace shared {

constexpr uint8_t MsgChat = 19;
constexpr uint8_t MsgItemNotice = 44;
constexpr uint8_t MsgItemCommand = 45;
constexpr uint8_t MsgItemPrize = 46;

// Kinds of a chat frame.
constexpr uint32_t kChatKindItemRelay1 = 272;
constexpr uint32_t kChatKindItemRelay2 = 260;
constexpr uint32_t kChatKindDialect = 2305;

// The largest dialect code: a code names a voice-pack folder of four digits.
constexpr uint32_t kMaxDialectCode = 9999;

namespace wire {

// MsgChat (19): a chat line, a quick phrase, a system text, a dialect choice
// or announcement, or the item plug-in's relay. Bytes not listed are 0 in
// the frames the client sends.
//   offset  width  meaning
//   6       1      speaker's seat bit; received 0: a system text
//   9       1      0 free text; 1, 2: a quick phrase of that list
//   11      1      seat bit of a private line's addressee; 0 everybody
//   13      1      97 in list-2 quick phrases the client sends; never read
//   15      1      quick phrase number in its list, from 1
//   16      200    the line, GBK, up to the first 0
//   16      1      dialect: 2, in place of the text
//   17      4      dialect: its code, big-endian
//   236     4      kind, big-endian: 2305 dialect, 272 or 260 item relay,
//                  any other value chat
namespace chat {
constexpr size_t kPhraseList = 9;
constexpr size_t kTarget = 11;
constexpr size_t kListMark = 13;
constexpr uint8_t kListMarkList2 = 97;
constexpr size_t kPhraseNo = 15;
constexpr size_t kText = 16;
constexpr size_t kTextWidth = 200;
constexpr size_t kDialectMark = 16;
constexpr uint8_t kDialectMarkValue = 2;
constexpr size_t kDialectCode = 17;
constexpr size_t kKind = 236;
}  // namespace chat

// MsgItemCommand (45), as the client reads it; the rest of this frame and of
// messages 44 and 46 belongs to the item plug-in.
//   offset  width  meaning
//   8       2      command, big-endian; divided by 8 it gives the sub-code
namespace item_command {
constexpr size_t kCommand = 8;
constexpr uint16_t kSubCodeDivisor = 8;
}  // namespace item_command

}  // namespace wire

struct ChatFields {
  uint8_t seatBit = 0;     // the speaker; 0 a system text
  uint8_t target = 0;      // a private line's addressee
  uint8_t phraseList = 0;  // 1 or 2 for a quick phrase
  uint8_t phraseNo = 0;
  std::string text{};  // GBK bytes
};

// A chat line or quick phrase (list 2 carries its mark, as the client sends it).
MessageFrame BuildChat(const ChatFields& fields);
// A dialect choice (sent) or announcement (received).
MessageFrame BuildDialectChat(uint8_t seatBit, uint32_t dialectCode);
// An item plug-in frame relayed as chat: kind 272 or 260.
MessageFrame BuildItemRelayChat(uint32_t kind);
MessageFrame BuildItemNotice();
MessageFrame BuildItemCommand(uint16_t subCode);
MessageFrame BuildItemPrize();

// The sub-code of an item command (bytes 8..9 big-endian, divided by 8).
uint16_t ItemCommandSubCode(const MessageFrame& frame);

}  // namespace shared
