#pragma once
// Cards and readings written the way people write them, for the rules tests:
// "3".."10", "J", "Q", "K", "A", "2" are natural cards; "W" is a wild card of
// own rank 10, "W5" one of own rank 5; "W>3" a relayed wild card standing for
// 3; "#16" a natural card of raw rank 16. Suits cycle so no two cards are equal.
#include <string>
#include <vector>

#include "rules/reading_tables.h"
#include "shared/cards.h"

namespace rules_test {

std::vector<shared::CardCode> Cards(const std::string& text);

// "type: stood-for ranks / card ranks", e.g. "4: 5 / 3 3 4 4 5 5", "-" for no
// wild card; a fourth stood-for rank is listed with the others.
std::string DescribeReading(const shared::PlayReading& reading, int cardCount);

std::vector<std::string> DescribeReadings(const rules::ReadingTable& table, int cardCount);
std::vector<std::string> DescribeHints(const rules::HintTable& table, int prevCount);

std::string RankText(int rank);

}  // namespace rules_test
