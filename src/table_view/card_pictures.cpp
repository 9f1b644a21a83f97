#include "table_view/card_pictures.h"

#include "shared/seat_state.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"

namespace table_view {

namespace {

using table_window::MainForm;

template <size_t N>
void DrawInto(int16_t position, int16_t imageIndex, int16_t pictureIndex, const std::array<QString, N>& table,
              platform::ControlArray<platform::Image>* const (&arrays)[4]) {
  if (!IsDrawablePictureIndex(pictureIndex)) {
    MainForm->SetWindowState(table_window::vbMinimized);
    table_window::RestoreLobbyWindow();
    return;
  }
  if (position < 0 || position > 3) return;
  const int16_t gif = table_window::GifNumberAt(table, pictureIndex);
  table_window::LoadGifResourceInto(gif, QStringLiteral("GIF"), (*arrays[position])[imageIndex]);
}

}  // namespace

bool IsDrawablePictureIndex(int16_t pictureIndex) {
  if (pictureIndex > 127) return false;
  // Truncating division and remainder, as the original's \ and Mod.
  const int column = pictureIndex % 16;
  const int row = pictureIndex / 16;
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

platform::ControlArray<platform::Image>& SeatCardImages(int position) {
  auto& f = *MainForm;
  platform::ControlArray<platform::Image>* const arrays[4] = {&f.cardImage0, &f.cardImage1, &f.cardImage2,
                                                              &f.cardImage3};
  shared::CheckIndex(position, 0, 3, "big-card pictures");
  return *arrays[position];
}

void HideTrickPictures(const shared::PlayedCardTable& table, int seat) {
  platform::ControlArray<platform::Image>& pictures = SeatCardImages(seat);
  for (int j = 0; j < table.Entries(seat); ++j) {
    const int16_t entry = table.Entry(seat, j);
    if (shared::PlayedCardTable::ValidEntry(entry)) pictures[entry].SetVisible(false);
  }
}

void DrawCardImage(int16_t position, int16_t imageIndex, int16_t pictureIndex) {
  auto& f = *MainForm;
  platform::ControlArray<platform::Image>* const arrays[4] = {&f.cardImage0, &f.cardImage1, &f.cardImage2,
                                                              &f.cardImage3};
  DrawInto(position, imageIndex, pictureIndex, shared::g_asCardGif, arrays);
}

void DrawSmallCardImage(int16_t position, int16_t imageIndex, int16_t pictureIndex) {
  auto& f = *MainForm;
  platform::ControlArray<platform::Image>* const arrays[4] = {&f.SmallcardImage0, &f.SmallcardImage1,
                                                              &f.SmallcardImage2, &f.SmallcardImage3};
  DrawInto(position, imageIndex, pictureIndex, shared::g_asSmallCardGif, arrays);
}

bool IsImageInMyHand(int16_t imageIndex) {
  const shared::SeatHand& own = shared::g_atSeatHand[0];
  const int count = own.cardCount;
  for (int slot = 0; slot < count && slot < shared::kHandSlots; ++slot)
    if (own.cards[slot].imageIndex == imageIndex) return true;
  return false;
}

}  // namespace table_view
