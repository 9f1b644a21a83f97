#pragma once
// The hint while the local player leads.
#include <span>

#include "rules/reading_tables.h"

namespace rules {

// Hand positions of the cards to raise as a suggested lead: the group of
// equal-rank cards (own ranks, wild cards included) at the end of the hand in
// its current order, at most 8, listed from the last position down; with the
// hand sorted high to low that is the lowest rank held. A hand of fewer than
// 4 cards, all of them wild, is raised whole (positions 0 up). `hand` is the
// own hand in hand order. The same hand always gives the same cards: there is
// no cycling, and the caller keeps g_nLeadHintCursor at 0.
HandPick SelectLeadHint(std::span<const shared::CardCode> hand);

}  // namespace rules
