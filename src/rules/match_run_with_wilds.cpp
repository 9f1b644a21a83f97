#include "rules/match_run_with_wilds.h"

#include "rules/rank_counts.h"
#include "rules/reading_writer.h"

namespace rules {
namespace {

// Takes `need` cards of `rank` out of `counts`, wild cards making up a
// shortfall, and records the stood-for ranks. More natural cards than
// `need` leave a remainder the caller judges.
bool TakeGroup(shared::RankCounts& counts, int rank, int need, bool wildsAllowed, ReadingWriter& writer) {
  counts[rank] = static_cast<int16_t>(counts[rank] - need);
  if (counts[rank] >= 0) return true;
  const int shortfall = -counts[rank];
  counts[0] = static_cast<int16_t>(counts[0] - shortfall);
  if (!wildsAllowed || counts[0] < 0) return false;
  for (int k = 0; k < shortfall; ++k)
    if (!writer.AddWild(rank)) return false;
  counts[rank] = 0;
  return true;
}

// Builds the reading that starts at `startRank`; false when the cards do not
// fit there. `counts` is consumed.
bool BuildRunAt(int startRank, int count, int groupSize, int kickerSize, int units, int totalWilds,
                shared::RankCounts& counts, ReadingWriter& writer) {
  const bool wildsAllowed = groupSize != 4;
  for (int j = 0; j < units; ++j) {
    const int rank = startRank + j;
    if (!TakeGroup(counts, rank, groupSize, wildsAllowed, writer)) return false;
    if (counts[rank] > 0) return false;  // more natural cards than the group holds
    if (!writer.AddCards(rank, groupSize)) return false;
  }
  for (int rank = shared::kLowestRank; rank <= shared::kHighestRank; ++rank) {
    if (counts[rank] <= 0) continue;
    if (!TakeGroup(counts, rank, kickerSize, wildsAllowed, writer)) return false;
    if (counts[rank] > 0) return false;  // a kicker of more cards than kickerSize
    if (!writer.AddCards(rank, kickerSize)) return false;
  }
  // Spare wild cards become kickers of their own at the lowest ranks the
  // reading does not hold yet.
  const int perKicker = kickerSize == 2 ? 2 : 1;
  while (totalWilds > writer.WildUsed()) {
    if (totalWilds - writer.WildUsed() < perKicker) return false;
    int rank = shared::kLowestRank;
    while (rank <= shared::kHighestRank && writer.HasCardRank(rank)) ++rank;
    if (rank > shared::kHighestRank) return false;
    for (int k = 0; k < perKicker; ++k)
      if (!writer.AddWild(rank)) return false;
    if (!writer.AddCards(rank, perKicker)) return false;
  }
  return writer.Placed() == count;
}

}  // namespace

bool MatchRunWithWilds(ReadingTable& table, int16_t type, int16_t count, int16_t groupSize,
                       int16_t kickerSize, int16_t /*kickerGroups*/, int16_t units, int16_t topRank,
                       shared::RankCounts& counts) {
  if (units < 1 || groupSize < 1 || kickerSize < 0 || topRank > shared::kHighestRank) return false;
  if (HasStrayCards(counts)) return false;
  const int totalWilds = counts[0];
  bool matched = false;
  for (int start = shared::kLowestRank; start <= topRank - units + 1; ++start) {
    if (table.nCount >= kReadingColumns) return false;
    const shared::RankCounts saved = counts;
    shared::PlayReading& column = table.anColumns[table.nCount];
    ReadingWriter writer(column);
    const bool built = BuildRunAt(start, count, groupSize, kickerSize, units, totalWilds, counts, writer);
    counts = saved;
    if (!built) continue;
    writer.SetType(type);
    ++table.nCount;
    if (table.nCount >= kReadingColumns) return false;  // the tenth reading ends the search unmatched
    matched = true;
  }
  return matched;
}

}  // namespace rules
