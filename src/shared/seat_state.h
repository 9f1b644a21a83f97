#pragma once
// The seats of the table. Written by the dispatcher (user information, quit,
// ready) and the table reset; read by nearly everything.
#include <array>
#include <cstdint>

#include "shared/seats.h"

namespace shared {

struct SeatState {
  std::array<SeatHand, kSeatCount> atSeatHand{};
  std::array<UserInfo, kSeatCount> atUserInfo{};
  std::array<SeatInfo, kSeatCount> atSeatInfo{};
  int16_t nSeatedCount = 0;                        // users seated (+1 per user information, -1 per quit)
  bool bTableReset = false;                        // the table display was reset for the coming hand
  bool bHandDealt = false;                         // a hand was dealt since the last login reply
  std::array<bool, 5> abVoiceTaken{};              // voice numbers 1..4 handed out (element 0 unused)
  std::array<int32_t, kSeatCount> anSeatWealth{};  // wealth multiplier per seat; <= 0 none
};
extern SeatState g_seatState;

inline std::array<SeatHand, kSeatCount>& g_atSeatHand = g_seatState.atSeatHand;
inline std::array<UserInfo, kSeatCount>& g_atUserInfo = g_seatState.atUserInfo;
inline std::array<SeatInfo, kSeatCount>& g_atSeatInfo = g_seatState.atSeatInfo;
inline int16_t& g_nSeatedCount = g_seatState.nSeatedCount;
inline bool& g_bTableReset = g_seatState.bTableReset;
inline bool& g_bHandDealt = g_seatState.bHandDealt;
inline std::array<bool, 5>& g_abVoiceTaken = g_seatState.abVoiceTaken;
inline std::array<int32_t, kSeatCount>& g_anSeatWealth = g_seatState.anSeatWealth;

}  // namespace shared
