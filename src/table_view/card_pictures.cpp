/*
 * Loads card faces into the seats' picture arrays through one gate, MayDraw, which refuses picture
 * indices that IsDrawablePictureIndex rejects and ignores positions outside 0..3. Trick pictures
 * are hidden or shown from the entries a PlayedCardTable lists for a seat, skipping entries that
 * name no big-card picture. The own-hand helpers map slots of g_atSeatHand[0] to elements of
 * cardImage0.
 */
#include "table_view/card_pictures.h"

#include "shared/seat_state.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"

namespace table_view {

namespace {

using table_window::MainForm;

// Whether a picture is drawn: a refused index minimises the table window and
// restores the lobby instead, a position outside 0..3 does nothing.
bool MayDraw(int16_t position, int16_t pictureIndex) {
  if (!IsDrawablePictureIndex(pictureIndex)) {
    MainForm->SetWindowState(table_window::vbMinimized);
    table_window::RestoreLobbyWindow();
    return false;
  }
  return position >= 0 && position <= 3;
}

// Each big-card picture of the seat that the table's row lists, in order.
template <typename Fn>
void ForEachTrickPicture(const shared::PlayedCardTable& table, int seat, Fn fn) {
  platform::ControlArray<platform::Image>& pictures = MainForm->SeatCardImages(seat);
  // Reads only the seat's entry count; entries that fail ValidEntry are skipped instead of
  // indexing the array.
  for (int j = 0; j < table.Entries(seat); ++j) {
    const int16_t entry = table.Entry(seat, j);
    if (shared::PlayedCardTable::ValidEntry(entry)) fn(pictures[entry]);
  }
}

}  // namespace

bool IsDrawablePictureIndex(int16_t pictureIndex) {
  if (pictureIndex > 127) return false;
  // Truncating division and remainder, as the original's \ and Mod.
  const int column = pictureIndex % 16;
  const int row = pictureIndex / 16;
  // Index 35 is row 2, column 3: drawable. Index 33 is row 2, column 1: refused. Index 17 is row
  // 1, column 1: drawable. Index -1 gives column -1 and row 0: refused.
  if (column >= 3) return true;
  switch (row) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
      return false;
    default:
      return true;
  }
}

void HideTrickPictures(const shared::PlayedCardTable& table, int seat) {
  ForEachTrickPicture(table, seat, [](platform::Image& picture) { picture.SetVisible(false); });
}

void ShowTrickPictures(const shared::PlayedCardTable& table, int seat) {
  ForEachTrickPicture(table, seat, [](platform::Image& picture) {
    picture.SetVisible(true);
    picture.ZOrder(0);
  });
}

void DrawCardImage(int16_t position, int16_t imageIndex, int16_t pictureIndex) {
  if (!MayDraw(position, pictureIndex)) return;
  const int16_t gif = table_window::GifNumberAt(shared::g_asCardGif, pictureIndex);
  table_window::LoadGifResourceInto(gif, QStringLiteral("GIF"),
                                    MainForm->SeatCardImages(position)[imageIndex]);
}

void DrawSmallCardImage(int16_t position, int16_t imageIndex, int16_t pictureIndex) {
  if (!MayDraw(position, pictureIndex)) return;
  const int16_t gif = table_window::GifNumberAt(shared::g_asSmallCardGif, pictureIndex);
  table_window::LoadGifResourceInto(gif, QStringLiteral("GIF"),
                                    MainForm->SeatSmallCardImages(position)[imageIndex]);
}

bool IsImageInMyHand(int16_t imageIndex) {
  const shared::SeatHand& own = shared::g_atSeatHand[0];
  const int count = own.cardCount;
  // Bounded by kHandSlots as well, so a count above the slot count never reads past the array.
  for (int slot = 0; slot < count && slot < shared::kHandSlots; ++slot)
    if (own.cards[slot].imageIndex == imageIndex) return true;
  return false;
}

platform::Image& OwnSlotPicture(int slot) {
  // The slot is checked before its imageIndex is read; the imageIndex itself is not checked here.
  shared::CheckIndex(slot, 0, shared::kHandSlots - 1, "own slot");
  return MainForm->cardImage0[shared::g_atSeatHand[0].cards[slot].imageIndex];
}

}  // namespace table_view
