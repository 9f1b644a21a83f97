/*
 * Parses the rules tests' card notation into CardCodes and renders readings and hint tables back
 * as text. Cards numbers tokens from 1 and uses that number both as card id and to pick the suit.
 * RankText inverts ParseRank, and DescribeReading builds the strings the tests compare.
 */
#include "card_notation.h"

#include <sstream>
#include <stdexcept>

namespace rules_test {
namespace {

int ParseRank(const std::string& token) {
  if (token == "J") return 11;
  if (token == "Q") return 12;
  if (token == "K") return 13;
  if (token == "A") return 14;
  if (token == "2") return 15;
  // A leading # takes any raw rank; plain numbers outside 3 to 10 throw, and std::stoi throws on
  // text that is no number.
  if (!token.empty() && token[0] == '#') return std::stoi(token.substr(1));
  const int rank = std::stoi(token);
  if (rank < 3 || rank > 10) throw std::invalid_argument("bad rank " + token);
  return rank;
}

}  // namespace

std::vector<shared::CardCode> Cards(const std::string& text) {
  std::vector<shared::CardCode> cards;
  std::istringstream in(text);
  std::string token;
  int id = 1;
  while (in >> token) {
    // Suits cycle with id: ids 1, 2, 3 and 4 give 2, 4, 8 and 1, so four naturals in a row never
    // share a suit.
    const int suit = 1 << (id % 4);
    if (token[0] == 'W') {
      std::string rest = token.substr(1);
      int standsFor = 0;
      const size_t arrow = rest.find('>');
      if (arrow != std::string::npos) {
        standsFor = ParseRank(rest.substr(arrow + 1));
        rest = rest.substr(0, arrow);
      }
      // W alone has own rank 10; W5>3 has own rank 5 and stands for 3, while W>3 keeps 10.
      const int own = rest.empty() ? 10 : ParseRank(rest);
      cards.push_back(shared::MakeCardCode(own, shared::kHearts, true, standsFor, id));
    } else {
      cards.push_back(shared::MakeCardCode(ParseRank(token), suit, false, 0, id));
    }
    ++id;
  }
  return cards;
}

std::string RankText(int rank) {
  switch (rank) {
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    case 14:
      return "A";
    case 15:
      return "2";
    default:
      // Ranks outside the named ones get a # so the text parses back to the same value.
      return rank >= 3 && rank <= 10 ? std::to_string(rank) : "#" + std::to_string(rank);
  }
}

std::string DescribeReading(const shared::PlayReading& reading, int cardCount) {
  std::string text = std::to_string(reading.ComboType()) + ":";
  bool anyWild = false;
  for (int k = 0; k < rules::kMaxWildRanks; ++k) {
    const int rank = rules::WildRank(reading, k);
    // Wild ranks end at the first zero or after kMaxWildRanks entries.
    if (rank == 0) break;
    text += " " + RankText(rank);
    anyWild = true;
  }
  if (!anyWild) text += " -";
  text += " /";
  for (const int16_t rank : rules::CardRows(reading, cardCount)) text += " " + RankText(rank);
  return text;
}

std::vector<std::string> DescribeReadings(const rules::ReadingTable& table, int cardCount) {
  std::vector<std::string> out;
  for (int r = 0; r < table.nCount; ++r) out.push_back(DescribeReading(table.anColumns[r], cardCount));
  return out;
}

std::vector<std::string> DescribeHints(const rules::HintTable& table, int prevCount) {
  std::vector<std::string> out;
  for (int s = 0; s < table.nCount; ++s) {
    const shared::PlayReading& hint = table.anColumns[s];
    // Hints of soft-bomb type or higher are shown as four cards whatever the play's count.
    out.push_back(DescribeReading(hint, hint.ComboType() >= shared::ComboSoftBomb ? 4 : prevCount));
  }
  return out;
}

}  // namespace rules_test
