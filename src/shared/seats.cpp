/*
 * Turns frame seat bits into this client's seat positions and empties a departed user's record.
 */
#include "shared/seats.h"

namespace shared {

int RelativeSeat(uint8_t seatBit, uint8_t ownSeatBit) {
  const int seat = BitToIndex(seatBit & 0x0F);
  const int own = BitToIndex(ownSeatBit & 0x0F);
  // Adding 4 keeps the difference non-negative before the modulo.
  return (seat + 4 - own) % 4;
}

void ClearUserRecord(UserInfo& u) {
  u.nickname.clear();
  u.avatarCode.clear();
  u.location.clear();
  u.levelTitle.clear();
  u.sex = 0;
  u.points = u.credit = u.gold = 0;
  u.reservedAmount1 = u.reservedAmount2 = u.reservedAmount3 = u.reservedAmount4 = 0;
  u.logins = u.disconnects = u.wins = u.losses = 0;
}

}  // namespace shared
