#include "settle_hand.h"

#include <algorithm>

#include "shared/server_messages.h"
#include "table.h"

namespace devserver {

using namespace shared;

namespace {

constexpr uint8_t kSignPlus = 1;
constexpr uint8_t kSignMinus = 2;
constexpr uint8_t kCurrencyGold = 1;
constexpr int kFarmers = kSeatCount - 1;

}  // namespace

HandResult SettleHand(const std::array<Seat, kSeatCount>& seats, int winner, int landlord, int bidLevel,
                      const std::vector<Announcement>& announcements) {
  HandResult result;
  const int64_t unit = static_cast<int64_t>(kRoomStake) * bidLevel;
  const bool landlordWins = winner == landlord;
  for (int s = 0; s < kSeatCount; ++s) {
    if (s == landlord)
      result.amounts[s] = landlordWins ? unit * kFarmers : -unit * kFarmers;
    else
      result.amounts[s] = landlordWins ? -unit : unit;
  }
  for (int s = 0; s < kSeatCount; ++s) {
    const Seat& seat = seats[s];
    const uint64_t magnitude =
        static_cast<uint64_t>(result.amounts[s] < 0 ? -result.amounts[s] : result.amounts[s]);
    SettlementFields f;
    f.seatBit = Table::SeatBit(s);
    f.roomStake = kRoomStake;
    f.highlight = result.amounts[s] > 0 ? 1 : 0;
    f.currencyUnit = kCurrencyGold;
    // A landlord may hold more than the frame's 13 cards: those left come first.
    std::vector<CardCode> shown = seat.hand;
    shown.insert(shown.end(), seat.played.begin(), seat.played.end());
    shown.resize(std::min(shown.size(), f.cards.size()));
    std::copy(shown.begin(), shown.end(), f.cards.begin());
    f.cardsLeft = static_cast<uint8_t>(std::min(seat.hand.size(), f.cards.size()));
    f.total = magnitude;
    // Byte 75 is at once the level and the total's lowest byte, so the one
    // value must serve as both. The total is what the score board reads next
    // to the subtotal and the final result, so it stays the amount, and the
    // level is the byte the total puts there: the table's amounts (multiples
    // of the stake 100) end in bytes beyond the levels 1..40 (100, 200, 44,
    // 88, 132), which leave the seats' level labels as the user information
    // set them; the levels here never change anyway.
    f.level = static_cast<uint8_t>(magnitude & 0xFF);
    f.finalResult = magnitude;
    // The board shows a seat that did not go out with the subtotal it pays,
    // behind a minus whatever its sign: a loss is paid, while the winner's
    // partner pays nothing.
    f.subtotal = s == winner || result.amounts[s] < 0 ? magnitude : 0;
    f.sign = result.amounts[s] > 0 ? kSignPlus : kSignMinus;
    for (const Announcement& a : announcements) {
      if (a.seat != s) continue;
      f.tianDe = a.tianDe;
      f.diDe = a.diDe;
      f.yiZhiHua = a.yiZhiHua;
      f.wuHuaGuo = a.wuHuaGuo;
    }
    result.frames[s] = BuildSettlement(f);
  }
  return result;
}

}  // namespace devserver
