/*
 * Turns card choices into legal plays through the rules library. ReadPlay is the common path: it
 * puts natural cards before wild ones, classifies them against the trick, and takes the first
 * reading that matches the requested type, beats the trick, can be laid out card by card and
 * agrees with any wild claim. ChooseComputerPlay picks cards from the lead hint or the first
 * follow hint and passes them to ReadPlay; ReadClientPlay decodes a MsgPlay frame into cards and a
 * WildClaim and does the same. The follow hints live in the library's globals g_nHintCount and
 * g_anHints, so they are read right after BuildHintList fills them.
 */
#include "plays.h"

#include <algorithm>

#include "rules/build_hint_list.h"
#include "rules/can_beat.h"
#include "rules/classify_play.h"
#include "rules/select_hint_cards.h"
#include "rules/select_lead_hint.h"
#include "shared/client_messages.h"

namespace devserver {

using shared::CardCode;
using shared::CardIsWild;
using shared::CardRank;

namespace {

// True for the ranks the code's stands-for bits can carry; outside them a wild card is relayed
// with those bits cleared.
bool FitsStandsFor(int rank) { return rank >= shared::kLowestRank && rank <= shared::kHighestRank; }

// The cards in the order of the reading's card rows: for each row the first
// free natural card of that rank, else the next free wild card, which then
// stands for the row's rank. Nothing when the cards do not fill the rows.
std::optional<std::vector<CardCode>> PlaceCards(const shared::PlayReading& reading,
                                                const std::vector<CardCode>& cards) {
  std::vector<bool> used(cards.size(), false);
  std::vector<CardCode> placed;
  // CardRows gives one rank per card for this reading; each row takes one unused card, so no card
  // fills two rows.
  for (const int16_t rank : rules::CardRows(reading, static_cast<int>(cards.size()))) {
    // Naturals are tried first so a wild card is spent only where no natural of the row's rank is
    // left; e.g. rows 5, 5, 5 over 5, 5, wild place both fives and then the wild as a 5.
    size_t k = 0;
    while (k < cards.size() && (used[k] || CardIsWild(cards[k]) || CardRank(cards[k]) != rank)) ++k;
    if (k == cards.size()) {
      k = 0;
      while (k < cards.size() && (used[k] || !CardIsWild(cards[k]))) ++k;
      if (k == cards.size()) return std::nullopt;
    }
    used[k] = true;
    // Bits 4 to 7 hold the stood-for rank; they are cleared so a rank the seat sent does not
    // survive, then set again from the row.
    CardCode card = cards[k] & ~0xF0u;
    if (CardIsWild(card) && FitsStandsFor(rank)) card |= static_cast<CardCode>(rank) << 4;
    placed.push_back(card);
  }
  return placed;
}

bool AgreesWithClaim(const shared::PlayReading& reading, const std::vector<CardCode>& placed,
                     const WildClaim& claim) {
  // A reading claim must match the reading's wild ranks position by position; an empty one checks
  // nothing.
  if (!claim.readingWildRanks.empty()) {
    for (size_t k = 0; k < claim.readingWildRanks.size(); ++k)
      if (rules::WildRank(reading, static_cast<int>(k)) != claim.readingWildRanks[k]) return false;
  }
  // Each claimed id must be among the placed cards, and a nonzero claimed rank must equal what
  // placement gave it; rank 0 accepts whatever the row assigned.
  for (const auto& [id, rank] : claim.idStandsFor) {
    const auto card =
        std::find_if(placed.begin(), placed.end(), [id = id](CardCode c) { return shared::CardId(c) == id; });
    if (card == placed.end()) return false;
    if (rank != 0 && shared::CardStandsForRank(*card) != rank) return false;
  }
  return true;
}

}  // namespace

std::optional<Play> ReadPlay(const std::vector<CardCode>& cards, int16_t type, const WildClaim& claim,
                             const std::vector<CardCode>& hand, const Trick& trick) {
  // No cards, or more cards than a reading has rows, can never form a reading.
  if (cards.empty() || cards.size() > static_cast<size_t>(shared::PlayReading::kCardRows))
    return std::nullopt;
  // The classifier takes the natural cards first and the wild cards after them.
  std::vector<CardCode> ordered;
  for (const CardCode c : cards)
    if (!CardIsWild(c)) ordered.push_back(c);
  for (const CardCode c : cards)
    if (CardIsWild(c)) ordered.push_back(c);
  const auto count = static_cast<int16_t>(ordered.size());
  rules::ReadingTable table;
  rules::ClassifyPlayInto(table, trick.type, count, ordered, static_cast<int16_t>(hand.size()),
                          trick.roundState);
  // Readings are tried in the classifier's order and the first that passes every test wins, so
  // with several valid readings the result follows that order.
  for (int k = 0; k < table.nCount; ++k) {
    const shared::PlayReading& reading = table.anColumns[k];
    if (reading.ComboType() == shared::ComboNone || (type != 0 && reading.ComboType() != type)) continue;
    // When following, the reading's row ranks must beat the trick's cards under the trick's type;
    // a lead skips this test.
    if (trick.type != 0 && !rules::CanBeat(rules::CardRows(reading, count), count, reading.ComboType(),
                                           trick.cards, static_cast<int16_t>(trick.cards.size()), trick.type))
      continue;
    const std::optional<std::vector<CardCode>> placed = PlaceCards(reading, ordered);
    if (!placed || !AgreesWithClaim(reading, *placed, claim)) continue;
    return Play{reading.ComboType(), *placed};
  }
  return std::nullopt;
}

std::optional<Play> ChooseComputerPlay(const std::vector<CardCode>& hand, const Trick& trick) {
  std::vector<CardCode> cards;
  int16_t type = 0;
  // Leading: the lead hint's positions index the hand, and the type stays 0 so ReadPlay accepts
  // any reading.
  if (trick.type == 0) {
    const rules::HandPick pick = rules::SelectLeadHint(hand);
    for (int k = 0; k < pick.count; ++k) cards.push_back(hand[pick.positions[k]]);
  } else {
    rules::BuildHintList(trick.type, static_cast<int16_t>(trick.cards.size()), trick.cards, hand,
                         trick.roundState);
    // No hint means no play that beats the trick, so the seat passes.
    if (rules::g_nHintCount == 0) return std::nullopt;
    const shared::PlayReading& hint = rules::g_anHints[0];
    const rules::HandPick pick = rules::SelectHintCards(hint, static_cast<int16_t>(trick.cards.size()), hand);
    for (int k = 0; k < pick.count; ++k) cards.push_back(hand[pick.positions[k]]);
    // Following: ReadPlay is held to the hint's type so another reading of the same cards is not
    // chosen.
    type = hint.ComboType();
  }
  // An empty claim lets any wild placement through.
  return ReadPlay(cards, type, {}, hand, trick);
}

ClientPlayCheck ReadClientPlay(const shared::MessageFrame& frame, const std::vector<CardCode>& hand,
                               const Trick& trick) {
  namespace play = shared::wire::play;
  ClientPlayCheck out;
  const uint8_t action = frame[play::kAction];
  // A pass is refused only when the seat leads; otherwise it carries no cards to check.
  if (action == play::kActionPass) {
    out.isPass = true;
    if (trick.type == 0) out.fault = "a pass where the seat leads";
    return out;
  }
  if (action != play::kActionPlay) {
    out.fault = "play action " + std::to_string(action);
    return out;
  }
  const size_t count = frame[play::kCardCount];
  if (count == 0 || count > play::kMaxCardIds) {
    out.fault = std::to_string(count) + " cards played";
    return out;
  }
  std::vector<CardCode> cards;
  for (size_t i = 0; i < count; ++i) {
    const int id = frame[play::kCardIds + i];
    const auto card =
        std::find_if(hand.begin(), hand.end(), [id = id](CardCode c) { return shared::CardId(c) == id; });
    // A missing id and an id sent twice both fail here, since the second copy of a card already
    // taken is found in cards.
    if (card == hand.end() || std::find(cards.begin(), cards.end(), *card) != cards.end()) {
      out.fault = "card id " + std::to_string(id) + " is not in the hand";
      return out;
    }
    cards.push_back(*card);
  }
  // The frame's wild count must equal the number of wild cards among the ids.
  const auto wilds = static_cast<size_t>(std::count_if(cards.begin(), cards.end(), CardIsWild));
  if (wilds != frame[play::kWildCount]) {
    out.fault = "wild count " + std::to_string(frame[play::kWildCount]) + " for " + std::to_string(wilds);
    return out;
  }
  // Roads B and C write a record per wild card; road A the reading's ranks.
  WildClaim claim;
  bool records = false;
  for (size_t k = 0; k < wilds; ++k) {
    const size_t offset = play::WildCardOffset(k);
    // Records that would reach the token field are not read; the loop stops there.
    if (offset + shared::kCardCodeWidth > shared::kTokenOffset) break;
    const CardCode record = frame.U32LE(offset);
    // A zero record is skipped and does not count as a claim.
    if (record == 0) continue;
    records = true;
    claim.idStandsFor.emplace_back(shared::CardId(record), shared::CardStandsForRank(record));
  }
  // The reading's ranks are read only when no per-card record was found and the play has few
  // enough ids for that field; all-zero ranks count as no claim.
  if (!records && wilds > 0 && count <= play::kMaxIdsWithWildRanks) {
    bool any = false;
    for (size_t k = 0; k < play::kWildRankCount; ++k) {
      claim.readingWildRanks.push_back(frame[play::kWildRanks + k]);
      any = any || frame[play::kWildRanks + k] != 0;
    }
    if (!any) claim.readingWildRanks.clear();
  }
  out.play = ReadPlay(cards, frame[play::kComboType], claim, hand, trick);
  // A play with no reading of the sent type that beats the trick is refused, naming that type.
  if (!out.play) out.fault = "no legal reading of type " + std::to_string(frame[play::kComboType]);
  return out;
}

}  // namespace devserver
