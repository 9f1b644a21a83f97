#pragma once
// Watches every frame a development table sends and holds it to the rules on
// its own: the deal is the deck once, each seat acts in turn, each play is
// made of the seat's own cards and is legal against the play to beat, and the
// result frames account for every card and add up to zero.
#include <array>
#include <string>
#include <vector>

#include "deck.h"
#include "shared/message_frame.h"

namespace devserver_test {

class TableReferee {
 public:
  void See(int seat, const shared::MessageFrame& frame);

  const std::vector<std::string>& Faults() const { return m_faults; }
  int HandsSettled() const { return m_handsSettled; }
  int Plays() const { return m_plays; }
  int Passes() const { return m_passes; }

 private:
  void Fault(const std::string& what);
  void Deal(int seat, const shared::MessageFrame& f);
  void Landlord(const shared::MessageFrame& f);
  void Played(const shared::MessageFrame& f);
  void Settlement(const shared::MessageFrame& f);

  std::array<std::vector<shared::CardCode>, devserver::kSeatCount> m_hands{}, m_played{};
  int m_deals = 0;
  int m_toAct = -1;  // seat expected to act; -1 before the first turn
  int m_lastPlayer = -1;
  int16_t m_trickType = 0;
  uint8_t m_roundState = 1;
  std::vector<shared::CardCode> m_trickCards{};
  std::vector<shared::MessageFrame> m_results{};
  int m_handsSettled = 0, m_plays = 0, m_passes = 0;
  std::vector<std::string> m_faults{};
};

int SeatOf(uint8_t seatBit);

}  // namespace devserver_test
