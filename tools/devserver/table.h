#pragma once
// The development table: four seats, the client's (when one is seated) and
// computer seats, playing whole hands: the seats fill, the deal, the bidding,
// the plays and the settlement, then the next hand once every seat is ready.
// Qt-free: frames go out through a callback, pauses through a scheduler, so
// tests run whole hands with pause 0.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "deck.h"
#include "plays.h"
#include "shared/message_frame.h"

namespace devserver {

// Runs `task` after `delayMs` [ms]; tasks given the same delay run in order.
using Schedule = std::function<void(int delayMs, std::function<void()> task)>;
// A frame for one seat [0-3], or for every seat (kEverySeat).
using Deliver = std::function<void(int seat, const shared::MessageFrame& frame)>;
// A line for the log: what happened, and every fault of the client.
using Report = std::function<void(const std::string& line)>;

constexpr int kEverySeat = -1;
constexpr int kClientSeat = 0;
constexpr uint32_t kRoomStake = 100;
constexpr uint8_t kDefaultTurnSeconds = 20;

struct TableOptions {
  int pauseMs = 800;  // before each computer seat acts [ms]
  int hands = 0;      // hands to play; 0 without end
  uint32_t seed = 1;  // of the shuffle, the computer seats' chat and the session ids
  uint8_t turnSeconds = kDefaultTurnSeconds;
  std::vector<ScriptedDeal> scriptedDeals{};  // used in turn, one a hand, before shuffled decks
  bool items = false;  // the item messages 44 to 46 before each hand's results (item_messages.h)
};

struct Seat {
  std::string account, nickname, avatar, levelTitle;  // texts in UTF-8
  uint8_t sex = 0;
  uint8_t level = 1;  // [1-40]
  int64_t gold = 0;
  bool computer = true;
  bool ready = false;
  std::vector<shared::CardCode> hand{}, played{};
};

class Table {
 public:
  Table(TableOptions options, Schedule schedule, Deliver deliver, Report report);

  // The client takes seat 0 with its account: the table fills around it and
  // the first hand is dealt without waiting for its ready.
  void SeatClient(const std::string& account);
  // Four computer seats: the first hand is dealt at once.
  void StartWithoutClient();

  // The client's frames (its seat bit already checked by the caller).
  void ClientBid(const shared::MessageFrame& frame);
  void ClientPlay(const shared::MessageFrame& frame);
  void ClientReady();
  void ClientChat(const shared::MessageFrame& frame);

  int HandsSettled() const { return m_handsSettled; }
  bool Finished() const { return m_finished; }
  uint32_t SessionId() const { return m_sessionId; }
  const Seat& SeatAt(int seat) const { return m_seats.at(seat); }
  static uint8_t SeatBit(int seat) { return static_cast<uint8_t>(1u << seat); }

 private:
  enum class Phase { Waiting, Bidding, Playing, Settled, Finished };

  void SendAll(const shared::MessageFrame& frame) { m_deliver(kEverySeat, frame); }
  void Later(std::function<void()> task);
  void SendUserInfo(int seat);
  void FillComputerSeat(int seat);
  void StartHand();
  void OfferBid();
  void Bid(int seat, bool accept);
  bool ComputerAccepts(int seat) const;
  void FinishBidding();
  void AskMove();
  void Move(int seat, const std::optional<Play>& play);
  void Settle(int winner);
  void MarkReady(int seat);
  void Finish();
  void SayQuickPhrase(int seat);
  void Fault(const std::string& what);

  TableOptions m_options;
  Schedule m_schedule;
  Deliver m_deliver;
  Report m_report;
  std::mt19937 m_random;
  std::array<Seat, kSeatCount> m_seats;
  bool m_hasClient = false;
  Phase m_phase = Phase::Waiting;
  int m_handNo = 0;
  int m_handsSettled = 0;
  bool m_finished = false;
  uint32_t m_sessionId = 0;
  std::array<shared::CardCode, kBottomCards> m_bottom{};
  std::vector<Announcement> m_announcements;
  // Bidding: the first bidder, the seat asked now, the level offered [1-3].
  int m_firstBidder = 0, m_bidder = 0, m_bidsAsked = 0, m_offer = 1;
  int m_landlord = -1, m_bidLevel = 0;
  // Playing: the seat to act, the last seat that played, the play to beat.
  int m_toAct = 0, m_lastPlayer = -1;
  Trick m_trick;
};

}  // namespace devserver
