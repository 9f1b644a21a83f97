/*
 * Checks the development server's deck and deal scripts. It asserts that the deck has kDeckSize
 * cards with distinct ids, none of them 0, and exactly two wild jokers. It also checks that a
 * seeded shuffle only reorders the deck, and that SortHand puts a wild card first and the lowest
 * rank last. Finally, ParseScriptedDeal must either accept a text or refuse it with one exact
 * error message.
 */
#include <gtest/gtest.h>

#include <set>

#include "deck.h"

using namespace devserver;
using shared::CardCode;

TEST(DevDeck, HoldsFiftyFourCardsWithDistinctIdsAndTheJokersWild) {
  const Deck deck = MakeDeck();
  ASSERT_EQ(deck.size(), static_cast<size_t>(kDeckSize));
  std::set<int> ids;
  int wild = 0;
  // Collecting CardId into a set finds duplicates: the set ends up smaller than the deck whenever
  // two cards share an id.
  for (const CardCode c : deck) {
    ids.insert(shared::CardId(c));
    if (shared::CardIsWild(c)) {
      ++wild;
      EXPECT_GE(shared::CardRank(c), kSmallJokerRank);
      // Suit bit 0: the client draws ranks 16 and 17 as the jokers.
      EXPECT_EQ(shared::CardSuitBit(c), 0);
    }
  }
  EXPECT_EQ(ids.size(), deck.size());
  EXPECT_EQ(ids.count(0), 0u);
  EXPECT_EQ(wild, 2);
}

TEST(DevDeck, AShuffleKeepsEveryCard) {
  std::mt19937 random(11);
  Deck shuffled = ShuffledDeck(random);
  // The seed is fixed, so this is deterministic: with seed 11 the shuffle must differ from the
  // fresh order every run.
  EXPECT_NE(shuffled, MakeDeck());
  // Sorting both decks makes the comparison ignore order, so equality means the same cards with
  // none lost or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  Deck deck = MakeDeck();
  std::sort(deck.begin(), deck.end());
  EXPECT_EQ(shuffled, deck);
}

TEST(DevDeck, SortedHandsEndWithTheLowestRank) {
  std::vector<CardCode> hand = MakeDeck();
  SortHand(hand);
  // Sorting the whole deck shows the order at both ends: a wild card leads and a card of
  // shared::kLowestRank closes.
  EXPECT_TRUE(shared::CardIsWild(hand.front()));
  EXPECT_EQ(shared::CardRank(hand.back()), shared::kLowestRank);
}

TEST(DevDeck, ScriptedDecksAreReadOrRefusedWithAReason) {
  std::string all;
  // Every name is followed by one space, in MakeDeck order, so a well-formed script reads back as
  // MakeDeck exactly.
  for (const CardCode c : MakeDeck()) all += CardName(c) + " ";
  const struct {
    const char* name;
    std::string text;
    const char* error;  // empty: accepted
  } cases[] = {
      {"whole deck", all, ""},
      {"comments and an announcement", "# hand one\nannounce 3 dide yizhihua\n" + all + "# end", ""},
      {"a card missing", all.substr(0, all.rfind("BJ")), "53 cards where the deck has 54"},
      {"a card twice", "3D " + all, "twice: 3D"},
      {"not a card", "1D " + all, "not a card: 1D"},
      {"a seat out of range", "announce 4 dide\n" + all, "announce needs a seat 0..3"},
      {"an unknown declaration", "announce 1 bomb\n" + all, "unknown declaration bomb"},
  };
  // Each case must give exactly the expected error text, and a deal must come back just when that
  // text is empty. The "a card missing" case cuts the text at the last "BJ", and its expected
  // count of 53 means BJ is the last name in MakeDeck order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<ScriptedDeal> deal = ParseScriptedDeal(c.text, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(deal.has_value(), std::string(c.error).empty());
  }
  std::string error;
  // One declaration line, "announce 3 dide yizhihua", sets seat 3 and only the two named flags.
  // The cards that follow keep their written order.
  const auto deal = ParseScriptedDeal("announce 3 dide yizhihua\n" + all, error);
  ASSERT_TRUE(deal);
  ASSERT_EQ(deal->announcements.size(), 1u);
  EXPECT_EQ(deal->announcements[0].seat, 3);
  EXPECT_TRUE(deal->announcements[0].diDe && deal->announcements[0].yiZhiHua);
  EXPECT_FALSE(deal->announcements[0].tianDe || deal->announcements[0].wuHuaGuo);
  EXPECT_EQ(deal->cards, MakeDeck());
}
