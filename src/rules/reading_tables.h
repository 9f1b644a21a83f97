#pragma once
// The reading table of the classifier and the hint table of the hint search,
// kept for the whole run. Written by ClassifyPlay and BuildHintList; read by
// the player's turn (the play, the reading chooser and the hint button).
#include <array>
#include <cstdint>
#include <span>

#include "shared/cards.h"

namespace rules {

constexpr int kReadingColumns = 10;  // the classifier stops at ten readings
constexpr int kHintColumns = 31;     // columns 0..20 hold suggestions, 21 the one past the limit
constexpr int kHintSuggestions = 21;
constexpr int kMaxWildRanks = 4;  // three wild rows plus the fourth field

struct ReadingTable {
  std::array<shared::PlayReading, kReadingColumns> anColumns{};
  int16_t nCount = 0;  // readings of the last classification [0-10]
};

struct HintTable {
  std::array<shared::PlayReading, kHintColumns> anColumns{};
  int16_t nCount = 0;  // suggestions of the last build [0-21]
};

extern ReadingTable g_readingTable;
extern HintTable g_hintTable;

inline std::array<shared::PlayReading, kReadingColumns>& g_anReadings = g_readingTable.anColumns;
inline int16_t& g_nReadingCount = g_readingTable.nCount;
inline std::array<shared::PlayReading, kHintColumns>& g_anHints = g_hintTable.anColumns;
inline int16_t& g_nHintCount = g_hintTable.nCount;

// The first `count` card ranks of a reading in play order [count clamped to 0-21].
inline std::span<const int16_t> CardRows(const shared::PlayReading& reading, int count) {
  if (count < 0) count = 0;
  if (count > shared::PlayReading::kCardRows) count = shared::PlayReading::kCardRows;
  return std::span<const int16_t>(reading.rows).subspan(shared::PlayReading::kFirstCardRow, count);
}

// The rank wild card k of a reading stands for [k 0-3]; 0 where none.
inline int16_t WildRank(const shared::PlayReading& reading, int k) {
  if (k >= 0 && k < shared::PlayReading::kWildRows)
    return reading.rows[shared::PlayReading::kFirstWildRow + k];
  return k == shared::PlayReading::kWildRows ? reading.fourthWildRank : 0;
}

// Hand positions chosen by a hint, in the order the cards are taken.
struct HandPick {
  std::array<int16_t, shared::PlayReading::kCardRows> positions{};
  int16_t count = 0;
};

}  // namespace rules
