// Properties over every subset of a few worst-case hands (15 cards, up to four
// wild cards): what the classifier reads, and what the hint proposes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "card_notation.h"
#include "rules/build_hint_list.h"
#include "rules/can_beat.h"
#include "rules/card_count_rule.h"
#include "rules/classify_play.h"
#include "rules/select_hint_cards.h"

using shared::CardCode;

namespace {

const char* const kWorstHands[] = {
    "3 3 4 4 5 5 6 6 7 7 8 W W W W",    // pair runs at every length, four wilds
    "3 4 5 6 7 8 9 10 J Q K W W W W",   // straights at every rank, four wilds
    "3 3 3 4 4 4 5 5 5 6 6 6 7 7 7",    // consecutive triples with kickers, no wild
    "3 3 3 3 4 4 4 4 5 5 5 W W WA W2",  // fours, and wilds of several own ranks
    "9 9 9 10 10 J J Q K A 2 2 W W W",  // high ranks and twos
};

std::vector<CardCode> Subset(const std::vector<CardCode>& hand, unsigned mask) {
  std::vector<CardCode> cards;
  for (const bool wild : {false, true})
    for (size_t k = 0; k < hand.size(); ++k)
      if ((mask >> k & 1u) && shared::CardIsWild(hand[k]) == wild) cards.push_back(hand[k]);
  return cards;
}

// Checks every reading of the table against the cards; returns the failures.
std::string CheckReadings(const rules::ReadingTable& table, int16_t result,
                          const std::vector<CardCode>& cards) {
  const int n = static_cast<int>(cards.size());
  if (table.nCount > rules::kReadingColumns) return "more than ten readings";
  if (result != 0 && table.nCount == 0) return "a type without a reading";
  std::vector<int> naturals;
  int wilds = 0;
  for (const CardCode card : cards)
    shared::CardIsWild(card) ? ++wilds : (naturals.push_back(shared::CardRank(card)), 0);
  int lowest = 99;
  for (int r = 0; r < table.nCount; ++r) {
    const shared::PlayReading& reading = table.anColumns[r];
    const std::string what = rules_test::DescribeReading(reading, n);
    if (!rules::MeetsCardCountRule(reading.ComboType(), n)) return "card count rule broken: " + what;
    std::vector<int> expected = naturals;
    for (int k = 0; k < wilds; ++k) {
      const int rank = rules::WildRank(reading, k);
      if (rank == 0) return "a wild card without a stood-for rank: " + what;
      expected.push_back(rank);
    }
    if (wilds < rules::kMaxWildRanks && rules::WildRank(reading, wilds) != 0)
      return "a stood-for rank too many: " + what;
    const auto rows = rules::CardRows(reading, n);
    std::vector<int> have(rows.begin(), rows.end());
    std::sort(have.begin(), have.end());
    std::sort(expected.begin(), expected.end());
    if (have != expected) return "card rows are not the cards: " + what;
    lowest = std::min<int>(lowest, reading.ComboType());
  }
  if (table.nCount > 0 && table.nCount < rules::kReadingColumns && result != 0 && result != lowest)
    return "the result is not the lowest type read";
  return "";
}

// The play as the server relays it: cards in play order, a wild card carrying
// the rank it stands for.
std::vector<CardCode> RelayedPlay(const shared::PlayReading& reading, std::vector<CardCode> cards) {
  std::vector<CardCode> relayed;
  for (const int16_t rank : rules::CardRows(reading, static_cast<int>(cards.size()))) {
    auto it = std::find_if(cards.begin(), cards.end(),
                           [&](CardCode c) { return !shared::CardIsWild(c) && shared::CardRank(c) == rank; });
    if (it == cards.end()) {
      it = std::find_if(cards.begin(), cards.end(), [](CardCode c) { return shared::CardIsWild(c); });
      *it = (*it & ~0xF0u) | (static_cast<CardCode>(rank) << 4);
    }
    relayed.push_back(*it);
    cards.erase(it);
  }
  return relayed;
}

std::string CheckHints(int16_t prevType, const std::vector<CardCode>& prev,
                       const std::vector<CardCode>& hand) {
  const int16_t prevCount = static_cast<int16_t>(prev.size());
  rules::BuildHintList(prevType, prevCount, prev, hand, 0);
  if (rules::g_nHintCount > rules::kHintSuggestions) return "more than 21 suggestions";
  for (int s = 0; s < rules::g_nHintCount; ++s) {
    const shared::PlayReading& hint = rules::g_anHints[s];
    const std::string what = rules_test::DescribeReading(hint, hint.ComboType() >= 12 ? 4 : prevCount);
    const rules::HandPick pick = rules::SelectHintCards(hint, prevCount, hand);
    if (pick.count == 0) return "the hand cannot supply " + what;
    std::vector<int16_t> positions(pick.positions.begin(), pick.positions.begin() + pick.count);
    std::sort(positions.begin(), positions.end());
    if (std::adjacent_find(positions.begin(), positions.end()) != positions.end())
      return "a card raised twice";
    std::vector<CardCode> raised;
    for (const bool wild : {false, true})
      for (const int16_t p : positions)
        if (shared::CardIsWild(hand[p]) == wild) raised.push_back(hand[p]);
    rules::ReadingTable readings;
    const int16_t result =
        rules::ClassifyPlayInto(readings, prevType, pick.count, raised, static_cast<int16_t>(hand.size()), 0);
    bool accepted = false;
    for (int r = 0; r < readings.nCount && result != 0; ++r) {
      const shared::PlayReading& reading = readings.anColumns[r];
      accepted |= reading.ComboType() == hint.ComboType() &&
                  rules::CanBeat(rules::CardRows(reading, pick.count), pick.count, reading.ComboType(), prev,
                                 prevCount, prevType);
    }
    if (!accepted) return "the play would refuse " + what;
  }
  return "";
}

// The list is what the hint promises: plays of the type to beat at rising
// start ranks, then soft bombs at rising ranks, then natural bombs at rising
// ranks below the two; bombs only against a lower type.
std::string CheckHintOrder(int16_t prevType) {
  int lastPhase = 0, lastRank = 0;
  for (int s = 0; s < rules::g_nHintCount; ++s) {
    const shared::PlayReading& hint = rules::g_anHints[s];
    const int type = hint.ComboType();
    const int rank = rules::CardRows(hint, 1)[0];
    const std::string what = rules_test::DescribeReading(hint, 1);
    const int phase = type == prevType ? 0 : type == shared::ComboSoftBomb ? 1 : 2;
    if (phase == 2 && type != shared::ComboHardBomb) return "a suggestion of another type: " + what;
    if (phase > 0 && type <= prevType) return "a bomb that does not beat: " + what;
    if (type == shared::ComboHardBomb && rank == shared::kHighestRank) return "a natural bomb of twos";
    if (phase < lastPhase || (phase == lastPhase && rank <= lastRank)) return "out of order at " + what;
    lastPhase = phase;
    lastRank = rank;
  }
  return "";
}

// A hand of up to 27 cards over a few neighbouring ranks, with up to four
// wild cards of any own rank at any place.
std::vector<CardCode> RandomHand(std::mt19937& random) {
  std::vector<CardCode> hand;
  const int lowest = 3 + static_cast<int>(random() % 10);
  const int ranks = 2 + static_cast<int>(random() % 12);
  const int naturals = static_cast<int>(random() % 24);
  for (int k = 0; k < naturals; ++k) {
    const int rank = std::min(shared::kHighestRank, lowest + static_cast<int>(random() % ranks));
    hand.push_back(shared::MakeCardCode(rank, 1 << (k % 4), false, 0, k));
  }
  for (int w = static_cast<int>(random() % 5); w > 0; --w) {
    const auto at = hand.begin() + static_cast<long>(random() % (hand.size() + 1));
    hand.insert(at,
                shared::MakeCardCode(3 + static_cast<int>(random() % 13), shared::kHearts, true, 0, 40 + w));
  }
  return hand;
}

}  // namespace

TEST(RulesProperty, OverRandomHandsEverySuggestionIsTakenAndTheListKeepsItsOrder) {
  std::mt19937 random(2024);
  int suggestions = 0;
  for (int round = 0; round < 20000; ++round) {
    // The play to beat: a reading of part of another hand, as relayed; now
    // and then with its cards turned, as a careless server might send them.
    std::vector<CardCode> cards = RandomHand(random);
    std::shuffle(cards.begin(), cards.end(), random);
    cards.resize(std::min<size_t>(cards.size(), 1 + random() % 12));
    cards = Subset(cards, (1u << cards.size()) - 1);
    rules::ReadingTable table;
    if (cards.empty() ||
        rules::ClassifyPlayInto(table, 0, static_cast<int16_t>(cards.size()), cards, 27, 0) == 0)
      continue;
    const shared::PlayReading& reading = table.anColumns[random() % table.nCount];
    std::vector<CardCode> prev = RelayedPlay(reading, cards);
    if (random() % 8 == 0) std::rotate(prev.begin(), prev.begin() + 1, prev.end());
    const std::vector<CardCode> own = RandomHand(random);

    const std::string failure = CheckHints(reading.ComboType(), prev, own);
    const std::string order = failure.empty() ? CheckHintOrder(reading.ComboType()) : failure;
    if (!order.empty()) {
      ADD_FAILURE() << "round " << round << " type " << reading.ComboType() << ": " << order;
      break;
    }
    suggestions += rules::g_nHintCount;
  }
  EXPECT_GT(suggestions, 20000);  // the hands gave the search work to do
}

TEST(RulesProperty, EveryReadingOfEverySubsetPlacesExactlyItsCards) {
  for (const char* text : kWorstHands) {
    SCOPED_TRACE(text);
    const auto hand = rules_test::Cards(text);
    int failures = 0;
    for (unsigned mask = 1; mask < (1u << hand.size()) && failures < 5; ++mask) {
      const auto cards = Subset(hand, mask);
      const int16_t n = static_cast<int16_t>(cards.size());
      const bool allWild =
          std::all_of(cards.begin(), cards.end(), [](CardCode c) { return shared::CardIsWild(c); });
      // Leading and following a rotating type; wild cards alone also as a last, free lead.
      const int16_t wanted[] = {0, static_cast<int16_t>(mask % 14)};
      for (const int16_t type : wanted) {
        rules::ReadingTable table;
        const int16_t result = rules::ClassifyPlayInto(table, type, n, cards, 15, 0);
        std::string failure = CheckReadings(table, result, cards);
        if (failure.empty() && allWild) {
          const int16_t last = rules::ClassifyPlayInto(table, type, n, cards, n, 1);
          failure = CheckReadings(table, last, cards);
        }
        if (!failure.empty()) {
          ADD_FAILURE() << "cards of mask " << mask << " wanted " << type << ": " << failure;
          ++failures;
        }
      }
    }
  }
}

TEST(RulesProperty, EveryHintSuggestionIsAcceptedByThePlay) {
  constexpr int kHands = static_cast<int>(std::size(kWorstHands));
  for (int h = 0; h < kHands; ++h) {
    SCOPED_TRACE(kWorstHands[h]);
    const auto hand = rules_test::Cards(kWorstHands[h]);
    const auto own = rules_test::Cards(kWorstHands[(h + 1) % kHands]);
    int failures = 0;
    for (unsigned mask = 1; mask < (1u << hand.size()) && failures < 5; ++mask) {
      const auto cards = Subset(hand, mask);
      rules::ReadingTable table;
      if (rules::ClassifyPlayInto(table, 0, static_cast<int16_t>(cards.size()), cards, 15, 0) == 0) continue;
      for (int r = 0; r < table.nCount; ++r) {
        const auto prev = RelayedPlay(table.anColumns[r], cards);
        const std::string failure = CheckHints(table.anColumns[r].ComboType(), prev, own);
        if (!failure.empty()) {
          ADD_FAILURE() << "play of mask " << mask << " reading " << r << ": " << failure;
          ++failures;
        }
      }
    }
  }
}
