#pragma once
// Per-seat records, each held four times and indexed by RelativeSeat:
// 0 the local player at the bottom, 1 left, 2 top, 3 right.
#include <QString>
#include <array>
#include <cstdint>

#include "shared/cards.h"

namespace shared {

constexpr int kSeatCount = 4;
constexpr int kHandSlots = 27;

// The seat as this client sees it [0-3], from a frame's seat bit and the own
// seat bit: (bit number of seatBit + 4 - bit number of ownSeatBit) mod 4. Only
// the low four bits of either byte count.
int RelativeSeat(uint8_t seatBit, uint8_t ownSeatBit);

struct CardSlot {
  CardCode code = 0;       // the card (own hand; other seats after the reveal)
  int16_t imageIndex = 0;  // element of the seat's big-card pictures [0-26]; -1 none
};

struct SeatHand {
  QString account;      // login account of the user in this seat
  uint8_t seatBit = 0;  // 1, 2, 4 or 8; seat 0: own seat bit, 0 until known
  bool landlord = false;
  int16_t anchorX = 0;  // pixel x of the seat's card area
  int16_t anchorY = 0;  // pixel y of the top of the seat's played cards
  std::array<CardSlot, kHandSlots> cards{};
  int16_t cardCount = 0;
};

struct UserInfo {
  QString nickname;
  QString avatarCode;  // "m1".."m10", "w1".."w10"
  uint8_t sex = 0;     // 0 female, else male
  QString location;
  double points = 0;
  double credit = 0;
  double gold = 0;
  double reservedAmount1 = 0;
  QString levelTitle;
  double reservedAmount2 = 0;
  double reservedAmount3 = 0;
  double reservedAmount4 = 0;
  uint32_t logins = 0;  // the four counters are read unsigned from the frame
  uint32_t disconnects = 0;
  uint32_t wins = 0;
  uint32_t losses = 0;
  QString account;
  QString nameTag;
  QString dialectCode;  // four digits, the voice-pack folder
  QString voiceNo;      // "1".."4" or empty
  uint8_t voiceSet = 0;
  double seatValue = 0;
};

// Empties what a user-information frame filled in a seat's user record (a
// user left the seat): names, avatar, place, title, sex, amounts and
// counters. The account, name tag, dialect code, voice number, voice set and
// seat value stay.
void ClearUserRecord(UserInfo& u);

struct SeatInfo {
  QString name;      // nickname
  QString picIndex;  // avatar index 0..19 as decimal text; empty = none
};

}  // namespace shared
