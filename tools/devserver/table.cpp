/*
 * Runs one card table as a chain of phases: StartHand deals and opens bidding, Bid and
 * FinishBidding pick the landlord, Move plays tricks until a hand empties, Settle sends results
 * and waits for every seat's ready before the next StartHand, and Finish ends after the set number
 * of hands. Computer seats act through Later, which passes each task to the schedule callback with
 * the pause; each task rechecks phase, hand number and seat, so one left over from an earlier turn
 * does nothing. The client seat acts only through ClientBid, ClientPlay, ClientReady and
 * ClientChat.
 */
#include "table.h"

#include <algorithm>

#include "item_messages.h"
#include "settle_hand.h"
#include "shared/gbk.h"
#include "shared/messages.h"

namespace devserver {

using namespace shared;

namespace {

struct ComputerProfile {
  const char* account;
  const char* nickname;
  const char* avatar;
  uint8_t sex;
  uint8_t level;
  const char* levelTitle;
  int64_t gold;
};

// One profile per computer seat: entry k fills seat k + 1.
constexpr ComputerProfile kComputers[kSeatCount - 1] = {
    {"robot_dong", "东风", "m3", 1, 3, "第三级", 8000},
    {"robot_nan", "南山", "w5", 0, 7, "第七级", 12000},
    {"robot_xi", "西湖", "m8", 1, 12, "第十二级", 20000},
};
constexpr int64_t kClientGold = 10000;
constexpr const char* kClientLevelTitle = "第一级";

// The quick phrases of list 1 that a computer seat says now and then, and how rarely.
constexpr int kQuickPhrases = 3;
// After a computer play a quick phrase follows when a draw is divisible by 6, about one play in
// six.
constexpr uint32_t kPhraseOneIn = 6;

constexpr int kTopBid = 3;

// Seats go round in index order, wrapping from the last seat back to 0.
int NextSeat(int seat) { return (seat + 1) % kSeatCount; }

}  // namespace

Table::Table(TableOptions options, Schedule schedule, Deliver deliver, Report report)
    : m_options(std::move(options)),
      m_schedule(std::move(schedule)),
      m_deliver(std::move(deliver)),
      m_report(std::move(report)),
      m_random(m_options.seed) {
  // Seats 1 and up are computer seats from construction; the client's seat is filled only by
  // SeatClient.
  for (int s = 1; s < kSeatCount; ++s) {
    const ComputerProfile& p = kComputers[s - 1];
    m_seats[s] = Seat{p.account, p.nickname, p.avatar, p.levelTitle, p.sex, p.level, p.gold};
  }
  // Session ids differ between runs of different seeds, and between hands.
  m_sessionId = static_cast<uint32_t>(m_random() & 0x7FFF0000u);
}

void Table::Later(std::function<void()> task) { m_schedule(m_options.pauseMs, std::move(task)); }

// Seats the client, then queues one fill per computer seat and the first hand, each after a pause,
// in that order.
void Table::SeatClient(const std::string& account) {
  m_hasClient = true;
  Seat& client = m_seats[kClientSeat];
  client = Seat{account, account, "m1", kClientLevelTitle, 1, 1, kClientGold};
  client.computer = false;
  SendUserInfo(kClientSeat);
  for (int s = 1; s < kSeatCount; ++s) Later([this, s] { FillComputerSeat(s); });
  Later([this] { StartHand(); });
}

void Table::StartWithoutClient() {
  m_report("four computer seats");
  StartHand();
}

void Table::SendUserInfo(int seat) {
  const Seat& s = m_seats[seat];
  UserInfoFields info;
  info.receiverSeatBit = SeatBit(kClientSeat);
  info.nickname = Utf8ToGbk(s.nickname);
  info.avatarCode = s.avatar;
  info.sex = s.sex;
  info.gold = static_cast<uint64_t>(s.gold);
  info.levelTitle = Utf8ToGbk(s.levelTitle);
  info.account = s.account;
  info.ready = s.ready ? 1 : 0;
  info.seatBit = SeatBit(seat);
  SendAll(BuildUserInfo(info));
}

void Table::FillComputerSeat(int seat) {
  m_seats[seat].ready = true;
  SendUserInfo(seat);
  SendAll(BuildUserReady(m_seats[seat].account, 1));
}

void Table::StartHand() {
  ++m_handNo;
  // The session id changes with each hand and goes out in every deal.
  ++m_sessionId;
  m_phase = Phase::Bidding;
  m_report("hand " + std::to_string(m_handNo) + " starts");
  SendAll(BuildRoundStart({.status = wire::round_start::kStatusNextHand}));

  m_announcements.clear();
  Deck deck;
  // Hand 1 uses scripted deal 0; once the scripted deals run out the deck is shuffled.
  const size_t scripted = static_cast<size_t>(m_handNo - 1);
  if (scripted < m_options.scriptedDeals.size()) {
    deck = m_options.scriptedDeals[scripted].cards;
    m_announcements = m_options.scriptedDeals[scripted].announcements;
  } else {
    deck = ShuffledDeck(m_random);
  }
  for (int s = 0; s < kSeatCount; ++s) {
    Seat& seat = m_seats[s];
    seat.ready = false;
    seat.played.clear();
    // Seat s gets the deck's cards from s * kHandCards up; the last kBottomCards stay aside for
    // the landlord.
    seat.hand.assign(deck.begin() + s * kHandCards, deck.begin() + (s + 1) * kHandCards);
    SortHand(seat.hand);
    m_deliver(s, BuildDeal({.seatBit = SeatBit(s), .cards = seat.hand, .sessionId = m_sessionId}));
  }
  std::copy(deck.end() - kBottomCards, deck.end(), m_bottom.begin());
  for (const Announcement& a : m_announcements)
    SendAll(BuildAnnounce({.seatBit = SeatBit(a.seat),
                           .wuHuaGuo = a.wuHuaGuo,
                           .yiZhiHua = a.yiZhiHua,
                           .diDe = a.diDe,
                           .tianDe = a.tianDe}));

  // The first bid goes round the table, one seat further each hand.
  m_firstBidder = m_bidder = (m_handNo - 1) % kSeatCount;
  // Bidding starts at level 1 with no landlord; m_bidsAsked counts answers toward kSeatCount.
  m_bidsAsked = 0;
  m_offer = 1;
  m_landlord = -1;
  m_bidLevel = 0;
  SendAll(BuildBidTurn({.bidLevel = static_cast<uint8_t>(m_offer), .nextBidder = SeatBit(m_bidder)}));
  OfferBid();
}

void Table::OfferBid() {
  if (!m_seats[m_bidder].computer) return;  // the client answers by its buttons or its clock
  const int seat = m_bidder;
  const int hand = m_handNo;
  Later([this, seat, hand] {
    // Acts only if the table is still bidding in the same hand and this seat is still the one
    // asked.
    if (m_phase == Phase::Bidding && m_handNo == hand && m_bidder == seat) Bid(seat, ComputerAccepts(seat));
  });
}

// Wild cards, twos and bombs make a hand worth a bid; each level asks for more.
bool Table::ComputerAccepts(int seat) const {
  // Counts naturals by rank; each wild card adds 2 instead.
  std::array<int, 16> ranks{};
  int strength = 0;
  for (const CardCode c : m_seats[seat].hand) {
    if (CardIsWild(c))
      strength += 2;
    else if (CardRank(c) >= 0 && CardRank(c) < static_cast<int>(ranks.size()))
      ++ranks[CardRank(c)];
  }
  strength += ranks[kHighestRank];
  for (const int n : ranks) strength += n == 4 ? 2 : 0;
  // Strength adds each card of the highest rank, 2 per four of a kind and 2 per wild; it must
  // reach the offer plus 2, e.g. one wild and one two make 3, enough for level 1 but not level 2.
  return strength >= 2 + m_offer;
}

void Table::Bid(int seat, bool accept) {
  ++m_bidsAsked;
  if (accept) {
    m_landlord = seat;
    m_bidLevel = m_offer;
  }
  m_report("seat " + std::to_string(seat) + (accept ? " bids " + std::to_string(m_offer) : " declines"));
  // Bidding ends when a seat takes level 3 or every seat has answered once; e.g. seat 1 accepts 1,
  // seat 2 declines, seat 3 accepts 2, seat 0 declines: the fourth answer ends it with seat 3 at
  // level 2.
  const bool over = (accept && m_offer == kTopBid) || m_bidsAsked == kSeatCount;
  if (over) {
    SendAll(BuildBidTurn({.seatBit = SeatBit(seat),
                          .bidMade = static_cast<uint8_t>(accept ? 1 : 0),
                          .bidLevel = static_cast<uint8_t>(m_offer)}));
    Later([this] { FinishBidding(); });
    return;
  }
  // With a next bidder, byte 12 is the level offered to it.
  if (accept) ++m_offer;
  // Each accept raises the offer for the next seat, so a later accept bids higher.
  m_bidder = NextSeat(seat);
  SendAll(BuildBidTurn({.seatBit = SeatBit(seat),
                        .bidMade = static_cast<uint8_t>(accept ? 1 : 0),
                        .bidLevel = static_cast<uint8_t>(m_offer),
                        .nextBidder = SeatBit(m_bidder)}));
  OfferBid();
}

void Table::ClientBid(const MessageFrame& frame) {
  // A bid is taken only while the table is bidding and waits for the client seat.
  if (m_phase != Phase::Bidding || m_bidder != kClientSeat) return Fault("a bid out of turn");
  const uint8_t accept = frame[wire::bid::kAccept];
  // Only 0 (decline) and 1 (accept) are answers.
  if (accept > 1) return Fault("bid answer " + std::to_string(accept));
  Bid(kClientSeat, accept == 1);
}

void Table::FinishBidding() {
  // Nobody bid: the first bidder takes the hand at the lowest level.
  if (m_landlord < 0) {
    m_landlord = m_firstBidder;
    m_bidLevel = 1;
  }
  Seat& landlord = m_seats[m_landlord];
  // The landlord takes the bottom cards, so its hand then holds kBottomCards more than the others.
  landlord.hand.insert(landlord.hand.end(), m_bottom.begin(), m_bottom.end());
  SortHand(landlord.hand);
  m_report("landlord: seat " + std::to_string(m_landlord) + " at level " + std::to_string(m_bidLevel));
  SendAll(BuildLandlord(SeatBit(m_landlord), m_bottom));

  // The landlord leads: a relay without cards opens the first turn.
  m_phase = Phase::Playing;
  // m_lastPlayer marks whose play is on the table; a pass that comes back round to it frees the
  // lead.
  m_toAct = m_lastPlayer = m_landlord;
  m_trick = Trick{};
  SendAll(BuildPlayed({.seatBit = SeatBit(m_landlord),
                       .nextSeat = SeatBit(m_landlord),
                       .roundState = wire::played::kTrickOver,
                       .turnSeconds = m_options.turnSeconds}));
  AskMove();
}

void Table::AskMove() {
  const int seat = m_toAct;
  if (!m_seats[seat].computer) return;
  const int hand = m_handNo;
  Later([this, seat, hand] {
    // Drops a task whose turn has already passed.
    if (m_phase != Phase::Playing || m_handNo != hand || m_toAct != seat) return;
    const std::optional<Play> play = ChooseComputerPlay(m_seats[seat].hand, m_trick);
    // A leader with no play is reported and then relayed as a pass, which Move turns into a free
    // lead for the next seat.
    if (!play && m_trick.type == 0) {
      m_report("fault: seat " + std::to_string(seat) + " finds no lead");
    }
    Move(seat, play);
    // A phrase follows a play only while the hand is still on; a play that empties the hand has
    // already settled it.
    if (play && m_phase == Phase::Playing && m_random() % kPhraseOneIn == 0) SayQuickPhrase(seat);
  });
}

void Table::ClientPlay(const MessageFrame& frame) {
  if (m_phase != Phase::Playing || m_toAct != kClientSeat) return Fault("a play out of turn");
  const ClientPlayCheck read = ReadClientPlay(frame, m_seats[kClientSeat].hand, m_trick);
  // There is no rejection message: a refused play goes round as a pass.
  if (!read.fault.empty()) Fault(read.fault + "; relayed as a pass");
  Move(kClientSeat, read.play);
}

void Table::Move(int seat, const std::optional<Play>& play) {
  Seat& s = m_seats[seat];
  PlayedFields relay{.seatBit = SeatBit(seat), .turnSeconds = m_options.turnSeconds};
  int next = NextSeat(seat);
  if (play) {
    // Cards are matched by id, since a relayed wild card carries a stood-for rank the held card
    // lacks.
    for (const CardCode card : play->relayed) {
      const auto held = std::find_if(s.hand.begin(), s.hand.end(),
                                     [card](CardCode c) { return CardId(c) == CardId(card); });
      s.played.push_back(*held);
      s.hand.erase(held);
    }
    std::string names;
    for (const CardCode card : play->relayed) names += " " + CardName(card);
    m_report("seat " + std::to_string(seat) + " plays" + names);
    relay.comboType = static_cast<uint8_t>(play->type);
    relay.cards = play->relayed;
    // The played cards become the trick to beat for the following seats.
    m_trick = Trick{play->type, play->relayed, 0};
    m_lastPlayer = seat;
    // Emptying the hand ends it at once: the relay says hand over and no next seat is asked.
    if (s.hand.empty()) {
      relay.roundState = wire::played::kHandOver;
      SendAll(BuildPlayed(relay));
      Settle(seat);
      return;
    }
  } else {
    m_report("seat " + std::to_string(seat) + " passes");
    relay.passed = 1;
    // Back at the seat that played last, or a leader that passed: a free lead.
    if (m_trick.type == 0 || next == m_lastPlayer) {
      // E.g. seat 0 plays and seats 1, 2 and 3 pass: at seat 3's pass next is 0, the last player,
      // so the trick clears and seat 0 leads; a leader's pass instead hands the lead to the next
      // seat.
      if (m_trick.type != 0) next = m_lastPlayer;
      relay.roundState = wire::played::kTrickOver;
      m_trick = Trick{};
      m_lastPlayer = next;
    } else {
      // A follower passed and others remain: the trick stays and its round state becomes 0 for the
      // next seat.
      m_trick.roundState = 0;
    }
  }
  relay.nextSeat = SeatBit(next);
  SendAll(BuildPlayed(relay));
  m_toAct = next;
  AskMove();
}

void Table::Settle(int winner) {
  m_phase = Phase::Settled;
  const HandResult result = SettleHand(m_seats, winner, m_landlord, m_bidLevel, m_announcements);
  // The prizes come before the results, so the plug-in knows them when the
  // client hands it the first result.
  if (m_options.items)
    for (const MessageFrame& frame : BuildHandItemMessages(m_handNo, result.amounts, m_random))
      SendAll(frame);
  for (const MessageFrame& frame : result.frames) SendAll(frame);
  std::string line =
      "hand " + std::to_string(m_handNo) + " settled: seat " + std::to_string(winner) + " out;";
  for (int s = 0; s < kSeatCount; ++s) {
    // Gold never drops below 0.
    m_seats[s].gold = std::max<int64_t>(0, m_seats[s].gold + result.amounts[s]);
    line += " " + std::to_string(result.amounts[s]);
  }
  m_report(line);
  ++m_handsSettled;
  // A hands count of 0 never ends; otherwise the table finishes once that many hands are settled,
  // instead of readying the seats.
  if (m_options.hands > 0 && m_handsSettled >= m_options.hands) {
    Later([this] { Finish(); });
    return;
  }
  // Only computer seats ready themselves; the client seat's ready comes through ClientReady.
  for (int s = 0; s < kSeatCount; ++s)
    if (m_seats[s].computer) Later([this, s] { MarkReady(s); });
}

void Table::ClientReady() {
  if (m_phase != Phase::Settled || m_seats[kClientSeat].ready) return;  // before the first hand it needs none
  MarkReady(kClientSeat);
}

void Table::MarkReady(int seat) {
  // A ready outside the settled phase is ignored, so a stale task cannot start a hand.
  if (m_phase != Phase::Settled) return;
  m_seats[seat].ready = true;
  SendAll(BuildUserReady(m_seats[seat].account, 1));
  // The last seat to be ready starts the next hand, and StartHand clears every ready flag again.
  if (std::all_of(m_seats.begin(), m_seats.end(), [](const Seat& s) { return s.ready; })) StartHand();
}

void Table::Finish() {
  m_phase = Phase::Finished;
  m_finished = true;
  // The computer seats leave; a client is never sent its own quit.
  for (int s = 1; s < kSeatCount; ++s) SendAll(BuildUserQuit({.account = m_seats[s].account}));
  m_report("all " + std::to_string(m_handsSettled) + " hands played");
}

// The client's chat frame is sent on unchanged through SendAll.
void Table::ClientChat(const MessageFrame& frame) { SendAll(frame); }

void Table::SayQuickPhrase(int seat) {
  // A phrase number from 1 to 3 in list 1.
  const auto phrase = static_cast<uint8_t>(1 + m_random() % kQuickPhrases);
  SendAll(BuildChat({.seatBit = SeatBit(seat), .phraseList = 1, .phraseNo = phrase}));
}

// Faults only reach the report; the table state is left as it was.
void Table::Fault(const std::string& what) { m_report("fault: " + what); }

}  // namespace devserver
