#pragma once
// The deck of the development table: 54 cards with distinct ids, the two
// jokers as the wild cards, shuffled by a seeded generator or read from a
// scripted deck. Qt-free.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "shared/cards.h"

namespace devserver {

constexpr int kSeatCount = 4;
constexpr int kHandCards = 13;
constexpr int kBottomCards = 2;
constexpr int kDeckSize = kSeatCount * kHandCards + kBottomCards;
constexpr int kSmallJokerRank = 16;
constexpr int kBigJokerRank = 17;

using Deck = std::vector<shared::CardCode>;

// Declarations of one seat, as a scripted deck gives them.
struct Announcement {
  int seat = 0;  // [0-3]
  bool tianDe = false, diDe = false, yiZhiHua = false, wuHuaGuo = false;
};

// A deck in deal order (seat 0 gets the first 13 cards, seat 1 the next ...,
// the last two are the bottom cards) with the declarations of the hand.
struct ScriptedDeal {
  Deck cards;
  std::vector<Announcement> announcements;
};

// The 54 cards in a fixed order: ranks 3..15 in the four suits, then the
// small and the big joker, wild, without a suit. Ids run from 1 up.
Deck MakeDeck();

// The deck shuffled by the generator.
Deck ShuffledDeck(std::mt19937& random);

// Sorts a hand as the client sorts its own: by the low 24 bits of the codes,
// highest first, so the wild cards lead and the lowest rank ends the hand.
void SortHand(std::vector<shared::CardCode>& hand);

// Reads a scripted deck: cards written as rank and suit ("3D", "10S", "QH",
// "2C"; suits D C H S), "SJ" and "BJ" for the jokers, separated by spaces or
// line ends, all 54 once each; "#" starts a comment to the line's end; a line
// "announce SEAT tiande dide yizhihua wuhuaguo" (any of the four) declares.
// Gives nothing and sets `error` when the text is not such a deck.
std::optional<ScriptedDeal> ParseScriptedDeal(std::string_view text, std::string& error);

// A card as the scripted deck writes it, for logs and tests.
std::string CardName(shared::CardCode card);

}  // namespace devserver
