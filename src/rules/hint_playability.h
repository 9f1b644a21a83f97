#pragma once
// Whether the play button takes what the hint raises for a suggestion that the
// hint search built: the raised cards must classify, as the play composition
// orders them, into a reading of the suggestion's type that beats the play on
// the table.
#include <cstdint>
#include <span>

#include "rules/reading_tables.h"

namespace rules {

// The play to beat and the own hand, as BuildHintList was given them.
struct HintContext {
  int16_t prevType;
  int16_t prevCount;
  std::span<const shared::CardCode> prevCards;
  std::span<const shared::CardCode> hand;  // in hand order
  uint8_t roundState;
};

// A complete suggestion as the search built it: `units` main groups of
// `groupSize` cards from rank `start` up, then kickers of `kickerSize`, in
// `length` card rows of `column`; `wilds` wild cards [0-4] of which
// `mainWilds` complete main groups.
struct BuiltSuggestion {
  const shared::PlayReading& column;
  int type, length, groupSize, kickerSize, units, start;
  int wilds, mainWilds;
};

// True when the play button takes the suggestion. `hand` is the own hand's
// histogram (CountCards). Most suggestions are legal by the way they were
// built and are taken on sight; the few that may not be (a play to beat that
// is not what its type says, a kicker of a main group's rank, a length that
// no combination has, wild cards enough for ten readings) are classified as
// the play would classify them.
bool PlayTakesSuggestion(const HintContext& ctx, const BuiltSuggestion& suggestion,
                         const shared::RankCounts& hand);

}  // namespace rules
