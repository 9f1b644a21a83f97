/*
 * Maps a chosen reading's ranks onto the raised cards, builds the play frame from that mapping,
 * and draws the played cards in front of the own seat. PlaceCards must run first: its entries
 * index the selection that BuildPlacedPlay and the laying functions read. Position i of the
 * placement is position i of the reading.
 */
#include "turn/play_placement.h"

#include <string>

#include "shared/client_messages.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/hand_sort.h"
#include "table_window/main_form.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

Placement PlaceCards(std::span<const CardCode> selection, std::span<const int16_t> ranks) {
  Placement p;
  std::vector<bool> used(selection.size(), false);
  for (const int16_t rank : ranks) {
    int taken = -1;
    bool substitute = false;
    // Exact ranks are tried before any wild card. Example: for codes ranked 5, 6 and a wild card
    // whose own rank is neither, ranks 5, 5, 6 give entries 0, 2, 1 with substitutes false, true,
    // false.
    for (size_t j = 0; j < selection.size() && taken < 0; ++j)
      if (!used[j] && CardRank(selection[j]) == rank) taken = static_cast<int>(j);
    for (size_t j = 0; j < selection.size() && taken < 0; ++j) {
      if (!used[j] && CardIsWild(selection[j])) {
        taken = static_cast<int>(j);
        substitute = true;
      }
    }
    if (taken < 0) Raise(ErrorNumber::InvalidCall, "no card for rank " + std::to_string(rank));
    used[taken] = true;
    p.entries.push_back(taken);
    p.substitutes.push_back(substitute);
  }
  return p;
}

MessageFrame BuildPlacedPlay(const Selection& selection, const Placement& placement,
                             const PlayReading& reading, bool wildRanksLayout) {
  PlayFields fields{.seatBit = g_atSeatHand[0].seatBit,
                    .wildCount = static_cast<uint8_t>(selection.wildCount),
                    .comboType = static_cast<uint8_t>(reading.ComboType())};
  for (size_t i = 0; i < placement.entries.size(); ++i) {
    const CardCode c = selection.codes[placement.entries[i]];
    fields.cardIds.push_back(static_cast<uint8_t>(CardId(c)));
    // In this layout the wild rows are copied for each substitute, so several substitutes write
    // the same three values.
    if (wildRanksLayout) {
      if (placement.substitutes[i])
        for (int k = 0; k < PlayReading::kWildRows; ++k)
          fields.wildRanks[k] = static_cast<uint8_t>(reading.rows[PlayReading::kFirstWildRow + k]);
    } else if (CardIsWild(c)) {
      const int rank = reading.rows[PlayReading::kFirstCardRow + i];
      // Each wild card is sent with bits 4 to 7 of its code replaced by the low four bits of its
      // position's rank. Example: rank 9 on a code ending 0x3A gives 0x9A.
      fields.wildCards.push_back((c & ~0xF0u) | (static_cast<CardCode>(rank & 0xF) << 4));
    }
  }
  return BuildPlay(fields);
}

void LayOwnCardOnTable(const Selection& selection, const Placement& placement, int i) {
  const SeatHand& own = g_atSeatHand[0];
  const int n = static_cast<int>(placement.entries.size());
  const int entry = placement.entries[i];
  const int16_t image = selection.images[entry];
  platform::Image& p = MainForm->cardImage0[image];
  p.SetVisible(false);
  // A played card takes the size of cardImage1[0] and the left that OwnRowLeft gives for n cards.
  // It stays hidden while it moves.
  p.SetWidth(MainForm->cardImage1[0].Width());
  p.SetHeight(MainForm->cardImage1[0].Height());
  p.SetTop(own.anchorY);
  p.SetLeft(table_view::OwnRowLeft(n, i, p.Width()));
  p.SetVisible(true);
  table_view::DrawCardImage(0, image, CardPictureIndex(selection.codes[entry]));
  p.ZOrder(0);
  g_anTableCards.Entry(0, i) = image;
}

void LayOwnPlayOnTable(const Selection& selection, const Placement& placement) {
  const int n = static_cast<int>(placement.entries.size());
  for (int i = 0; i < n; ++i) LayOwnCardOnTable(selection, placement, i);
  g_anTableCards.Count(0) = static_cast<int16_t>(n);
}

}  // namespace turn
