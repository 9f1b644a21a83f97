/*
 * Decides which combination a set of played cards forms and records every reading of it, each with
 * the ranks its wild cards stand for. ClassifyPlayInto empties the table, counts the cards per
 * rank with the wild cards at index 0, and lets the classifiers for one to four cards try first.
 * Any of them may answer kGeneralSearch to hand the cards on to GeneralSearch, which runs
 * MatchRunWithWilds for each run type whose card-count rule the cards meet. Each reading is opened
 * with NextReading at the table's current count and closed with Count, so the readings lie in
 * columns 0 to nCount-1.
 */
#include "rules/classify_play.h"

#include "rules/match_run_with_wilds.h"
#include "rules/rank_counts.h"
#include "rules/reading_writer.h"

namespace rules {
namespace {

using shared::CardCode;
using shared::CardIsWild;
using shared::CardRank;

constexpr int kGeneralSearch = -1;  // the first stage found nothing and hands over

struct RunShape {
  int16_t groupSize, kickerSize, kickerGroups;
};

// Shapes of the types with a run search [3-11].
constexpr RunShape kRunShapes[12] = {
    {},        {},        {},        {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
    {3, 1, 1}, {3, 2, 1}, {4, 1, 1}, {4, 1, 2}, {4, 2, 1}, {4, 2, 2},
};

// The four-with-kicker types take no wild card at all. The run types need a count that splits into
// whole units, and a straight also needs at most twelve cards.
bool MeetsCardCount(int type, int count, int wilds) {
  switch (type) {
    case shared::ComboStraight:
      return count >= 5 && count <= 12;
    case shared::ComboPairRun:
      return count % 2 == 0 && count >= 6;
    case shared::ComboTriple:
      return count % 3 == 0;
    case shared::ComboTripleSingle:
      return count % 4 == 0;
    case shared::ComboTriplePair:
      return count % 5 == 0;
    case shared::ComboFourSingle:
      return wilds == 0 && count == 5;
    case shared::ComboFourTwoSingles:
    case shared::ComboFourPair:
      return wilds == 0 && count == 6;
    case shared::ComboFourTwoPairs:
      return wilds == 0 && count == 8;
    default:
      return false;
  }
}

// A lone triple (with its kicker) may be of twos; runs top at the ace.
int TopRank(int type, int count) {
  switch (type) {
    case shared::ComboTriple:
      return count == 3 ? 15 : 14;
    case shared::ComboTripleSingle:
      return count == 4 ? 15 : 14;
    case shared::ComboTriplePair:
      return count == 5 ? 15 : 14;
    case shared::ComboStraight:
    case shared::ComboPairRun:
      return 14;
    default:
      return 15;
  }
}

// The number of units is the count divided by one unit's cards. A triple with pairs of ten cards
// gives 10 / (3 + 2 * 1) = 2 units; a four with two pairs of eight cards gives 8 / (4 + 2 * 2) =
// 1.
bool RunType(int type, int count, shared::RankCounts& counts, ReadingTable& table) {
  const RunShape& shape = kRunShapes[type];
  const int units = count / (shape.groupSize + shape.kickerSize * shape.kickerGroups);
  return MatchRunWithWilds(table, static_cast<int16_t>(type), static_cast<int16_t>(count), shape.groupSize,
                           shape.kickerSize, shape.kickerGroups, static_cast<int16_t>(units),
                           static_cast<int16_t>(TopRank(type, count)), counts);
}

// Opens the next reading column; the caller fills it and counts it.
ReadingWriter NextReading(ReadingTable& table) { return ReadingWriter(table.anColumns[table.nCount]); }

// Raising the count is what makes the column part of the table. A column opened without Count is
// overwritten by the next reading.
void Count(ReadingTable& table, ReadingWriter& writer, int type) {
  writer.SetType(type);
  ++table.nCount;
}

// A wild card alone stands for its own rank; one stood-for row per wild card.
int ClassifySingle(ReadingTable& table, int wantedType, CardCode card, bool allWildAllowed) {
  // Any other wanted type goes on to GeneralSearch, which yields 0 for one card.
  if (wantedType != 0 && wantedType != shared::ComboSingle) return kGeneralSearch;
  // A lone wild card is refused outright, without the general search, unless all-wild plays are
  // allowed.
  if (CardIsWild(card) && !allWildAllowed) return 0;
  ReadingWriter writer = NextReading(table);
  if (CardIsWild(card)) writer.AddWild(CardRank(card));
  writer.AddCards(CardRank(card), 1);
  Count(table, writer, shared::ComboSingle);
  return shared::ComboSingle;
}

// Two cards of one rank, or two cards of which one is wild (the pair takes
// the rank of the other card). Only the first card decides whether the
// all-wild rule applies.
int ClassifyTwo(ReadingTable& table, int wantedType, CardCode first, CardCode second, bool allWildAllowed) {
  if (wantedType != 0 && wantedType != shared::ComboPair) return kGeneralSearch;
  int rank;
  if (CardRank(first) == CardRank(second)) {
    if (CardIsWild(first) && !allWildAllowed) return 0;
    rank = CardRank(first);
  } else if (CardIsWild(first) || CardIsWild(second)) {
    rank = CardIsWild(first) ? CardRank(second) : CardRank(first);
  } else {
    // Two natural cards of different ranks form no pair, and the general search finds no type for
    // two cards either.
    return kGeneralSearch;
  }
  ReadingWriter writer = NextReading(table);
  if (CardIsWild(first)) writer.AddWild(rank);
  if (CardIsWild(second)) writer.AddWild(rank);
  writer.AddCards(rank, 2);
  Count(table, writer, shared::ComboPair);
  return shared::ComboPair;
}

int ClassifyThree(ReadingTable& table, int wantedType, std::span<const CardCode> cards,
                  const shared::RankCounts& counts, bool allWildAllowed) {
  if (wantedType != 0 && wantedType != shared::ComboTriple) return kGeneralSearch;
  const int wilds = counts[0];
  // Three wild cards each keep their own rank: one stood-for row and one card row per card, in
  // card order.
  if (wilds == 3) {
    if (!allWildAllowed) return 0;
    ReadingWriter writer = NextReading(table);
    for (const CardCode card : cards) writer.AddWild(CardRank(card));
    for (const CardCode card : cards) writer.AddCards(CardRank(card), 1);
    Count(table, writer, shared::ComboTriple);
    return shared::ComboTriple;
  }
  // The lowest rank that the wild cards can fill up to three wins. Two fives and a wild card read
  // as a triple of fives with one wild row.
  for (int rank = shared::kLowestRank; rank <= shared::kHighestRank; ++rank) {
    if (wilds + counts[rank] != 3) continue;
    ReadingWriter writer = NextReading(table);
    for (int k = 0; k < wilds; ++k) writer.AddWild(rank);
    writer.AddCards(rank, 3);
    Count(table, writer, shared::ComboTriple);
    return shared::ComboTriple;
  }
  return kGeneralSearch;
}

// This gives the single of a triple with a single: the first natural card outside the triple's
// rank, or 0 when there is none.
int OtherNaturalRank(std::span<const CardCode> cards, int rank) {
  for (const CardCode card : cards)
    if (!CardIsWild(card) && CardRank(card) != rank) return CardRank(card);
  return 0;
}

// Four cards are classified whatever type is wanted, so bombs and a triple
// with a single are always found.
int ClassifyFour(ReadingTable& table, std::span<const CardCode> cards, const shared::RankCounts& counts) {
  const int wilds = counts[0];
  int result = kGeneralSearch;
  // Ranks rise, so the lowest bomb found is returned at once.
  for (int rank = shared::kLowestRank; rank <= shared::kHighestRank; ++rank) {
    if (wilds + counts[rank] == 4) {
      // Four natural cards of a rank make a natural bomb. Any wild card makes it a bomb with wild
      // cards: three wild cards and a 7 are a soft bomb of sevens.
      const int type = wilds == 0 ? shared::ComboHardBomb : shared::ComboSoftBomb;
      ReadingWriter writer = NextReading(table);
      for (int k = 0; k < wilds; ++k) writer.AddWild(rank);
      writer.AddCards(rank, 4);
      Count(table, writer, type);
      return type;
    }
    // Three wild cards are kept out here because, with one natural card, they already reach four
    // above.
    if (wilds + counts[rank] == 3 && wilds < 3) {
      ReadingWriter writer = NextReading(table);
      for (int k = 0; k < wilds; ++k) writer.AddWild(rank);
      writer.AddCards(rank, 3);
      writer.AddCards(OtherNaturalRank(cards, rank), 1);
      Count(table, writer, shared::ComboTripleSingle);
      result = shared::ComboTripleSingle;
      // With one wild card only one rank can reach three. With two, the loop goes on: two wild
      // cards, a 5 and an 8 give two readings, a triple of fives with the 8 and a triple of eights
      // with the 5.
      if (wilds == 1) return result;
    }
  }
  // When no rank reaches three or four, the result stays kGeneralSearch and the run search gets
  // the four cards.
  return result;
}

int GeneralSearch(ReadingTable& table, int wantedType, int count, shared::RankCounts& counts) {
  const int wilds = counts[0];
  if (wantedType > 0) {
    // Only the run types 3 to 11 are searched, so a wanted bomb or pair yields 0 here.
    if (wantedType < shared::ComboStraight || wantedType > shared::ComboFourTwoPairs) return 0;
    if (!MeetsCardCount(wantedType, count, wilds)) return 0;
    return RunType(wantedType, count, counts, table) ? wantedType : 0;
  }
  if (wantedType < 0) return 0;
  // Highest type first; the last match wins, so the result is the lowest.
  int result = 0;
  // When leading, every run type whose count rule fits adds its readings.
  for (int type = shared::ComboFourTwoPairs; type >= shared::ComboStraight; --type) {
    if (!MeetsCardCount(type, count, wilds)) continue;
    // A full table ends the search with 0, even though readings were already found.
    if (table.nCount >= kReadingColumns) return 0;
    if (RunType(type, count, counts, table)) result = type;
  }
  return result;
}

}  // namespace

int16_t ClassifyPlayInto(ReadingTable& table, int16_t wantedType, int16_t count,
                         std::span<const CardCode> cards, int16_t ownHandCount, uint8_t lastPlayRoundState) {
  // The table is emptied first, so a refused count also leaves no readings.
  table.nCount = 0;
  if (count < 1 || count > shared::PlayReading::kCardRows || static_cast<size_t>(count) > cards.size())
    return 0;
  cards = cards.first(count);
  shared::RankCounts counts = CountCards(cards);
  // Wild cards alone only as the player's last cards, leading after a finished trick.
  const bool allWildAllowed = lastPlayRoundState == 1 && ownHandCount <= count;

  // The switch covers one to four cards; five cards or more go straight to GeneralSearch.
  int result = kGeneralSearch;
  switch (count) {
    case 1:
      result = ClassifySingle(table, wantedType, cards[0], allWildAllowed);
      break;
    case 2:
      result = ClassifyTwo(table, wantedType, cards[0], cards[1], allWildAllowed);
      break;
    case 3:
      result = ClassifyThree(table, wantedType, cards, counts, allWildAllowed);
      break;
    case 4:
      result = ClassifyFour(table, cards, counts);
      break;
    default:
      break;
  }
  if (result == kGeneralSearch) result = GeneralSearch(table, wantedType, count, counts);
  return static_cast<int16_t>(result);
}

int16_t ClassifyPlay(int16_t wantedType, int16_t count, std::span<const CardCode> cards, int16_t ownHandCount,
                     uint8_t lastPlayRoundState) {
  // This writes into the shared table g_readingTable.
  return ClassifyPlayInto(g_readingTable, wantedType, count, cards, ownHandCount, lastPlayRoundState);
}

}  // namespace rules
