#pragma once
// Fills one reading column: the stood-for ranks in the order the wild cards
// are placed, the card ranks in play order. The column is cleared first so no
// rows of an earlier reading survive, and nothing is written past its rows.
#include "rules/reading_tables.h"

namespace rules {

class ReadingWriter {
 public:
  explicit ReadingWriter(shared::PlayReading& column) : m_column(column) { m_column = shared::PlayReading{}; }

  // Records the rank the next wild card stands for; false when the reading
  // already holds four (no room is left for another).
  bool AddWild(int rank) {
    if (m_wildUsed >= kMaxWildRanks) return false;
    if (m_wildUsed < shared::PlayReading::kWildRows)
      m_column.rows[shared::PlayReading::kFirstWildRow + m_wildUsed] = static_cast<int16_t>(rank);
    else
      m_column.fourthWildRank = static_cast<int16_t>(rank);
    ++m_wildUsed;
    return true;
  }

  // Writes `rank` into the next `n` card rows; false past the 21 card rows.
  bool AddCards(int rank, int n) {
    if (n < 0 || m_placed + n > shared::PlayReading::kCardRows) return false;
    for (int k = 0; k < n; ++k)
      m_column.rows[shared::PlayReading::kFirstCardRow + m_placed++] = static_cast<int16_t>(rank);
    return true;
  }

  bool HasCardRank(int rank) const {
    for (int k = 0; k < m_placed; ++k)
      if (m_column.rows[shared::PlayReading::kFirstCardRow + k] == rank) return true;
    return false;
  }

  void SetType(int type) { m_column.rows[0] = static_cast<int16_t>(type); }
  int Placed() const { return m_placed; }
  int WildUsed() const { return m_wildUsed; }

 private:
  shared::PlayReading& m_column;
  int m_placed = 0;
  int m_wildUsed = 0;
};

}  // namespace rules
