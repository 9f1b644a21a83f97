#include "preludes.h"

#include <string>
#include <string_view>

#include "deck.h"
#include "shared/gbk.h"
#include "shared/messages.h"

namespace dispatchfuzz {

using namespace shared;

namespace {

// One hand, dealt in full so that every card the frames show is where it
// should be. The left seat (bit 2) becomes the landlord, the top seat (bit 4)
// goes out with a straight.
constexpr uint8_t kOwn = 1, kLeft = 2, kTop = 4, kRight = 8;
constexpr uint8_t kTurnSeconds = 20;
constexpr uint32_t kRoomStake = 100;
constexpr uint8_t kBidLevel = 2;

// A card by its name ("3D", "10S", "AH", "SJ", "BJ"), with the id the
// development server's deck gives it.
CardCode Card(std::string_view name) {
  static const devserver::Deck deck = devserver::MakeDeck();
  for (const CardCode card : deck)
    if (devserver::CardName(card) == name) return card;
  return 0;
}

std::vector<CardCode> Cards(std::initializer_list<std::string_view> names) {
  std::vector<CardCode> cards;
  for (const std::string_view name : names) cards.push_back(Card(name));
  return cards;
}

const std::vector<CardCode>& OwnHand() {
  static const auto cards =
      Cards({"3D", "3C", "4D", "4C", "6D", "7D", "8H", "10D", "JD", "QD", "KD", "2S", "BJ"});
  return cards;
}
const std::vector<CardCode>& TopStraight() {
  static const auto cards = Cards({"3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS", "AS"});
  return cards;
}
const std::vector<CardCode>& RightHand() {
  static const auto cards =
      Cards({"3H", "4H", "5C", "6C", "6H", "7C", "7H", "8D", "8C", "9D", "10C", "JC", "QC"});
  return cards;
}
// The landlord's cards after its lead (5H) with the bottom (2H, SJ), 13 of its 14.
const std::vector<CardCode>& LeftCardsLeft() {
  static const auto cards =
      Cards({"5D", "9H", "10H", "JH", "QH", "KC", "KH", "AD", "AC", "AH", "2D", "2C", "2H"});
  return cards;
}

struct Seat {
  uint8_t seatBit;
  const char* nickname;  // UTF-8
  const char* account;
  const char* avatar;
  uint8_t sex;
  uint64_t gold;
};
constexpr Seat kSeats[] = {
    {kOwn, kOwnAccount, kOwnAccount, "m1", 1, 50000},
    {kLeft, "东风", "dongfeng", "m3", 1, 120000},
    {kTop, "南山", "nanshan", "w2", 0, 30000},
    {kRight, "西湖", "xihu", "w5", 0, 8000},
};

MessageFrame UserInfoOf(const Seat& s) {
  UserInfoFields info;
  info.receiverSeatBit = kOwn;
  info.nickname = Utf8ToGbk(s.nickname);
  info.avatarCode = s.avatar;
  info.sex = s.sex;
  info.gold = s.gold;
  info.levelTitle = Utf8ToGbk("新手");
  info.account = s.account;
  info.ready = s.seatBit == kOwn ? 0 : 1;
  info.seatBit = s.seatBit;
  return BuildUserInfo(info);
}

void AddSeated(std::vector<MessageFrame>& frames) {
  frames.push_back(BuildLoginReply({.turnReset = kTurnSeconds, .adUrl = "http://127.0.0.1/ad"}));
  for (const Seat& s : kSeats) {
    frames.push_back(UserInfoOf(s));
    if (s.seatBit != kOwn) frames.push_back(BuildUserReady(s.account, 1));
  }
}

void AddDealt(std::vector<MessageFrame>& frames) {
  frames.push_back(BuildRoundStart({.status = wire::round_start::kStatusNextHand}));
  frames.push_back(BuildDeal({.seatBit = kOwn, .cards = OwnHand(), .sessionId = 1}));
}

// The own seat is offered a call and declines, the left seat takes a rob,
// the two others decline: the left seat is the landlord and opens the play.
void AddBid(std::vector<MessageFrame>& frames) {
  frames.push_back(BuildBidTurn({.bidLevel = 1, .nextBidder = kOwn}));
  frames.push_back(BuildBidTurn({.seatBit = kOwn, .bidMade = 0, .bidLevel = 1, .nextBidder = kLeft}));
  frames.push_back(BuildBidTurn({.seatBit = kLeft, .bidMade = 1, .bidLevel = kBidLevel, .nextBidder = kTop}));
  frames.push_back(
      BuildBidTurn({.seatBit = kTop, .bidMade = 0, .bidLevel = kBidLevel, .nextBidder = kRight}));
  frames.push_back(BuildBidTurn({.seatBit = kRight, .bidMade = 0, .bidLevel = kBidLevel}));
  frames.push_back(BuildLandlord(kLeft, {Card("2H"), Card("SJ")}));
  frames.push_back(BuildPlayed({.seatBit = kLeft,
                                .nextSeat = kLeft,
                                .roundState = wire::played::kTrickOver,
                                .turnSeconds = kTurnSeconds}));
}

// The landlord leads a single, the top seat beats it, the right seat passes
// and the own turn opens.
void AddPlayed(std::vector<MessageFrame>& frames) {
  frames.push_back(BuildPlayed({.seatBit = kLeft,
                                .nextSeat = kTop,
                                .comboType = ComboSingle,
                                .cards = Cards({"5H"}),
                                .turnSeconds = kTurnSeconds}));
  frames.push_back(BuildPlayed({.seatBit = kTop,
                                .nextSeat = kRight,
                                .comboType = ComboSingle,
                                .cards = Cards({"9C"}),
                                .turnSeconds = kTurnSeconds}));
  frames.push_back(
      BuildPlayed({.seatBit = kRight, .nextSeat = kOwn, .passed = 1, .turnSeconds = kTurnSeconds}));
}

SettlementFields ResultOf(uint8_t seatBit, int64_t amount, const std::vector<CardCode>& cards,
                          uint8_t cardsLeft) {
  SettlementFields f;
  f.seatBit = seatBit;
  f.roomStake = kRoomStake;
  f.highlight = amount > 0 ? 1 : 0;
  f.currencyUnit = 1;
  f.cardsLeft = cardsLeft;
  for (size_t i = 0; i < cards.size() && i < f.cards.size(); ++i) f.cards[i] = cards[i];
  const uint64_t magnitude = static_cast<uint64_t>(amount < 0 ? -amount : amount);
  f.total = f.finalResult = f.subtotal = magnitude;
  f.level = 1;
  f.sign = amount > 0 ? 1 : 2;
  return f;
}

// The own seat and the landlord pass, the top seat goes out with its straight
// and wins with the farmers: the landlord pays the stake times the bid to each.
void AddSettled(std::vector<MessageFrame>& frames) {
  frames.push_back(
      BuildPlayed({.seatBit = kOwn, .nextSeat = kLeft, .passed = 1, .turnSeconds = kTurnSeconds}));
  frames.push_back(BuildPlayed({.seatBit = kLeft,
                                .nextSeat = kTop,
                                .passed = 1,
                                .roundState = wire::played::kTrickOver,
                                .turnSeconds = kTurnSeconds}));
  frames.push_back(BuildPlayed({.seatBit = kTop,
                                .nextSeat = kRight,
                                .roundState = wire::played::kHandOver,
                                .comboType = ComboStraight,
                                .cards = TopStraight(),
                                .turnSeconds = kTurnSeconds}));
  constexpr int64_t unit = static_cast<int64_t>(kRoomStake) * kBidLevel;
  std::vector<CardCode> topPlayed = Cards({"9C"});
  topPlayed.insert(topPlayed.end(), TopStraight().begin(), TopStraight().end());
  frames.push_back(BuildSettlement(ResultOf(kOwn, unit, OwnHand(), 13)));
  frames.push_back(BuildSettlement(ResultOf(kLeft, -3 * unit, LeftCardsLeft(), 13)));
  frames.push_back(BuildSettlement(ResultOf(kTop, unit, topPlayed, 0)));
  frames.push_back(BuildSettlement(ResultOf(kRight, unit, RightHand(), 13)));
}

}  // namespace

std::vector<MessageFrame> PreludeFrames(Prelude prelude) {
  using Step = void (*)(std::vector<MessageFrame>&);
  static constexpr Step kSteps[] = {AddSeated, AddDealt, AddBid, AddPlayed, AddSettled};
  std::vector<MessageFrame> frames;
  for (int k = 0; k < static_cast<int>(prelude); ++k) kSteps[k](frames);
  return frames;
}

}  // namespace dispatchfuzz
