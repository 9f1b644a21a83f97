#pragma once
// The four result frames of a hand and the amounts they carry. Qt-free.
#include <array>
#include <cstdint>
#include <vector>

#include "deck.h"
#include "shared/message_frame.h"

namespace devserver {

struct Seat;

struct HandResult {
  std::array<int64_t, kSeatCount> amounts{};  // signed; they add up to 0
  std::array<shared::MessageFrame, kSeatCount> frames{};
};

// The unit is the room stake times the bid level [1-3]; the side of the seat
// that went out (`winner`) wins it: a winning landlord takes it from each of
// the three others, a losing one pays it to each. Each frame shows the cards
// left in hand first, then those played, 13 at most; a winner's amounts are
// plain, a non-winner's carry the sign byte (1 plus, 2 minus). Total and
// final result are the seat's amount; the subtotal is the winner's amount,
// or what a seat that did not go out pays (0 on the winning side).
HandResult SettleHand(const std::array<Seat, kSeatCount>& seats, int winner, int landlord, int bidLevel,
                      const std::vector<Announcement>& announcements);

}  // namespace devserver
