#pragma once
// Card faces into the seats' picture arrays. Positions are RelativeSeats:
// 0 cardImage0 / SmallcardImage0, 1 to 3 the left, top and right seats.
#include <cstdint>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "shared/cards.h"

namespace table_view {

// Hides the pictures that table lists for seat [0-3]: every entry of its
// count that names a big-card picture (PlayedCardTable::ValidEntry), so a
// landlord's fourteenth and fifteenth cards leave the table too. The table
// itself keeps its entries and count.
void HideTrickPictures(const shared::PlayedCardTable& table, int seat);
// Shows the same pictures again, each brought to the front in table order.
void ShowTrickPictures(const shared::PlayedCardTable& table, int seat);

// Whether the drawing operations take pictureIndex: its row (index / 16) and
// column (index mod 16) name a card, a joker or the back, or lie in a row
// that may have columns 0..2 (1, 5 and negative rows); never above 127.
bool IsDrawablePictureIndex(int16_t pictureIndex);

// Loads the big face of pictureIndex [card picture index] into element
// imageIndex [0-26] of the big-card array of position [0-3]. A refused index
// minimises the table window and restores the lobby instead; another
// position does nothing. An index past the 64-entry table or an empty entry
// raises a run-time error for the caller's guard.
void DrawCardImage(int16_t position, int16_t imageIndex, int16_t pictureIndex);
// The same for element imageIndex [0-12] of the small-card arrays.
void DrawSmallCardImage(int16_t position, int16_t imageIndex, int16_t pictureIndex);

// Whether element imageIndex of cardImage0 shows a card of the own hand (and
// not an own played card on the table).
bool IsImageInMyHand(int16_t imageIndex);
// The cardImage0 picture that shows own slot [0-26].
platform::Image& OwnSlotPicture(int slot);

}  // namespace table_view
