// Feeds arbitrary selections, plays to beat and hands to the card rules and
// checks what they promise: readings place exactly the selected cards, every
// hint suggestion is accepted by the play, hand positions stay in the hand.
//
// Input layout:
//   0      flags: bit 0 set = cards as raw 32-bit little-endian codes,
//          clear = compact 2-byte cards (below)
//   1      wantedType (signed)       2  count (signed)
//   3      ownHandCount (signed)     4  lastPlayRoundState
//   5      prevType (signed)         6  prevCount (signed)
//   7      selection cards [0-31]    8  play-to-beat cards [0-31]
//   9..    the selection, then the play to beat, then the own hand (the rest, at most 40 cards)
// Compact card: byte 0 bit 7 wild, bits 0..6 rank; byte 1 bits 0..3 the
// stood-for rank, bits 4..7 the suit bit.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "rules/card_count_rule.h"
#include "rules/build_hint_list.h"
#include "rules/can_beat.h"
#include "rules/classify_play.h"
#include "rules/select_hint_cards.h"
#include "rules/select_lead_hint.h"

using shared::CardCode;

namespace {

constexpr size_t kMaxCards = 40;

struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  bool Card(bool raw, CardCode& card) {
    if (at + (raw ? 4 : 2) > size) return false;
    if (raw) {
      card = static_cast<CardCode>(data[at]) | static_cast<CardCode>(data[at + 1]) << 8 |
             static_cast<CardCode>(data[at + 2]) << 16 | static_cast<CardCode>(data[at + 3]) << 24;
      at += 4;
    } else {
      const uint8_t a = data[at], b = data[at + 1];
      card = shared::MakeCardCode(a & 0x7F, b >> 4, (a & 0x80) != 0, b & 0xF, static_cast<int>(at));
      at += 2;
    }
    return true;
  }
};

size_t ReadCards(Reader& in, bool raw, size_t wanted, std::array<CardCode, kMaxCards>& out) {
  size_t n = 0;
  while (n < wanted && n < kMaxCards && in.Card(raw, out[n])) ++n;
  return n;
}

void Require(bool ok) {
  if (!ok) std::abort();
}


// Every reading holds the natural cards' ranks plus one stood-for rank per
// wild card, in as many card rows as cards were played.
void CheckReadings(const rules::ReadingTable& table, std::span<const CardCode> cards) {
  Require(table.nCount >= 0 && table.nCount <= rules::kReadingColumns);
  const int n = static_cast<int>(cards.size());
  for (int r = 0; r < table.nCount; ++r) {
    const shared::PlayReading& reading = table.anColumns[r];
    Require(rules::MeetsCardCountRule(reading.ComboType(), n));
    std::array<int, 21> want{};
    int wants = 0, wilds = 0;
    for (const CardCode card : cards) {
      if (shared::CardIsWild(card)) {
        // A wild card of a bad own rank 0 may stand for 0 when alone or in a pair.
        want[wants++] = rules::WildRank(reading, wilds++);
      } else {
        want[wants++] = shared::CardRank(card);
      }
    }
    Require(wilds >= rules::kMaxWildRanks || rules::WildRank(reading, wilds) == 0);
    std::array<int, 21> have{};
    const auto rows = rules::CardRows(reading, n);
    std::copy(rows.begin(), rows.end(), have.begin());
    std::sort(have.begin(), have.begin() + n);
    std::sort(want.begin(), want.begin() + n);
    Require(have == want);
  }
}

void CheckHints(int16_t prevType, int16_t prevCount, std::span<const CardCode> prev,
                std::span<const CardCode> hand, uint8_t roundState) {
  rules::BuildHintList(prevType, prevCount, prev, hand, roundState);
  Require(rules::g_nHintCount >= 0 && rules::g_nHintCount <= rules::kHintSuggestions);
  for (int s = 0; s < rules::g_nHintCount; ++s) {
    const shared::PlayReading& hint = rules::g_anHints[s];
    const rules::HandPick pick = rules::SelectHintCards(hint, prevCount, hand);
    Require(pick.count > 0);
    std::array<int16_t, 21> positions = pick.positions;
    std::sort(positions.begin(), positions.begin() + pick.count);
    std::array<CardCode, 21> raised{};
    int n = 0;
    for (int k = 0; k < pick.count; ++k) {
      Require(positions[k] >= 0 && static_cast<size_t>(positions[k]) < hand.size());
      Require(k == 0 || positions[k] != positions[k - 1]);
    }
    for (const bool wild : {false, true})
      for (int k = 0; k < pick.count; ++k)
        if (shared::CardIsWild(hand[positions[k]]) == wild) raised[n++] = hand[positions[k]];
    rules::ReadingTable readings;
    const auto selection = std::span<const CardCode>(raised).first(n);
    const int16_t result = rules::ClassifyPlayInto(readings, prevType, static_cast<int16_t>(n), selection,
                                                   static_cast<int16_t>(hand.size()), roundState);
    CheckReadings(readings, selection);
    bool accepted = false;
    for (int r = 0; r < readings.nCount && result != 0; ++r) {
      const shared::PlayReading& reading = readings.anColumns[r];
      accepted |= reading.ComboType() == hint.ComboType() &&
                  rules::CanBeat(rules::CardRows(reading, n), static_cast<int16_t>(n), reading.ComboType(),
                                 prev, prevCount, prevType);
    }
    Require(accepted);
  }
}

void CheckLeadHint(std::span<const CardCode> hand) {
  const rules::HandPick pick = rules::SelectLeadHint(hand);
  Require(pick.count >= 0 && pick.count <= 8);
  for (int k = 0; k < pick.count; ++k) {
    Require(pick.positions[k] >= 0 && static_cast<size_t>(pick.positions[k]) < hand.size());
    for (int j = 0; j < k; ++j) Require(pick.positions[j] != pick.positions[k]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  const bool raw = (in.Byte() & 1) != 0;
  const int16_t wantedType = static_cast<int8_t>(in.Byte());
  const int16_t count = static_cast<int8_t>(in.Byte());
  const int16_t ownHandCount = static_cast<int8_t>(in.Byte());
  const uint8_t roundState = in.Byte();
  const int16_t prevType = static_cast<int8_t>(in.Byte());
  const int16_t prevCount = static_cast<int8_t>(in.Byte());
  const size_t selectionSize = in.Byte() & 31;
  const size_t prevSize = in.Byte() & 31;

  std::array<CardCode, kMaxCards> selection{}, prev{}, hand{};
  const size_t s = ReadCards(in, raw, selectionSize, selection);
  const size_t p = ReadCards(in, raw, prevSize, prev);
  const size_t h = ReadCards(in, raw, kMaxCards, hand);
  const auto selectionSpan = std::span<const CardCode>(selection).first(s);
  const auto prevSpan = std::span<const CardCode>(prev).first(p);
  const auto handSpan = std::span<const CardCode>(hand).first(h);

  const int16_t result = rules::ClassifyPlay(wantedType, count, selectionSpan, ownHandCount, roundState);
  if (count >= 1 && static_cast<size_t>(count) <= s) {
    CheckReadings(rules::g_readingTable, selectionSpan.first(count));
  } else {
    Require(result == 0 && rules::g_nReadingCount == 0);
  }
  for (int r = 0; r < rules::g_nReadingCount; ++r) {
    const shared::PlayReading& reading = rules::g_anReadings[r];
    rules::CanBeat(rules::CardRows(reading, count), count, reading.ComboType(), prevSpan, prevCount,
                   prevType);
  }
  CheckHints(prevType, prevCount, prevSpan, handSpan, roundState);
  CheckLeadHint(handSpan);
  return 0;
}
