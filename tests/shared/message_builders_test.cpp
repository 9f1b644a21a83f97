// Each builder against the bytes of its message written out by hand, so that
// a builder and the offsets it uses cannot merely agree with each other.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shared/gbk.h"
#include "shared/messages.h"
#include "shared/run_time_error.h"

using namespace shared;

namespace {

// The non-zero bytes of a frame; every other byte is 0.
using Bytes = std::vector<std::pair<size_t, uint8_t>>;

// One golden case: the frame a builder produced and, as offset-value pairs, the non-zero bytes it
// must hold.
struct Golden {
  const char* name;
  MessageFrame have;
  Bytes want;
};

// Offsets where the frames differ, empty when they are equal.
std::string Differences(const MessageFrame& have, const Bytes& wantBytes) {
  MessageFrame want;
  // The listed pairs are written over an all-zero frame, so an offset given twice keeps its last
  // value and every unlisted byte is expected to be 0.
  for (const auto& [offset, value] : wantBytes) want[offset] = value;
  std::string out;
  // Every one of the kFrameSize bytes is compared, so a stray write anywhere shows up as its own
  // line.
  for (size_t i = 0; i < kFrameSize; ++i)
    if (have[i] != want[i])
      out += "byte " + std::to_string(i) + ": have " + std::to_string(have[i]) + ", want " +
             std::to_string(want[i]) + "\n";
  return out;
}

// A card code: suit bit 2 (clubs), rank 5, wild, standing for 9, id 77.
constexpr CardCode kWildFive = MakeCardCode(5, kClubs, true, 9, 77);
// Rank 3 in diamonds with id 1. The deal case shows its four-byte record at 16..19 as 1, 3, 0, 1:
// suit bit, rank, wild flag, id.
constexpr CardCode kThreeOfDiamonds = MakeCardCode(3, kDiamonds, false, 0, 1);
// Rank 15 in spades with id 52. Its record reads 8, 15, 0, 52.
constexpr CardCode kTwoOfSpades = MakeCardCode(15, kSpades, false, 0, 52);

// Play frames put the wild count at 16, the card count at 17 and the combo type at 18, with card
// ids from byte 20. Wild ranks start at 33, and wild card records take four bytes each from 40. A
// record's first byte holds the rank the card stands for in its high nibble and the suit bit in
// its low nibble: kWildFive gives 9 << 4 | 2 = 0x92. The last-card wild case stands for nothing
// and gives 0x02. Byte 15 is 2 for a play and 1 for a pass.
TEST(MessageBuilders, ClientMessagesMatchTheirLayouts) {
  // The login's dialect code 1201 = 0x04B1 goes big-endian into 8..11, so byte 10 is 4 and byte 11
  // is 177. The 20-character account fills 16..35; the key, written afterwards at 32, replaces
  // only 32..34 and leaves 't' at 35. The reconnect's session id 511 = 0x01FF goes little-endian
  // into 268..269 as 255 and 1.
  const Golden cases[] = {
      {"login",
       BuildLogin({.account = "zhang", .loginKey = "k3y", .dialectCode = 1201}),
       {{3, 18},
        {10, 4},
        {11, 177},
        {14, 1},
        {16, 'z'},
        {17, 'h'},
        {18, 'a'},
        {19, 'n'},
        {20, 'g'},
        {32, 'k'},
        {33, '3'},
        {34, 'y'}}},
      {"login, a 20-character account runs into the key",
       BuildLogin({.account = "abcdefghijklmnopqrst", .loginKey = "KEY"}),
       {{3, 18},   {14, 1},   {16, 'a'}, {17, 'b'}, {18, 'c'}, {19, 'd'}, {20, 'e'}, {21, 'f'},
        {22, 'g'}, {23, 'h'}, {24, 'i'}, {25, 'j'}, {26, 'k'}, {27, 'l'}, {28, 'm'}, {29, 'n'},
        {30, 'o'}, {31, 'p'}, {32, 'K'}, {33, 'E'}, {34, 'Y'}, {35, 't'}}},
      {"reconnect",
       BuildReconnect({.account = "zhang",
                       .loginKey = "k3y",
                       .dialectCode = 10,
                       .token = {0x12, 0x34},
                       .sessionId = 511}),
       {{3, 28},
        {11, 10},
        {14, 1},
        {16, 'z'},
        {17, 'h'},
        {18, 'a'},
        {19, 'n'},
        {20, 'g'},
        {32, 'k'},
        {33, '3'},
        {34, 'y'},
        {260, 0x12},
        {261, 0x34},
        {268, 255},
        {269, 1}}},
      {"ready", BuildReady(4), {{3, 16}, {6, 4}, {15, 1}}},
      {"leave", BuildLeave(2), {{3, 16}, {6, 2}}},
      {"bid taken", BuildBid(8, true), {{3, 3}, {6, 8}, {11, 1}}},
      {"bid declined", BuildBid(8, false), {{3, 3}, {6, 8}}},
      {"play, single reading with a wild rank",
       BuildPlay({.seatBit = 2,
                  .wildCount = 1,
                  .comboType = 3,
                  .cardIds = {10, 11, 200, 13, 14},
                  .wildRanks = {6, 0, 0}}),
       {{3, 7},
        {6, 2},
        {15, 2},
        {16, 1},
        {17, 5},
        {18, 3},
        {20, 10},
        {21, 11},
        {22, 200},
        {23, 13},
        {24, 14},
        {33, 6}}},
      {"play, chosen reading with a wild card record",
       BuildPlay(
           {.seatBit = 2, .wildCount = 1, .comboType = 2, .cardIds = {5, 77}, .wildCards = {kWildFive}}),
       {{3, 7},
        {6, 2},
        {15, 2},
        {16, 1},
        {17, 2},
        {18, 2},
        {20, 5},
        {21, 77},
        {40, 0x92},
        {41, 5},
        {42, 1},
        {43, 77}}},
      {"play, last card wild (it stands for nothing)",
       BuildLastCardPlay(4, kWildFive),
       {{3, 7},
        {6, 4},
        {15, 2},
        {16, 1},
        {17, 1},
        {18, 1},
        {20, 77},
        {40, 0x02},
        {41, 5},
        {42, 1},
        {43, 77}}},
      {"play, last card natural",
       BuildLastCardPlay(1, MakeCardCode(14, kSpades, false, 0, 200)),
       {{3, 7}, {6, 1}, {15, 2}, {17, 1}, {18, 1}, {20, 200}}},
      {"pass", BuildPass(1), {{3, 7}, {6, 1}, {15, 1}}},
      {"keep-alive", BuildKeepAlive(8), {{3, 24}, {6, 8}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Differences(c.have, c.want), "");
  }
}

// The dialect choice puts 1201 big-endian so that byte 19 is 4 and byte 20 is 177. The item relay
// puts 272 = 0x0110 big-endian into 238..239. The item command stores its sub-code times eight:
// 129 * 8 = 0x0408. Only phrase list 2 also sets byte 13, to 97.
TEST(MessageBuilders, ChatAndItemMessagesMatchTheirLayouts) {
  const Golden cases[] = {
      {"private line",
       BuildChat({.seatBit = 1, .target = 4, .text = "hi"}),
       {{3, 19}, {6, 1}, {11, 4}, {16, 'h'}, {17, 'i'}}},
      {"quick phrase of list 2",
       BuildChat({.seatBit = 2, .phraseList = 2, .phraseNo = 3, .text = Utf8ToGbk("你好")}),
       {{3, 19}, {6, 2}, {9, 2}, {13, 97}, {15, 3}, {16, 0xC4}, {17, 0xE3}, {18, 0xBA}, {19, 0xC3}}},
      {"quick phrase of list 1",
       BuildChat({.seatBit = 2, .phraseList = 1, .phraseNo = 12}),
       {{3, 19}, {6, 2}, {9, 1}, {15, 12}}},
      {"system text", BuildChat({.text = "ok"}), {{3, 19}, {16, 'o'}, {17, 'k'}}},
      {"dialect choice",
       BuildDialectChat(2, 1201),
       {{3, 19}, {6, 2}, {16, 2}, {19, 4}, {20, 177}, {238, 0x09}, {239, 0x01}}},
      {"item relay", BuildItemRelayChat(272), {{3, 19}, {238, 0x01}, {239, 0x10}}},
      {"item notice", BuildItemNotice(), {{3, 44}}},
      {"item command, sub-code 129", BuildItemCommand(129), {{3, 45}, {8, 0x04}, {9, 0x08}}},
      {"item prize", BuildItemPrize(), {{3, 46}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Differences(c.have, c.want), "");
  }
}

TEST(MessageBuilders, ServerMessagesMatchTheirLayouts) {
  // The stake 500 = 0x01F4 goes big-endian into 10..11. Card slot 0 goes to 20..23 and slot 12 to
  // 20 + 12 * 4 = 68..71.
  SettlementFields settlement{
      .seatBit = 4, .roomStake = 500, .highlight = 1, .currencyUnit = 1, .cardsLeft = 2};
  settlement.cards[0] = kThreeOfDiamonds;
  settlement.cards[12] = kTwoOfSpades;
  settlement.total = 300;  // its lowest byte gives way to the level
  // The total 300 = 0x012C sits big-endian in 72..75, so byte 74 keeps its 1 while byte 75 ends up
  // as the level's 7.
  settlement.level = 7;
  settlement.finalResult = 0x0102;
  settlement.baoPai = 1;
  settlement.specialHand = 2;
  settlement.tianDe = settlement.wuHuaGuo = 1;
  settlement.sign = 2;
  settlement.subtotal = 70;
  settlement.capped = 1;
  settlement.note = "ok";

  // Nickname, location, level title and tag are passed as GBK and land as those raw bytes at 16,
  // 72, 112 and 184. Credit 0x0203 and gold 20000 = 0x4E20 are little-endian (88 = 3, 89 = 2; 96 =
  // 0x20, 97 = 0x4E). The dialect code 1234 = 0x04D2 is big-endian and ends at 217.
  const UserInfoFields user{.receiverSeatBit = 4,
                            .nickname = Utf8ToGbk("张三"),
                            .avatarCode = "w3",
                            .sex = 1,
                            .location = Utf8ToGbk("北京"),
                            .points = 1,
                            .credit = 0x0203,
                            .gold = 20000,
                            .reservedAmounts = {1, 2, 3, 4},
                            .levelTitle = Utf8ToGbk("一级"),
                            .logins = 5,
                            .disconnects = 6,
                            .wins = 7,
                            .losses = 8,
                            .account = "a123",
                            .tag = Utf8ToGbk("会员"),
                            .ready = 1,
                            .dialectText = "1234",
                            .dialectCode = 1234,
                            .seatBit = 8,
                            .wealthMultiplier = 2,
                            .noItems = 1};

  // The deal writes the card count at byte 8 and four-byte records from 16. A relayed pass sets
  // byte 12 and fills no cards. The lack-of-gold case names two seats at once: 0x0A = 8 | 2.
  const Golden cases[] = {
      {"deal",
       BuildDeal({.seatBit = 4, .cards = {kThreeOfDiamonds, kTwoOfSpades}, .sessionId = 511}),
       {{3, 1},
        {6, 4},
        {8, 2},
        {16, 1},
        {17, 3},
        {19, 1},
        {20, 8},
        {21, 15},
        {23, 52},
        {268, 255},
        {269, 1}}},
      {"bidding turn",
       BuildBidTurn({.seatBit = 2, .bidMade = 1, .bidLevel = 3, .nextBidder = 4}),
       {{3, 2}, {6, 2}, {11, 1}, {12, 3}, {15, 4}}},
      {"announcement",
       BuildAnnounce({.seatBit = 8, .wuHuaGuo = 1, .yiZhiHua = 1, .tianDe = 1}),
       {{3, 3}, {6, 8}, {8, 1}, {9, 1}, {11, 1}}},
      {"landlord",
       BuildLandlord(1, {kThreeOfDiamonds, kTwoOfSpades}),
       {{3, 5}, {6, 1}, {16, 1}, {17, 3}, {19, 1}, {20, 8}, {21, 15}, {23, 52}}},
      {"play relayed",
       BuildPlayed({.seatBit = 2,
                    .nextSeat = 4,
                    .roundState = 1,
                    .comboType = 2,
                    .cards = {kWildFive, kThreeOfDiamonds},
                    .turnSeconds = 15}),
       {{3, 6},
        {6, 2},
        {11, 4},
        {13, 1},
        {17, 2},
        {18, 2},
        {20, 0x92},
        {21, 5},
        {22, 1},
        {23, 77},
        {24, 1},
        {25, 3},
        {27, 1},
        {203, 15}}},
      {"pass relayed",
       BuildPlayed({.seatBit = 2, .nextSeat = 4, .passed = 1}),
       {{3, 6}, {6, 2}, {11, 4}, {12, 1}}},
      {"settlement",
       BuildSettlement(settlement),
       {{3, 9},  {6, 4},  {10, 1},  {11, 0xF4}, {13, 1},  {15, 1},  {16, 2},    {20, 1},   {21, 3},
        {23, 1}, {68, 8}, {69, 15}, {71, 52},   {75, 7},  {76, 1},  {83, 2},    {84, 1},   {92, 1},
        {93, 2}, {94, 1}, {97, 1},  {98, 2},    {99, 70}, {108, 1}, {109, 'o'}, {110, 'k'}}},
      {"next hand",
       BuildRoundStart({.seatChange = 1, .shuffleShow = 1, .wealthMultiplier = 100}),
       {{3, 16}, {11, 1}, {13, 1}, {16, 100}}},
      {"lack of gold",
       BuildRoundStart({.status = 3, .seatBits = 0x0A, .seatChange = 2}),
       {{3, 16}, {6, 0x0A}, {11, 2}, {15, 3}}},
      {"login reply",
       BuildLoginReply({.turnReset = 20, .adUrl = "http://a/"}),
       {{3, 18},
        {11, 20},
        {15, 1},
        {16, 'h'},
        {17, 't'},
        {18, 't'},
        {19, 'p'},
        {20, ':'},
        {21, '/'},
        {22, '/'},
        {23, 'a'},
        {24, '/'}}},
      {"user information",
       BuildUserInfo(user),
       {{3, 20},    {6, 4},     {16, 0xD5},  {17, 0xC5},  {18, 0xC8},  {19, 0xFD},  {48, 'w'},   {49, '3'},
        {64, 1},    {72, 0xB1}, {73, 0xB1},  {74, 0xBE},  {75, 0xA9},  {80, 1},     {88, 3},     {89, 2},
        {96, 0x20}, {97, 0x4E}, {104, 1},    {112, 0xD2}, {113, 0xBB}, {114, 0xBC}, {115, 0xB6}, {128, 2},
        {136, 3},   {144, 4},   {152, 5},    {156, 6},    {160, 7},    {164, 8},    {168, 'a'},  {169, '1'},
        {170, '2'}, {171, '3'}, {184, 0xBB}, {185, 0xE1}, {186, 0xD4}, {187, 0xB1}, {208, 1},    {210, '1'},
        {211, '2'}, {212, '3'}, {213, '4'},  {216, 0x04}, {217, 0xD2}, {226, 8},    {234, 2},    {255, 1}}},
      {"user quit",
       BuildUserQuit({.account = "b123", .accountAdjust = 1, .readyCountdown = 1}),
       {{3, 21}, {8, 1}, {11, 1}, {16, 'b'}, {17, '1'}, {18, '2'}, {19, '3'}}},
      {"forced end",
       BuildForcedEnd(Utf8ToGbk("你好")),
       {{3, 22}, {16, 0xC4}, {17, 0xE3}, {18, 0xBA}, {19, 0xC3}}},
      {"ready mark",
       BuildUserReady("a123", 1),
       {{3, 23}, {15, 1}, {16, 'a'}, {17, '1'}, {18, '2'}, {19, '3'}}},
      {"reconnect reply", BuildReconnectReply(1), {{3, 29}, {15, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Differences(c.have, c.want), "");
  }
}

// The forced-end text field spans 16..215, 200 bytes, so 100 two-byte characters fill it exactly.
// After a leading "a", 99 characters end at 214; the 100th would need 215..216 and is dropped
// whole. The settlement note spans 109..128, so 30 x's keep 20.
TEST(MessageBuilders, TextsAreCutToTheirFieldWithoutSplittingACharacter) {
  std::string hundredAndOne;
  for (int i = 0; i < 101; ++i) hundredAndOne += "\xC4\xE3";  // 你
  const MessageFrame full = BuildForcedEnd(hundredAndOne);
  EXPECT_EQ(full[215], 0xE3);  // 100 characters fill 16..215
  EXPECT_EQ(full[216], 0);

  const MessageFrame odd = BuildForcedEnd("a" + hundredAndOne);
  EXPECT_EQ(odd[214], 0xE3);  // "a" and 99 characters; the 100th would end at 216
  EXPECT_EQ(odd[215], 0);

  const MessageFrame note = BuildSettlement({.note = std::string(30, 'x')});
  EXPECT_EQ(note[128], 'x');
  EXPECT_EQ(note[129], 0);
}

// Each limit is the last byte before the next field or the end of the frame. 20 ids fill 20..39,
// and with wild ranks from 33 only 13 ids fit. Wild records from 40 reach 40 + 55 * 4 - 1 = 259,
// and deal records from 16 reach 16 + 61 * 4 - 1 = 259. Relayed cards from 20 end at 199 for 45
// cards, while 46 would reach byte 203, the turn seconds.
TEST(MessageBuilders, CardsBeyondTheirRoomRaise) {
  const auto ids = [](size_t n) { return std::vector<uint8_t>(n, 1); };
  EXPECT_NO_THROW(BuildPlay({.cardIds = ids(20)}));  // ids fill 20..39
  EXPECT_THROW(BuildPlay({.cardIds = ids(21)}), RunTimeError);
  EXPECT_NO_THROW(BuildPlay({.cardIds = ids(13), .wildRanks = {3, 0, 0}}));  // ids end at 32
  EXPECT_THROW(BuildPlay({.cardIds = ids(14), .wildRanks = {3, 0, 0}}), RunTimeError);
  EXPECT_NO_THROW(BuildPlay({.wildCards = std::vector<CardCode>(55)}));  // records end at 259
  EXPECT_THROW(BuildPlay({.wildCards = std::vector<CardCode>(56)}), RunTimeError);

  EXPECT_NO_THROW(BuildDeal({.cards = std::vector<CardCode>(61)}));  // cards end at 259
  EXPECT_THROW(BuildDeal({.cards = std::vector<CardCode>(62)}), RunTimeError);
  EXPECT_NO_THROW(BuildPlayed({.cards = std::vector<CardCode>(45)}));  // cards end before 203
  EXPECT_THROW(BuildPlayed({.cards = std::vector<CardCode>(46)}), RunTimeError);
}

// The key starts at 32, so 240 bytes end at 271, the last byte of the 272-byte frame, and one more
// byte passes it.
TEST(MessageBuilders, ALoginKeyPastTheFrameRaises) {
  EXPECT_NO_THROW(BuildLogin({.account = "a", .loginKey = std::string(240, 'k')}));  // ends at byte 271
  EXPECT_THROW(BuildLogin({.account = "a", .loginKey = std::string(241, 'k')}), RunTimeError);
}

// The sub-code is the big-endian 16-bit value at 8..9 divided by eight: 0x0408 / 8 = 129 and
// 0x9000 / 8 = 4608. Since 386 * 8 = 3088 fits in 16 bits, 386 survives the round trip.
TEST(MessageBuilders, ItemCommandSubCodeIsTheCommandOverEight) {
  MessageFrame f = MessageFrame::WithMsgNo(MsgItemCommand);
  f[8] = 0x04;
  f[9] = 0x08;
  EXPECT_EQ(ItemCommandSubCode(f), 129);
  f[8] = 0x90;
  f[9] = 0x00;
  EXPECT_EQ(ItemCommandSubCode(f), 0x9000 / 8);
  EXPECT_EQ(ItemCommandSubCode(BuildItemCommand(386)), 386);
}

}  // namespace
