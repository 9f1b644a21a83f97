#pragma once
// Card and reading records shared by the rules, the table and the protocol.
// Qt-free, so the rules can be tested, fuzzed and benchmarked alone.
#include <array>
#include <cstddef>
#include <cstdint>

#include "shared/run_time_error.h"

namespace shared {

// A card as a 32-bit value (little-endian in frames):
//   bits 0..3   suit as one bit: 1 diamonds, 2 clubs, 4 hearts, 8 spades
//   bits 4..7   in a played combination, the rank a wild card stands for
//   bits 8..15  rank: 3..10, 11 J, 12 Q, 13 K, 14 A, 15 the two
//   bits 16..19 1 for the wild card
//   bits 24..31 the card's id in play messages
using CardCode = uint32_t;
constexpr size_t kCardCodeWidth = 4;  // bytes of a card code in a frame

constexpr int CardSuitBit(CardCode c) { return static_cast<int>(c & 0xF); }
constexpr int CardStandsForRank(CardCode c) { return static_cast<int>((c >> 4) & 0xF); }
constexpr int CardRank(CardCode c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr bool CardIsWild(CardCode c) { return ((c >> 16) & 0xF) == 1; }
constexpr int CardId(CardCode c) { return static_cast<int>(c >> 24); }

constexpr CardCode MakeCardCode(int rank, int suitBit, bool wild = false, int standsForRank = 0, int id = 0) {
  return (static_cast<CardCode>(id & 0xFF) << 24) | (wild ? 0x10000u : 0u) |
         (static_cast<CardCode>(rank & 0xFF) << 8) | (static_cast<CardCode>(standsForRank & 0xF) << 4) |
         static_cast<CardCode>(suitBit & 0xF);
}

// Suit bits.
constexpr int kDiamonds = 1, kClubs = 2, kHearts = 4, kSpades = 8;

// Bit number of a one-hot seat or suit bit: the number of halvings of value
// down to 1 [0-15]; 1 or less gives 0, a value of several bits the position
// of its highest bit.
constexpr uint8_t BitToIndex(int16_t value) {
  uint8_t n = 0;
  while (value > 1) {
    value /= 2;
    ++n;
  }
  return n;
}

// Picture index of a card: rank + 16 x bit number of its suit [0-127]. 16 and
// 17 are the jokers, 18 the card back.
constexpr int16_t CardPictureIndex(CardCode c) {
  return static_cast<int16_t>(CardRank(c) + 16 * BitToIndex(static_cast<int16_t>(CardSuitBit(c))));
}
constexpr int16_t kSmallJokerPicture = 16;
constexpr int16_t kBigJokerPicture = 17;
constexpr int16_t kCardBackPicture = 18;

// Combination codes shared by the rules, the turn, the play display and the
// protocol. 0 = no legal combination (or, as the play to beat, a free lead).
enum CombinationType : int16_t {
  ComboNone = 0,
  ComboSingle = 1,
  ComboPair = 2,
  ComboStraight = 3,
  ComboPairRun = 4,
  ComboTriple = 5,
  ComboTripleSingle = 6,
  ComboTriplePair = 7,
  ComboFourSingle = 8,
  ComboFourTwoSingles = 9,
  ComboFourPair = 10,
  ComboFourTwoPairs = 11,
  ComboSoftBomb = 12,
  ComboHardBomb = 13,
  ComboTopBomb = 14,
};

// One reading of a set of cards, a column of 25 Integer rows:
//   row 0      the CombinationType
//   rows 1..3  the rank each wild card stands for, in the order placed
//   rows 4..24 the rank of every card in play order (main groups from the
//              lowest rank up, then the kickers)
struct PlayReading {
  static constexpr int kRows = 25;
  static constexpr int kFirstWildRow = 1;
  static constexpr int kWildRows = 3;
  static constexpr int kFirstCardRow = 4;
  static constexpr int kCardRows = 21;
  std::array<int16_t, kRows> rows{};
  // The rank a fourth wild card stands for: the column has rows for three,
  // and the first card row must keep the first card's rank.
  int16_t fourthWildRank = 0;

  int16_t ComboType() const { return rows[0]; }
};

// Histogram of ranks: slot 0 counts wild cards, slot r the natural cards of
// rank r. Only slots 3..15 take part in the rules.
using RankCounts = std::array<int16_t, 19>;
constexpr int kLowestRank = 3;
constexpr int kHighestRank = 15;  // the two
constexpr int kAceRank = 14;

// For each of the four seats the picture elements of its shown play, in play
// order, and their count. The count lives in column 13; a play's cards 0..12
// take columns 0..12 and cards 13..19 (a play of up to 20 cards) columns
// 14..20, so every card of a long play is recorded and taken down again.
// Read and write the cards through Entry; an entry is valid when it names an
// element of the seat's big-card pictures (ValidEntry).
struct PlayedCardTable {
  static constexpr int kCountEntry = 13;
  static constexpr int kMaxEntries = 20;
  std::array<std::array<int16_t, 21>, 4> seats{};

  int16_t& Count(int seat) { return seats.at(seat)[kCountEntry]; }
  int16_t Count(int seat) const { return seats.at(seat)[kCountEntry]; }
  // Card j [0-19] of the seat's play; another j raises SubscriptOutOfRange.
  int16_t& Entry(int seat, int j) { return Row(seat)[Column(j)]; }
  int16_t Entry(int seat, int j) const { return const_cast<PlayedCardTable*>(this)->Row(seat)[Column(j)]; }
  // The number of entries a reader walks: the count, at most kMaxEntries.
  int Entries(int seat) const {
    return Count(seat) < 0 ? 0 : Count(seat) > kMaxEntries ? kMaxEntries : Count(seat);
  }
  static bool ValidEntry(int16_t entry) { return entry >= 0 && entry <= 26; }
  // The seat's count and the entries it covers as from holds them.
  void CopySeat(const PlayedCardTable& from, int seat) {
    Count(seat) = from.Count(seat);
    for (int j = 0; j < from.Entries(seat); ++j) Entry(seat, j) = from.Entry(seat, j);
  }
  void Clear() { seats = {}; }

 private:
  std::array<int16_t, 21>& Row(int seat) {
    CheckIndex(seat, 0, 3, "played-card table seat");
    return seats[seat];
  }
  static int Column(int j) {
    CheckIndex(j, 0, kMaxEntries - 1, "played-card table entry");
    return j < kCountEntry ? j : j + 1;
  }
};

}  // namespace shared
