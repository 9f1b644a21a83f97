// The check of the client's plays: the three roads a play takes, and what is refused.
#include <gtest/gtest.h>

#include <sstream>

#include "deck.h"
#include "plays.h"
#include "shared/client_messages.h"

using namespace devserver;
using namespace shared;

namespace {

// Finds a card by its printed name. An unknown name records a non-fatal failure and returns 0, so
// the remaining cases still run.
CardCode Card(const std::string& name) {
  for (const CardCode c : MakeDeck())
    if (CardName(c) == name) return c;
  ADD_FAILURE() << "no card " << name;
  return 0;
}

std::vector<CardCode> Cards(const std::string& names) {
  std::istringstream in(names);
  std::vector<CardCode> cards;
  // Names are split on whitespace and kept in the given order, so "9H SJ" yields the 9H card
  // first.
  for (std::string name; in >> name;) cards.push_back(Card(name));
  return cards;
}

// The id is narrowed to a byte because the play frame's cardIds hold uint8_t values.
uint8_t Id(const std::string& name) { return static_cast<uint8_t>(CardId(Card(name))); }

// A relayed play written back as names, a wild card with ">rank" of what it stands for.
std::string Describe(const std::vector<CardCode>& relayed) {
  // Writes a relay in readable form, e.g. "9H SJ>9": names joined by single spaces, and each wild
  // card followed by ">" and the rank it stands for.
  std::string out;
  for (const CardCode c : relayed) {
    if (!out.empty()) out += ' ';
    out += CardName(c);
    if (CardIsWild(c)) out += ">" + std::to_string(CardStandsForRank(c));
  }
  return out;
}

CardCode StandingFor(const std::string& name, int rank) {
  // Shifts the rank up by 4 bits and ORs it into the card code. For rank 9 this adds 0x90, the
  // stood-for field that CardStandsForRank reads back.
  return Card(name) | static_cast<CardCode>(rank) << 4;
}

}  // namespace

TEST(ReadClientPlay, TakesEachRoadAndRefusesWhatTheRulesRefuse) {
  // The hand holds 11 cards, two of them wild jokers. lead is an empty trick, so the seat leads;
  // nine is a single 9S to beat. kSeat is a seat bit: 4 is 1 << 2.
  const std::vector<CardCode> hand = Cards("BJ SJ 2S AH 9H 7D 7C 5S 5H 4D 3D");
  const Trick lead{};
  const Trick nine{ComboSingle, Cards("9S"), 0};
  constexpr uint8_t kSeat = 4;
  const struct {
    const char* name;
    MessageFrame frame;
    Trick trick;
    std::string relayed;  // the relay, or empty
    std::string fault;    // empty: none
  } cases[] = {
      {"a single", BuildPlay({.seatBit = kSeat, .comboType = ComboSingle, .cardIds = {Id("3D")}}), lead, "3D",
       ""},
      {"road A: a wild card in a pair by the reading's ranks",
       BuildPlay({.seatBit = kSeat,
                  .wildCount = 1,
                  .comboType = ComboPair,
                  .cardIds = {Id("9H"), Id("SJ")},
                  .wildRanks = {9, 0, 0}}),
       lead, "9H SJ>9", ""},
      {"road B: the wild card's record",
       BuildPlay({.seatBit = kSeat,
                  .wildCount = 1,
                  .comboType = ComboPair,
                  .cardIds = {Id("SJ"), Id("9H")},
                  .wildCards = {StandingFor("SJ", 9)}}),
       lead, "9H SJ>9", ""},
      {"road B: a record that no reading gives",
       BuildPlay({.seatBit = kSeat,
                  .wildCount = 1,
                  .comboType = ComboPair,
                  .cardIds = {Id("9H"), Id("SJ")},
                  .wildCards = {StandingFor("SJ", 8)}}),
       lead, "", "no legal reading of type 2"},
      {"road C: the last card of a hand, here a natural one", BuildLastCardPlay(kSeat, Card("3D")), lead,
       "3D", ""},
      {"a wild card alone while other cards are held", BuildLastCardPlay(kSeat, Card("BJ")), lead, "",
       "no legal reading of type 1"},
      {"a higher single beats",
       BuildPlay({.seatBit = kSeat, .comboType = ComboSingle, .cardIds = {Id("AH")}}), nine, "AH", ""},
      {"a lower single does not",
       BuildPlay({.seatBit = kSeat, .comboType = ComboSingle, .cardIds = {Id("5S")}}), nine, "",
       "no legal reading of type 1"},
      {"a card of another hand",
       BuildPlay({.seatBit = kSeat, .comboType = ComboSingle, .cardIds = {Id("KS")}}), lead, "",
       "card id " + std::to_string(Id("KS")) + " is not in the hand"},
      {"one card twice",
       BuildPlay({.seatBit = kSeat, .comboType = ComboPair, .cardIds = {Id("5S"), Id("5S")}}), lead, "",
       "card id " + std::to_string(Id("5S")) + " is not in the hand"},
      {"a wrong wild count",
       BuildPlay({.seatBit = kSeat, .wildCount = 1, .comboType = ComboPair, .cardIds = {Id("5S"), Id("5H")}}),
       lead, "", "wild count 1 for 0"},
      {"a pass while following", BuildPass(kSeat), nine, "", ""},
      {"a pass while leading", BuildPass(kSeat), lead, "", "a pass where the seat leads"},
  };
  // Both road A (cards 9H, SJ) and road B (cards SJ, 9H) relay as "9H SJ>9", so the relay puts
  // natural cards before wild ones whatever the frame's order. In the "one card twice" case, the
  // second 5S is reported as not in the hand. A lone BJ sent as a last card is refused because the
  // hand still holds other cards.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ClientPlayCheck have = ReadClientPlay(c.frame, hand, c.trick);
    EXPECT_EQ(have.fault, c.fault);
    // A refused play compares as an empty string, so one expectation covers both the relay and its
    // absence.
    EXPECT_EQ(have.play ? Describe(have.play->relayed) : "", c.relayed);
  }
}

TEST(ReadClientPlay, AnUnknownActionIsAFault) {
  MessageFrame frame = BuildPass(1);
  // The action byte is overwritten to 3. The reader must then report neither a pass nor a play,
  // and name the action in its fault.
  frame[wire::play::kAction] = 3;
  const ClientPlayCheck have = ReadClientPlay(frame, Cards("3D"), Trick{});
  EXPECT_FALSE(have.isPass);
  EXPECT_FALSE(have.play);
  EXPECT_EQ(have.fault, "play action 3");
}

TEST(ChooseComputerPlay, LeadsTheLowestGroupAndFollowsWithTheFirstHint) {
  const std::vector<CardCode> hand = Cards("BJ 2S AH 9H 7D 7C 5S 5H 4D 3D 3C");
  // On a free lead the computer plays the lowest group, the pair of threes, and relays it as "3C
  // 3D".
  const std::optional<Play> lead = ChooseComputerPlay(hand, Trick{});
  ASSERT_TRUE(lead);
  EXPECT_EQ(lead->type, ComboPair);
  EXPECT_EQ(Describe(lead->relayed), "3C 3D");
  // Against a pair of sixes, the first hint is the lowest pair that beats it: 7D 7C.
  const std::optional<Play> follow = ChooseComputerPlay(hand, Trick{ComboPair, Cards("6S 6H"), 0});
  ASSERT_TRUE(follow);
  EXPECT_EQ(Describe(follow->relayed), "7D 7C");
  // Against a pair of twos, no pair in this hand beats it. The computer may pass or play some
  // other type, but it must not return a pair.
  EXPECT_FALSE(ChooseComputerPlay(hand, Trick{ComboPair, Cards("2C 2H"), 0}).has_value() &&
               ChooseComputerPlay(hand, Trick{ComboPair, Cards("2C 2H"), 0})->type == ComboPair);
}
