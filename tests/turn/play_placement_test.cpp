/*
 * Checks PlaceCards and BuildPlacedPlay. PlaceCards matches selected card codes to a reading's
 * ranks, giving each position a selection index and a flag for a wild card standing in.
 * BuildPlacedPlay packs the selection, that placement and the reading into a play frame. Reading
 * puts the type in row 0, up to three wild ranks in rows 1 to 3 and the ranks from kFirstCardRow
 * onward. Select numbers the pictures from 0 and counts the wild cards.
 */
#include "turn/play_placement.h"

#include <gtest/gtest.h>

#include "shared/client_messages.h"
#include "shared/table_state.h"

using namespace shared;
using namespace turn;

namespace {

constexpr CardCode W(int rank, int suit, int id) { return MakeCardCode(rank, suit, true, 0, id); }
constexpr CardCode N(int rank, int suit, int id) { return MakeCardCode(rank, suit, false, 0, id); }

PlayReading Reading(int type, std::vector<int16_t> ranks, std::array<int16_t, 3> wild = {}) {
  PlayReading r;
  r.rows[0] = static_cast<int16_t>(type);
  for (int k = 0; k < 3; ++k) r.rows[1 + k] = wild[k];
  for (size_t i = 0; i < ranks.size(); ++i) r.rows[PlayReading::kFirstCardRow + i] = ranks[i];
  return r;
}

Selection Select(std::vector<CardCode> codes) {
  Selection s;
  for (size_t i = 0; i < codes.size(); ++i) {
    s.codes.push_back(codes[i]);
    s.images.push_back(static_cast<int16_t>(i));
    if (CardIsWild(codes[i])) ++s.wildCount;
  }
  return s;
}

}  // namespace

// Entries index the selection: in the first case, rank 7 is found at index 1. A wild card is
// flagged as a substitute only when it is placed at a rank other than its own.
TEST(PlaceCards, EachPositionTakesItsRankOrTheNextWildCard) {
  struct Case {
    const char* name;
    std::vector<CardCode> selection;
    std::vector<int16_t> ranks;
    std::vector<int> entries;
    std::vector<bool> substitutes;
  } cases[] = {
      {"naturals in reading order",
       {N(9, 1, 1), N(7, 2, 2), N(8, 4, 3)},
       {7, 8, 9},
       {1, 2, 0},
       {false, false, false}},
      {"a wild card fills the missing top",
       {N(6, 1, 1), N(7, 1, 2), N(8, 1, 3), N(9, 1, 4), W(5, 2, 5)},
       {6, 7, 8, 9, 10},
       {0, 1, 2, 3, 4},
       {false, false, false, false, true}},
      {"a wild card of the needed rank is placed as a natural card",
       {N(7, 1, 1), W(8, 2, 2)},
       {7, 8},
       {0, 1},
       {false, false}},
      // The wild card 5 is taken for its own rank at position 0, so the
      // missing 6 takes the other wild card, not the 5 a second time.
      {"a wild card taken for its own rank is not taken again",
       {N(7, 1, 1), W(5, 2, 2), W(3, 4, 3)},
       {5, 6, 7},
       {1, 2, 0},
       {false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Placement p = PlaceCards(c.selection, c.ranks);
    EXPECT_EQ(p.entries, c.entries);
    EXPECT_EQ(p.substitutes, c.substitutes);
  }
}

// 7 and 9 cannot fill 7, 8 without a wild card, so PlaceCards throws RunTimeError.
TEST(PlaceCards, AReadingTheCardsCannotFillIsAnError) {
  const std::vector<CardCode> sel = {N(7, 1, 1), N(9, 1, 2)};
  const std::vector<int16_t> ranks = {7, 8};
  EXPECT_THROW(PlaceCards(sel, ranks), RunTimeError);
}

class PlacedPlayFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTableState();
    // This value appears as byte 6 in every expected frame below.
    g_atSeatHand[0].seatBit = 4;
  }
  // The frame's non-zero bytes as (offset, value).
  static std::vector<std::pair<int, int>> Bytes(const MessageFrame& f) {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < f.bytes.size(); ++i)
      if (f.bytes[i] != 0) out.emplace_back(static_cast<int>(i), f.bytes[i]);
    return out;
  }
};

// In every frame, byte 3 holds 7, byte 6 the seat bit, and bytes 15 and 16 hold 2 and 1. Byte 17
// is the card count, byte 18 the reading's type, and bytes 20 onward the card ids in position
// order.
TEST_F(PlacedPlayFrame, SingleReadingCarriesTheWildRanksOnlyForAFilledGap) {
  // Three sevens from 7, 7 and a wild 9 that stands for 7.
  const Selection sel = Select({N(7, 1, 11), N(7, 2, 12), W(9, 4, 200)});
  const PlayReading r = Reading(ComboTriple, {7, 7, 7}, {7, 0, 0});
  // The span passes the reading's ranks from row 4, after the type and the three wild ranks. The
  // last argument, true, selects the single-reading form, which puts the wild rank 7 in byte 33.
  const MessageFrame f = BuildPlacedPlay(sel, PlaceCards(sel.codes, {r.rows.begin() + 4, 3}), r, true);
  const std::vector<std::pair<int, int>> want = {{3, 7},  {6, 4},   {15, 2},  {16, 1},   {17, 3},
                                                 {18, 5}, {20, 11}, {21, 12}, {22, 200}, {33, 7}};
  EXPECT_EQ(Bytes(f), want);
}

// The wild 7 is placed as a natural card, so byte 33 stays zero even though the reading lists 7 as
// a wild rank.
TEST_F(PlacedPlayFrame, SingleReadingWithAWildCardOfItsOwnRankLeavesTheWildRanksZero) {
  const Selection sel = Select({N(7, 1, 11), W(7, 2, 12)});
  const PlayReading r = Reading(ComboPair, {7, 7}, {7, 0, 0});
  const MessageFrame f = BuildPlacedPlay(sel, PlaceCards(sel.codes, {r.rows.begin() + 4, 2}), r, true);
  const std::vector<std::pair<int, int>> want = {{3, 7},  {6, 4},  {15, 2},  {16, 1},
                                                 {17, 2}, {18, 2}, {20, 11}, {21, 12}};
  EXPECT_EQ(Bytes(f), want);
}

TEST_F(PlacedPlayFrame, ChosenReadingGivesEachWildCardARecordWithItsPositionsRank) {
  // 6, 7, 8, 9 and a wild 5 of clubs read as 6..10: the wild card stands for 10.
  const Selection sel = Select({N(6, 1, 1), N(7, 1, 2), N(8, 1, 3), N(9, 1, 4), W(5, 2, 5)});
  const PlayReading r = Reading(ComboStraight, {6, 7, 8, 9, 10}, {10, 0, 0});
  // With false, the chosen-reading form writes no rank at byte 33. Instead the wild card gets its
  // record in bytes 40 to 43.
  const MessageFrame f = BuildPlacedPlay(sel, PlaceCards(sel.codes, {r.rows.begin() + 4, 5}), r, false);
  const std::vector<std::pair<int, int>> want = {{3, 7},  {6, 4},        {15, 2}, {16, 1}, {17, 5},
                                                 {18, 3}, {20, 1},       {21, 2}, {22, 3}, {23, 4},
                                                 {24, 5}, {40, 160 + 2}, {41, 5}, {42, 1}, {43, 5}};
  EXPECT_EQ(Bytes(f), want);
}

TEST_F(PlacedPlayFrame, FifteenCardsGoOutInTheChosenReadingsLayout) {
  std::vector<CardCode> codes;
  std::vector<int16_t> ranks;
  for (int k = 0; k < 5; ++k)
    for (int s = 0; s < 3; ++s) {
      // 1 << s gives suits 1, 2 and 4. The ids run 100 + 3k + s, which matches position order, so
      // bytes 20 to 34 must read 100 to 114.
      codes.push_back(N(3 + k, 1 << s, 100 + 3 * k + s));
      ranks.push_back(static_cast<int16_t>(3 + k));
    }
  const Selection sel = Select(codes);
  const PlayReading r = Reading(ComboTriple, ranks);
  const MessageFrame f = BuildPlacedPlay(sel, PlaceCards(sel.codes, ranks), r, false);
  EXPECT_EQ(f[17], 15);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(f[20 + i], 100 + i);
  for (size_t i = 35; i < f.bytes.size(); ++i) EXPECT_EQ(f.bytes[i], 0) << i;
}
