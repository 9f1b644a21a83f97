#pragma once
// The reading table of the classifier and the hint table of the hint search,
// kept for the whole run (Qt-free: the rules use them alone). Written by
// ClassifyPlay and BuildHintList; read by the player's turn (the play, the
// reading chooser and the hint button). ResetTableState empties both.
#include <array>
#include <cstdint>

#include "shared/cards.h"

namespace shared {

constexpr int kReadingColumns = 10;  // the classifier stops at ten readings
constexpr int kHintColumns = 31;     // columns 0..20 hold suggestions, 21 the one past the limit
constexpr int kHintSuggestions = 21;

struct ReadingTable {
  std::array<PlayReading, kReadingColumns> anColumns{};
  int16_t nCount = 0;  // readings of the last classification [0-10]
};

struct HintTable {
  std::array<PlayReading, kHintColumns> anColumns{};
  int16_t nCount = 0;  // suggestions of the last build [0-21]
};

extern ReadingTable g_readingTable;
extern HintTable g_hintTable;

inline std::array<PlayReading, kReadingColumns>& g_anReadings = g_readingTable.anColumns;
inline int16_t& g_nReadingCount = g_readingTable.nCount;
inline std::array<PlayReading, kHintColumns>& g_anHints = g_hintTable.anColumns;
inline int16_t& g_nHintCount = g_hintTable.nCount;

}  // namespace shared
