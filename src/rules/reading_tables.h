#pragma once
// Reading the rows of the reading and hint tables (kept with the shared
// state), and the hand positions a hint picks.
#include <array>
#include <cstdint>
#include <span>

#include "shared/cards.h"
#include "shared/reading_state.h"

namespace rules {

using shared::g_anHints;
using shared::g_anReadings;
using shared::g_hintTable;
using shared::g_nHintCount;
using shared::g_nReadingCount;
using shared::g_readingTable;
using shared::HintTable;
using shared::kHintColumns;
using shared::kHintSuggestions;
using shared::kReadingColumns;
using shared::ReadingTable;

constexpr int kMaxWildRanks = 4;  // three wild rows plus the fourth field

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
