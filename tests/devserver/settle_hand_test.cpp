// The result frames the development table sends: what the score board reads.
#include "settle_hand.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "shared/messages.h"
#include "table.h"

using namespace devserver;
using namespace shared;

namespace st = wire::settlement;

// Byte 75 is the level and the total's lowest byte at once: every seat's
// total reads as its amount, like the subtotal and the final result, and the
// level it leaves there is no level (1..40) or the seat's own.
TEST(SettleHand, TheTotalReadsAsTheAmountAndLeavesTheLevelsAsTheyAre) {
  std::array<Seat, kSeatCount> seats;
  const std::array<uint8_t, kSeatCount> levels = {1, 3, 7, 12};
  for (int s = 0; s < kSeatCount; ++s) seats[s].level = levels[s];
  for (int bid = 1; bid <= 3; ++bid)
    for (int landlord = 0; landlord < kSeatCount; ++landlord)
      for (const bool landlordWins : {true, false}) {
        const int winner = landlordWins ? landlord : (landlord + 1) % kSeatCount;
        SCOPED_TRACE("bid " + std::to_string(bid) + ", landlord " + std::to_string(landlord) + ", winner " +
                     std::to_string(winner));
        const HandResult result = SettleHand(seats, winner, landlord, bid, {});
        for (int s = 0; s < kSeatCount; ++s) {
          const MessageFrame& f = result.frames[s];
          const auto amount = static_cast<uint64_t>(std::abs(result.amounts[s]));
          EXPECT_EQ(f.U64LE(st::kTotal), amount) << "seat " << s;
          EXPECT_EQ(f.U64LE(st::kSubtotal), amount) << "seat " << s;
          EXPECT_EQ(f.U64LE(st::kFinal), amount) << "seat " << s;
          const uint8_t level = f[st::kLevel];
          EXPECT_TRUE(level < 1 || level > 40 || level == levels[s]) << "seat " << s << " level " << +level;
        }
      }
}
