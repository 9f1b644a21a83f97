/*
 * Checks a development table's frames against the rules using only what those frames say. See
 * sends deal, landlord, played and settlement frames to their handlers and ignores the rest. The
 * handlers rebuild each seat's hand, the cards it has played, the trick to beat and the seat due
 * to act. Each broken rule appends a message to m_faults, and checking usually goes on. A hand's
 * checks run in order: four deals, the landlord's bottom cards, the relays, then the four result
 * frames, checked together.
 */
#include "table_referee.h"

#include <algorithm>
#include <set>

#include "rules/can_beat.h"
#include "rules/classify_play.h"
#include "rules/rank_counts.h"
#include "shared/server_messages.h"

namespace devserver_test {

using namespace shared;
using devserver::kSeatCount;

// Maps a one-bit seat mask to its index: 1→0, 2→1, 4→2, 8→3. Zero, several bits or any other byte
// gives -1.
int SeatOf(uint8_t seatBit) {
  for (int s = 0; s < kSeatCount; ++s)
    if (seatBit == (1 << s)) return s;
  return -1;
}

void TableReferee::Fault(const std::string& what) { m_faults.push_back(what); }

// The recipient seat is not used; only the frame's own content is checked. Kinds of message not
// listed here are ignored.
void TableReferee::See(int, const MessageFrame& f) {
  switch (f.MsgNo()) {
    case MsgDeal:
      return Deal(SeatOf(f.SeatBit()), f);
    case MsgLandlord:
      return Landlord(f);
    case MsgPlayed:
      return Played(f);
    case MsgSettlement:
      return Settlement(f);
    default:
      return;
  }
}

void TableReferee::Deal(int seat, const MessageFrame& f) {
  if (seat < 0) return Fault("deal to no seat");
  // m_deals counts the deals of the current hand modulo kSeatCount. At 0 a new hand begins, so
  // every hand and played list from the previous one is dropped.
  if (m_deals == 0)
    for (int s = 0; s < kSeatCount; ++s) m_hands[s].clear(), m_played[s].clear();
  m_hands[seat].clear();
  for (size_t i = 0; i < f[wire::deal::kCardCount]; ++i)
    m_hands[seat].push_back(f.U32LE(wire::deal::CardOffset(i)));
  // A deal must carry devserver::kHandCards cards; a miscount is recorded but the cards are kept.
  if (m_hands[seat].size() != static_cast<size_t>(devserver::kHandCards))
    Fault("a deal of other than 13 cards");
  m_deals = (m_deals + 1) % kSeatCount;
  // The next played frame must be the empty relay that opens the first turn.
  m_toAct = -1;
}

void TableReferee::Landlord(const MessageFrame& f) {
  const int seat = SeatOf(f.SeatBit());
  if (seat < 0) return Fault("a landlord frame without a landlord");
  // The bottom cards join the landlord's hand, so a later play of one of them counts as held.
  for (size_t i = 0; i < wire::landlord::kBottomCardCount; ++i)
    m_hands[seat].push_back(f.U32LE(wire::landlord::CardOffset(i)));
  std::set<int> ids;
  for (const auto& hand : m_hands)
    for (const CardCode c : hand) ids.insert(CardId(c));
  // Every card dealt so far, including the bottom cards, must have a distinct id and together make
  // up the deck. A missing or doubled card leaves fewer than kDeckSize ids.
  if (ids.size() != static_cast<size_t>(devserver::kDeckSize)) Fault("the deal is not the deck once");
}

void TableReferee::Played(const MessageFrame& f) {
  const int seat = SeatOf(f.SeatBit());
  const int next = SeatOf(f[wire::played::kNextSeat]);
  const uint8_t state = f[wire::played::kRoundState];
  const size_t count = f[wire::played::kCardCount];
  // The opening relay names the leader as both sender and next seat. It has no cards and no pass
  // flag, and it ends a trick, which leaves no play to beat.
  if (m_toAct < 0) {  // the relay that opens the first turn
    if (count != 0 || f[wire::played::kPassed] != 0 || state != wire::played::kTrickOver || next != seat)
      Fault("the first turn is not opened by an empty relay");
    m_toAct = next;
    m_lastPlayer = next;
    m_trickType = 0;
    m_roundState = state;
    return;
  }
  // A seat acting out of turn is recorded, and its frame is still checked as if it were its turn.
  if (seat != m_toAct) Fault("seat " + std::to_string(seat) + " acts out of turn");
  if (count == 0) {
    ++m_passes;
    if (m_trickType == 0) Fault("a pass where the seat leads");
  } else {
    ++m_plays;
    std::vector<CardCode> own, natural, wild;
    for (size_t k = 0; k < count; ++k) {
      // A card is matched by id and by its code with bits 4–7 masked out. Those bits carry the
      // rank a wild card stands for (see StandingFor in plays_test), so a relayed wild card still
      // matches the card held. Each matched card leaves the hand, so the same id relayed twice
      // fails on its second use. A failure returns at once, and the rest of the frame goes
      // unchecked.
      const CardCode relayed = f.U32LE(wire::played::CardOffset(k));
      auto& hand = m_hands[seat];
      const auto held =
          std::find_if(hand.begin(), hand.end(), [&](CardCode c) { return CardId(c) == CardId(relayed); });
      if (held == hand.end() || (*held & ~0xF0u) != (relayed & ~0xF0u))
        return Fault("seat " + std::to_string(seat) + " plays a card it does not hold");
      (CardIsWild(*held) ? wild : natural).push_back(*held);
      m_played[seat].push_back(*held);
      hand.erase(held);
    }
    // The natural cards go first and the wild cards last, and this list is what ClassifyPlayInto
    // reads.
    natural.insert(natural.end(), wild.begin(), wild.end());
    const auto n = static_cast<int16_t>(count);
    const int16_t type = f[wire::played::kComboType];
    // The relayed ranks, in any order, must be those of one reading of the type.
    std::vector<int16_t> relayedRanks;
    // EffectiveRank is taken from the relayed codes, so a wild card counts at its stood-for rank.
    // Sorting makes the comparison below ignore order.
    for (size_t k = 0; k < count; ++k)
      relayedRanks.push_back(
          static_cast<int16_t>(rules::EffectiveRank(f.U32LE(wire::played::CardOffset(k)))));
    std::sort(relayedRanks.begin(), relayedRanks.end());
    rules::ReadingTable table;
    // The hand size passed is the size before the play: the cards left plus those just removed.
    rules::ClassifyPlayInto(table, m_trickType, n, natural,
                            static_cast<int16_t>(m_hands[seat].size() + count), m_roundState);
    bool legal = false;
    // A play is legal if any reading of the relayed combo type has the relayed ranks. When a trick
    // is open, that reading must also pass CanBeat against m_trickCards.
    for (int k = 0; k < table.nCount && !legal; ++k) {
      const PlayReading& r = table.anColumns[k];
      if (r.ComboType() != type) continue;
      auto rows = rules::CardRows(r, n);
      std::vector<int16_t> ranks(rows.begin(), rows.end());
      std::sort(ranks.begin(), ranks.end());
      // A lone wild card keeps its own rank, which no stood-for field can hold.
      const bool ranksAgree = ranks == relayedRanks || count == wild.size();
      legal = ranksAgree &&
              (m_trickType == 0 || rules::CanBeat(rules::CardRows(r, n), n, type, m_trickCards,
                                                  static_cast<int16_t>(m_trickCards.size()), m_trickType));
    }
    if (!legal)
      Fault("seat " + std::to_string(seat) + " makes an illegal play of type " + std::to_string(type));
    // The relayed codes, stood-for ranks included, become the play to beat.
    m_trickType = type;
    m_trickCards.clear();
    for (size_t k = 0; k < count; ++k) m_trickCards.push_back(f.U32LE(wire::played::CardOffset(k)));
    m_lastPlayer = seat;
  }
  // At the end of a hand, the acting seat must have no cards left. Setting m_toAct to -1 waits for
  // the next hand's opening relay.
  if (state == wire::played::kHandOver) {
    if (!m_hands[seat].empty()) Fault("the hand ends while the seat holds cards");
    m_toAct = -1;
    return;
  }
  if (count > 0 && m_hands[seat].empty()) Fault("a seat went out and the hand goes on");
  // A pass that closes a trick must hand the lead to the seat that played last. After any
  // trick-over frame the trick is cleared, and the next seat counts as its winner.
  if (state == wire::played::kTrickOver) {
    if (count == 0 && m_trickType != 0 && next != m_lastPlayer)
      Fault("the trick goes to a seat that did not win it");
    m_trickType = 0;
    m_trickCards.clear();
    m_lastPlayer = next;
  } else if (next != (seat + 1) % kSeatCount) {
    Fault("the turn skips a seat");
  }
  m_roundState = state;
  m_toAct = next;
}

void TableReferee::Settlement(const MessageFrame& f) {
  m_results.push_back(f);
  // The frames are held until all kSeatCount have arrived, because the zero-sum and one-winner
  // checks need the whole set.
  if (m_results.size() < static_cast<size_t>(kSeatCount)) return;
  int64_t sum = 0;
  int winners = 0;
  std::set<int> ids;
  for (const MessageFrame& r : m_results) {
    namespace st = wire::settlement;
    const int seat = SeatOf(r.SeatBit());
    if (seat < 0) {
      Fault("a result frame for no seat");
      continue;
    }
    const auto& hand = m_hands[seat];
    const size_t left = r[st::kCardsLeft];
    // The result shows at most st::kCardCount of the cards a seat still holds, so it must list
    // exactly min(held, kCardCount) of them.
    if (left != std::min<size_t>(hand.size(), st::kCardCount)) Fault("cards left disagree");
    for (size_t i = 0; i < left; ++i)
      if (std::find(hand.begin(), hand.end(), r.U32LE(st::CardOffset(i))) == hand.end())
        Fault("a card shown as left that is not");
    // Held and played cards together must again cover the deck, ensuring no card vanished during
    // play.
    for (const CardCode c : hand) ids.insert(CardId(c));
    for (const CardCode c : m_played[seat]) ids.insert(CardId(c));
    const auto amount = static_cast<int64_t>(r.U64LE(st::kFinal));
    const bool winner = left == 0;
    // The total shares its lowest byte with the level.
    if (r.U64LE(st::kTotal) != r.U64LE(st::kFinal)) Fault("the total and the final result disagree");
    // The subtotal is what a seat that did not go out pays: nothing on the winning side.
    const bool pays = !winner && r[st::kSign] == 2;
    // For the winner and for a seat that pays, the subtotal equals the final amount; for any other
    // seat it is 0.
    if (r.U64LE(st::kSubtotal) != (winner || pays ? r.U64LE(st::kFinal) : 0))
      Fault("the subtotal is not what the seat wins or pays");
    winners += winner;
    // The winner and seats with sign 1 add their amount, and the rest subtract it. For example, a
    // landlord going out at bid 2 with stake 100 gives +600 and three times -200, which sums to 0.
    sum += winner || r[st::kSign] == 1 ? amount : -amount;
  }
  if (winners != 1) Fault(std::to_string(winners) + " seats out");
  if (sum != 0) Fault("the amounts add up to " + std::to_string(sum));
  if (ids.size() != static_cast<size_t>(devserver::kDeckSize)) Fault("cards are missing at the settlement");
  // Clearing the frames lets the next hand's four results be checked on their own.
  m_results.clear();
  ++m_handsSettled;
}

}  // namespace devserver_test
