#include "rules/build_hint_list.h"

#include <algorithm>
#include <array>

#include "rules/hint_playability.h"
#include "rules/rank_counts.h"
#include "rules/reading_writer.h"

namespace rules {
namespace {

using shared::CardCode;
using shared::RankCounts;

struct HintShape {
  int16_t groupSize, kickerSize, kickerGroups, topRank;
};

// By type of the play to beat [1-13]. Fours with kickers and natural bombs
// top at the ace: the hint never proposes them of twos.
constexpr HintShape kHintShapes[14] = {
    {},
    {1, 0, 0, 15},
    {2, 0, 0, 15},
    {1, 0, 0, 14},
    {2, 0, 0, 14},
    {3, 0, 0, 14},
    {3, 1, 1, 14},
    {3, 2, 1, 14},
    {4, 1, 1, 14},
    {4, 1, 2, 14},
    {4, 2, 1, 14},
    {4, 2, 2, 14},
    {4, 0, 0, 15},
    {4, 0, 0, 14},
};

// A lone triple (with its kicker) may be of twos.
int HintTopRank(int type, int length) {
  if (type == shared::ComboTriple && length == 3) return 15;
  if (type == shared::ComboTripleSingle && length == 4) return 15;
  if (type == shared::ComboTriplePair && length == 5) return 15;
  return kHintShapes[type].topRank;
}

bool UsesNaturalMainGroupsOnly(int type) {
  return type == shared::ComboSingle ||
         (type >= shared::ComboFourSingle && type <= shared::ComboFourTwoPairs) ||
         type == shared::ComboHardBomb;
}

// One start rank's search state.
struct Attempt {
  RankCounts& counts;
  ReadingWriter& writer;
  std::array<bool, 19> used{};  // ranks completed by wild cards or already given as a kicker
  int mainWilds = 0;            // wild cards that completed main groups

  int LowestUnused() const {
    for (int rank = shared::kLowestRank; rank <= shared::kHighestRank; ++rank)
      if (!used[rank]) return rank;
    return 0;
  }
};

bool BuildMainGroups(Attempt& a, int type, int startRank, int groupSize, int units) {
  for (int j = 0; j < units; ++j) {
    const int rank = startRank + j;
    // A lone group needs a natural card; a run may hold a group of wild cards alone.
    if (units == 1 && a.counts[rank] < 1) return false;
    a.counts[rank] = static_cast<int16_t>(a.counts[rank] - groupSize);
    if (a.counts[rank] < 0) {
      if (UsesNaturalMainGroupsOnly(type)) return false;
      const int shortfall = -a.counts[rank];
      a.counts[0] = static_cast<int16_t>(a.counts[0] - shortfall);
      if (a.counts[0] < 0) return false;
      for (int k = 0; k < shortfall; ++k)
        if (!a.writer.AddWild(rank)) return false;
      a.used[rank] = true;
      a.counts[rank] = 0;
    } else if (a.counts[rank] == 0 && type == shared::ComboSoftBomb) {
      return false;  // four natural cards: a soft bomb must hold a wild card
    }
    if (!a.writer.AddCards(rank, groupSize)) return false;
  }
  return true;
}

// Fills the remaining places with kickers of wild cards alone, `size` each,
// at the lowest ranks not used yet.
bool AddWildKickers(Attempt& a, int length, int size) {
  while (a.writer.Placed() < length) {
    const int rank = a.LowestUnused();
    if (rank == 0 || a.counts[0] < size) return false;
    a.used[rank] = true;
    a.counts[0] = static_cast<int16_t>(a.counts[0] - size);
    for (int k = 0; k < size; ++k)
      if (!a.writer.AddWild(rank)) return false;
    if (!a.writer.AddCards(rank, size)) return false;
  }
  return true;
}

// Natural singles lowest rank first, then wild singles.
bool AddSingleKickers(Attempt& a, int groupSize, int length) {
  for (int rank = shared::kLowestRank; rank <= shared::kHighestRank && a.writer.Placed() < length; ++rank) {
    if (a.counts[rank] < 1 || a.used[rank]) continue;
    a.used[rank] = true;
    --a.counts[rank];
    if (!a.writer.AddCards(rank, 1)) return false;
  }
  if (a.writer.Placed() == length) return true;
  if (a.counts[0] + a.writer.Placed() >= length && groupSize < 4) return AddWildKickers(a, length, 1);
  return false;
}

// Natural pairs, then a natural card completed by a wild card, then wild pairs.
bool AddPairKickers(Attempt& a, int groupSize, int length) {
  for (int rank = shared::kLowestRank; rank <= shared::kHighestRank && a.writer.Placed() < length; ++rank) {
    if (a.counts[rank] < 2 || a.used[rank]) continue;
    a.used[rank] = true;
    a.counts[rank] = static_cast<int16_t>(a.counts[rank] - 2);
    if (!a.writer.AddCards(rank, 2)) return false;
  }
  if (groupSize < 4) {
    for (int rank = shared::kLowestRank; rank <= shared::kHighestRank && a.writer.Placed() < length; ++rank) {
      if (a.counts[rank] != 1 || a.used[rank]) continue;
      a.used[rank] = true;
      if (a.counts[0] == 0) break;
      --a.counts[rank];
      --a.counts[0];
      if (!a.writer.AddWild(rank) || !a.writer.AddCards(rank, 2)) return false;
    }
  }
  if (a.writer.Placed() == length) return true;
  if (a.counts[0] + a.writer.Placed() >= length && groupSize != 4) return AddWildKickers(a, length, 2);
  return false;
}

bool BuildSuggestionAt(Attempt& a, int type, int length, int groupSize, int kickerSize, int units,
                       int startRank) {
  if (!BuildMainGroups(a, type, startRank, groupSize, units)) return false;
  a.mainWilds = a.writer.WildUsed();
  if (kickerSize == 1 && !AddSingleKickers(a, groupSize, length)) return false;
  if (kickerSize == 2 && !AddPairKickers(a, groupSize, length)) return false;
  return a.writer.Placed() == length;
}

// Appends one suggestion per start rank from `startRank` up to
// topRank - units + 1 to the hint table; the first complete suggestion past
// the 21st ends the search (it stays in column 21 and is not counted).
// `kickerGroups` takes no part: `units` carries it. `counts` is the own
// hand's histogram, back to its entry contents on return.
void SearchBeatingCombos(HintTable& table, const HintContext& ctx, int type, int length, int groupSize,
                         int kickerSize, int /*kickerGroups*/, int units, int startRank, int topRank,
                         RankCounts& counts) {
  if (ctx.hand.size() < static_cast<size_t>(length)) return;
  if (length < 1 || length > shared::PlayReading::kCardRows || units < 1) return;
  for (int start = std::max(startRank, static_cast<int>(shared::kLowestRank)); start <= topRank - units + 1;
       ++start) {
    const RankCounts saved = counts;
    shared::PlayReading& column = table.anColumns[table.nCount];
    ReadingWriter writer(column);
    Attempt attempt{counts, writer};
    bool complete = BuildSuggestionAt(attempt, type, length, groupSize, kickerSize, units, start);
    if (complete) {
      writer.SetType(type);
      complete = PlayTakesSuggestion(
          ctx,
          {column, type, length, groupSize, kickerSize, units, start, writer.WildUsed(), attempt.mainWilds},
          saved);
    }
    counts = saved;
    if (!complete) continue;
    if (table.nCount >= kHintSuggestions) return;
    ++table.nCount;
  }
}

}  // namespace

void BuildHintList(int16_t prevType, int16_t prevCount, std::span<const CardCode> prevCards,
                   std::span<const CardCode> hand, uint8_t lastPlayRoundState) {
  HintTable& table = g_hintTable;
  // Also for a type nothing is searched for: an old list must not be offered again.
  table.nCount = 0;
  if (prevType < shared::ComboSingle || prevType > shared::ComboHardBomb) return;
  const HintShape& shape = kHintShapes[prevType];
  const int groupSize = shape.groupSize;

  // The start rank is one above the play's lowest main group: the lowest rank
  // holding exactly groupSize of its cards (wild cards at their stood-for rank).
  RankCounts played{};
  const size_t playedCount = prevCount > 0 ? std::min(static_cast<size_t>(prevCount), prevCards.size()) : 0;
  for (size_t k = 0; k < playedCount; ++k) {
    const int rank = EffectiveRank(prevCards[k]);
    if (IsPlaceableRank(rank)) ++played[rank];
  }
  int startRank = shared::kLowestRank;
  for (int rank = shared::kLowestRank; rank <= shared::kHighestRank; ++rank) {
    if (played[rank] == groupSize) {
      startRank = rank + 1;
      break;
    }
  }

  RankCounts counts = CountCards(hand);
  const HintContext ctx{prevType, prevCount, prevCards, hand, lastPlayRoundState};
  if (prevCount > 0) {
    const int units = prevCount / (groupSize + shape.kickerSize * shape.kickerGroups);
    SearchBeatingCombos(table, ctx, prevType, prevCount, groupSize, shape.kickerSize, shape.kickerGroups,
                        units, startRank, HintTopRank(prevType, prevCount), counts);
  }
  if (prevType < shared::ComboSoftBomb)
    SearchBeatingCombos(table, ctx, shared::ComboSoftBomb, 4, 4, 0, 0, 1, shared::kLowestRank, 15, counts);
  if (prevType < shared::ComboHardBomb)
    SearchBeatingCombos(table, ctx, shared::ComboHardBomb, 4, 4, 0, 0, 1, shared::kLowestRank, 14, counts);
}

}  // namespace rules
