#include "rules/hint_playability.h"

#include <algorithm>
#include <array>

#include "rules/can_beat.h"
#include "rules/card_count_rule.h"
#include "rules/classify_play.h"
#include "rules/rank_counts.h"
#include "rules/select_hint_cards.h"

namespace rules {
namespace {

using shared::CardCode;
using shared::PlayReading;
using shared::RankCounts;

// The cards the button raises for the suggestion, as a histogram of the hand's.
RankCounts RaisedCounts(const BuiltSuggestion& s, const RankCounts& hand) {
  RankCounts raised{};
  for (int k = 0; k < s.length; ++k) {
    const int rank = s.column.rows[PlayReading::kFirstCardRow + k];
    ++raised[raised[rank] < hand[rank] ? rank : 0];
  }
  return raised;
}

// How many start ranks could give a reading of the raised cards, an upper
// bound of the classifier's readings: wild cards must make up the main
// groups and complete every other rank into a kicker, no rank may hold more
// than its group or its kicker, and a group of four takes no wild card.
int PossibleReadings(const RankCounts& raised, int groupSize, int kickerSize, int units) {
  constexpr int kNever = 100;  // more wild cards than any hand holds
  const bool wildsAllowed = groupSize != 4;
  auto cost = [&](int cards, int size) {
    if (cards > size) return kNever;
    if (cards < size && !wildsAllowed) return kNever;
    return size - cards;
  };
  auto kickerCost = [&](int rank) { return raised[rank] == 0 ? 0 : cost(raised[rank], kickerSize); };
  int allKickers = 0;
  for (int rank = shared::kLowestRank; rank <= shared::kHighestRank; ++rank) allKickers += kickerCost(rank);
  int starts = 0;
  for (int start = shared::kLowestRank; start + units - 1 <= shared::kHighestRank; ++start) {
    int wilds = allKickers;
    for (int rank = start; rank < start + units; ++rank)
      wilds += cost(raised[rank], groupSize) - kickerCost(rank);
    if (wilds <= raised[0]) ++starts;
  }
  return starts;
}

// Whether the suggestion is sure to be taken by the way it was built, without
// classifying it.
//
// The button raises, for every card row, a natural card of the row's rank
// while one is left, else a wild card. When no kicker shares a rank with a
// main group, that is exactly what the search took: a main group takes the
// rank's natural cards up to the group and wild cards for the rest; a natural
// kicker takes natural cards; a wild kicker lies at a rank the hand holds no
// natural card of (the natural phases took every free one). The classifier
// then builds the suggestion's own reading at its start rank, whose first
// rank is the start rank, and that beats when it is above the rank the play
// to beat starts with. Two things can still refuse it: a length that the
// type does not have, and ten readings (the classifier stops at ten without
// a result), which cannot be when fewer than ten start ranks could give one.
// Up to four cards the classifier reads rank counts: one, two or three cards
// of one rank are that rank's single, pair or triple; four read as a bomb
// first, so a triple with a single needs a natural single, and a soft bomb a
// wild card.
bool TakenAsBuilt(const HintContext& ctx, const BuiltSuggestion& s, const RankCounts& hand) {
  if (ctx.hand.size() > static_cast<size_t>(kMaxHandCards)) return false;  // the button raises nothing
  const bool bomb = s.type == shared::ComboSoftBomb || s.type == shared::ComboHardBomb;
  const bool softWithoutWild = s.type == shared::ComboSoftBomb && s.wilds == 0;
  if (s.type != ctx.prevType) return bomb && !softWithoutWild;  // a bomb beats a lower type by its type
  if (ctx.prevCards.empty() || s.start <= EffectiveRank(ctx.prevCards[0])) return false;
  for (int k = s.groupSize * s.units; k < s.length; ++k) {
    const int rank = s.column.rows[PlayReading::kFirstCardRow + k];
    if (rank >= s.start && rank < s.start + s.units) return false;
  }
  switch (s.length) {
    case 1:
      return s.type == shared::ComboSingle;
    case 2:
      return s.type == shared::ComboPair;
    case 3:
      return s.type == shared::ComboTriple;
    case 4:
      if (s.type == shared::ComboTripleSingle) return s.wilds == s.mainWilds;
      return bomb && !softWithoutWild;
    default:
      break;
  }
  if (!MeetsCardCountRule(s.type, s.length) || (s.groupSize == 4 && s.wilds > 0)) return false;
  return PossibleReadings(RaisedCounts(s, hand), s.groupSize, s.kickerSize, s.units) < kReadingColumns;
}

// The play composition on the cards the button raises: natural cards first,
// wild cards after them, classified with the type of the play to beat.
bool ClassifiedPlayTakes(const HintContext& ctx, const PlayReading& suggestion, int length) {
  const HandPick pick = SelectHintCards(suggestion, ctx.prevCount, ctx.hand);
  if (pick.count != length) return false;
  std::array<int16_t, PlayReading::kCardRows> positions = pick.positions;
  std::sort(positions.begin(), positions.begin() + pick.count);
  std::array<CardCode, PlayReading::kCardRows> selection{};
  int n = 0;
  for (const bool wild : {false, true})
    for (int k = 0; k < pick.count; ++k)
      if (shared::CardIsWild(ctx.hand[positions[k]]) == wild) selection[n++] = ctx.hand[positions[k]];

  ReadingTable readings;
  const int16_t result = ClassifyPlayInto(readings, ctx.prevType, static_cast<int16_t>(n),
                                          std::span<const CardCode>(selection).first(n),
                                          static_cast<int16_t>(ctx.hand.size()), ctx.roundState);
  if (result == 0) return false;
  for (int r = 0; r < readings.nCount; ++r) {
    const PlayReading& reading = readings.anColumns[r];
    if (reading.ComboType() == suggestion.ComboType() &&
        CanBeat(CardRows(reading, n), static_cast<int16_t>(n), reading.ComboType(), ctx.prevCards,
                ctx.prevCount, ctx.prevType))
      return true;
  }
  return false;
}

}  // namespace

bool PlayTakesSuggestion(const HintContext& ctx, const BuiltSuggestion& suggestion, const RankCounts& hand) {
  return TakenAsBuilt(ctx, suggestion, hand) ||
         ClassifiedPlayTakes(ctx, suggestion.column, suggestion.length);
}

}  // namespace rules
