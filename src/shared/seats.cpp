#include "shared/seats.h"

namespace shared {

int RelativeSeat(uint8_t seatBit, uint8_t ownSeatBit) {
  const int seat = BitToIndex(seatBit & 0x0F);
  const int own = BitToIndex(ownSeatBit & 0x0F);
  return (seat + 4 - own) % 4;
}

}  // namespace shared
