/*
 * Builds the 54-card deck, shuffles it reproducibly from a seeded generator, names cards and
 * parses scripted decks. MakeDeck is the one source of card codes. CardName turns a code into
 * text, and ParseScriptedDeal resolves each written name by searching MakeDeck's cards. A parsed
 * card is therefore the exact code, id included, that a generated deck holds.
 */
#include "deck.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace devserver {

using shared::CardCode;

namespace {

// There are 13 names, indexed by rank minus kLowestRank, so the first entry names the lowest rank.
constexpr std::string_view kRankNames[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
// Indexed by BitToIndex of the suit bit. These letters must stay in the same order as kSuitBits.
constexpr std::string_view kSuitNames = "DCHS";
constexpr int kSuitBits[] = {shared::kDiamonds, shared::kClubs, shared::kHearts, shared::kSpades};
constexpr std::string_view kSmallJokerName = "SJ";
constexpr std::string_view kBigJokerName = "BJ";

// Compares against all 54 names, case-sensitively, so "qh" is not a card.
std::optional<CardCode> CardByName(const Deck& deck, std::string_view name) {
  for (const CardCode card : deck)
    if (CardName(card) == name) return card;
  return std::nullopt;
}

// Consumes the rest of the line. A declaration given twice just stays true, and any unknown word
// fails the whole parse.
bool ReadAnnouncement(std::istringstream& line, Announcement& out, std::string& error) {
  if (!(line >> out.seat) || out.seat < 0 || out.seat >= kSeatCount) {
    error = "announce needs a seat 0..3";
    return false;
  }
  std::string word;
  while (line >> word) {
    if (word == "tiande")
      out.tianDe = true;
    else if (word == "dide")
      out.diDe = true;
    else if (word == "yizhihua")
      out.yiZhiHua = true;
    else if (word == "wuhuaguo")
      out.wuHuaGuo = true;
    else {
      error = "unknown declaration " + word;
      return false;
    }
  }
  return true;
}

}  // namespace

Deck MakeDeck() {
  Deck deck;
  // Ids grow in deck order: rank by rank, suits in kSuitBits order, with the jokers last. For
  // example, the second rank's first suit gets id 5, and the big joker gets 54.
  int id = 1;
  for (int rank = shared::kLowestRank; rank <= shared::kHighestRank; ++rank)
    for (const int suit : kSuitBits) deck.push_back(shared::MakeCardCode(rank, suit, false, 0, id++));
  // Jokers get suit 0 and the wild flag.
  deck.push_back(shared::MakeCardCode(kSmallJokerRank, 0, true, 0, id++));
  deck.push_back(shared::MakeCardCode(kBigJokerRank, 0, true, 0, id++));
  return deck;
}

Deck ShuffledDeck(std::mt19937& random) {
  Deck deck = MakeDeck();
  // Our own Fisher-Yates: std::shuffle's order may differ between libraries,
  // and a seed must give the same deal everywhere.
  for (size_t i = deck.size() - 1; i > 0; --i) {
    // Picks j in 0..i; for the first pass, i = 53 and j lies in 0..53. The loop stops at i = 1,
    // because at i = 0 there is nothing left to swap.
    const size_t j = random() % (i + 1);
    std::swap(deck[i], deck[j]);
  }
  return deck;
}

void SortHand(std::vector<CardCode>& hand) {
  // The mask drops the code's top byte before comparing. std::sort is not stable, so codes equal
  // in their low 24 bits keep no fixed order.
  std::sort(hand.begin(), hand.end(), [](CardCode a, CardCode b) { return (a & 0xFFFFFF) > (b & 0xFFFFFF); });
}

std::string CardName(CardCode card) {
  const int rank = shared::CardRank(card);
  // Jokers are recognized by rank before any suit is looked at. Ranks outside the normal range
  // print as "?".
  if (rank == kSmallJokerRank) return std::string(kSmallJokerName);
  if (rank == kBigJokerRank) return std::string(kBigJokerName);
  if (rank < shared::kLowestRank || rank > shared::kHighestRank) return "?";
  const int suit = shared::BitToIndex(static_cast<int16_t>(shared::CardSuitBit(card)));
  return std::string(kRankNames[rank - shared::kLowestRank]) + kSuitNames[suit];
}

std::optional<ScriptedDeal> ParseScriptedDeal(std::string_view text, std::string& error) {
  const Deck deck = MakeDeck();
  ScriptedDeal deal;
  std::set<CardCode> seen;
  std::istringstream lines{std::string(text)};
  std::string lineText;
  while (std::getline(lines, lineText)) {
    // Cuts the line at the first '#'; a line without one is kept whole.
    lineText = lineText.substr(0, lineText.find('#'));
    std::istringstream line(lineText);
    std::string word;
    while (line >> word) {
      if (word == "announce") {
        Announcement a;
        // "announce" takes the rest of the line, but cards written before it on the same line
        // still count.
        if (!ReadAnnouncement(line, a, error)) return std::nullopt;
        deal.announcements.push_back(a);
        break;
      }
      const std::optional<CardCode> card = CardByName(deck, word);
      if (!card) {
        error = "not a card: " + word;
        return std::nullopt;
      }
      // A repeated name fails at its second occurrence.
      if (!seen.insert(*card).second) {
        error = "twice: " + word;
        return std::nullopt;
      }
      deal.cards.push_back(*card);
    }
  }
  // The count is checked only at the end. Because every card is distinct and drawn from the deck,
  // exactly 54 means each card appears once.
  if (deal.cards.size() != static_cast<size_t>(kDeckSize)) {
    error = std::to_string(deal.cards.size()) + " cards where the deck has " + std::to_string(kDeckSize);
    return std::nullopt;
  }
  return deal;
}

}  // namespace devserver
