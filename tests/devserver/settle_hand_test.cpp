// The result frames the development table sends: what the score board reads.
#include "settle_hand.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "settlement/score_lines.h"
#include "settlement/settlement_frame.h"
#include "shared/messages.h"
#include "table.h"

using namespace devserver;
using namespace shared;

namespace st = wire::settlement;

// Byte 75 is the level and the total's lowest byte at once: every seat's
// total reads as its amount, like the final result, and the level it leaves
// there is no level (1..40) or the seat's own.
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
          EXPECT_EQ(f.U64LE(st::kFinal), amount) << "seat " << s;
          const uint8_t level = f[st::kLevel];
          EXPECT_TRUE(level < 1 || level > 40 || level == levels[s]) << "seat " << s << " level " << +level;
        }
      }
}

// The subtotal is what the board prints as 小计: the winner's amount, and for
// every seat that did not go out what it pays, shown behind a minus; the
// winning farmer who did not go out pays nothing. Total and final result keep
// the seat's amount and sign. Stake 100.
TEST(SettleHand, TheSubtotalIsWhatTheBoardShowsForEachSeat) {
  struct Case {
    const char* name;
    int landlord, winner, bid;
    std::array<uint64_t, kSeatCount> subtotals;
    std::array<const char*, kSeatCount> subtotalLines, totalLines;
  } cases[] = {
      {"a farmer goes out: its partner pays nothing",
       0,
       1,
       1,
       {300, 100, 0, 0},
       {"小计： -300金币", "小计：100金币", "小计： 0金币", "小计： 0金币"},
       {"总分： -300金币", "总分：100金币", "总分： 100金币", "总分： 100金币"}},
      {"a farmer goes out at bid 3",
       2,
       3,
       3,
       {0, 0, 900, 300},
       {"小计： 0金币", "小计： 0金币", "小计： -900金币", "小计：300金币"},
       {"总分： 300金币", "总分： 300金币", "总分： -900金币", "总分：300金币"}},
      {"the landlord goes out: every farmer pays",
       1,
       1,
       2,
       {200, 600, 200, 200},
       {"小计： -200金币", "小计：600金币", "小计： -200金币", "小计： -200金币"},
       {"总分： -200金币", "总分：600金币", "总分： -200金币", "总分： -200金币"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<Seat, kSeatCount> seats;
    for (int s = 0; s < kSeatCount; ++s)
      if (s != c.winner) seats[s].hand.assign(5, CardCode{0x01000003});  // did not go out
    const HandResult result = SettleHand(seats, c.winner, c.landlord, c.bid, {});
    std::array<settlement::SettlementReading, kSeatCount> rows;
    for (int s = 0; s < kSeatCount; ++s) rows[s] = settlement::ReadSettlement(result.frames[s]);
    for (int s = 0; s < kSeatCount; ++s) {
      SCOPED_TRACE("seat " + std::to_string(s));
      EXPECT_EQ(result.frames[s].U64LE(st::kSubtotal), c.subtotals[s]);
      const QStringList lines = settlement::SeatOutcomeOf(rows, s, {1, QStringLiteral("1"), 0}).lines;
      EXPECT_TRUE(lines.contains(QString::fromUtf8(c.subtotalLines[s]))) << lines.join('|').toStdString();
      EXPECT_TRUE(lines.contains(QString::fromUtf8(c.totalLines[s]))) << lines.join('|').toStdString();
    }
  }
}
