#pragma once
// The picture-number tables (shared/picture_tables.h) and what the code needs
// to read them.
#include <QString>
#include <array>
#include <cstdint>
#include <set>

#include "shared/picture_tables.h"
#include "shared/run_time_error.h"

namespace table_window {

// A picture with one number at the full display scale and one at the reduced.
struct ScaledGif {
  int16_t full;
  int16_t reduced;
  int16_t For(bool fullScale) const { return fullScale ? full : reduced; }
};

// Pictures the table window loads by a fixed number.
constexpr ScaledGif kWord1NormalGif{516, 520}, kWord1HoverGif{518, 522}, kWord1DownGif{410, 412};
constexpr ScaledGif kWord2NormalGif{517, 521}, kWord2HoverGif{519, 523}, kWord2DownGif{411, 413};
constexpr int16_t kBankNormalGif = 600, kBankHoverGif = 601;
constexpr ScaledGif kChatMark0Gif{201, 203}, kChatMark1Gif{202, 204};
constexpr int16_t kReducedLocationFrameGif = 876;  // imgLocation at the reduced scale

// The tables for a horizontal display scale [1.0 full, else reduced].
shared::PictureTables MakeImageTables(float scaleX);
// Fills every table from g_fScaleX. Start-up calls it once, after the scales
// are chosen and before LayoutTableControls.
void BuildImageTables();

// The resource number of a table entry, as the callers convert it: an index
// outside the table raises SubscriptOutOfRange, an empty entry TypeMismatch.
int16_t GifNumberOf(const QString& entry);
template <size_t N>
int16_t GifNumberAt(const std::array<QString, N>& table, int index) {
  shared::CheckIndex(index, 0, static_cast<long long>(N) - 1, "picture table");
  return GifNumberOf(table[index]);
}

// Numbers a table holds that name no picture: the third entry of each of the
// play controls' three-entry groups, never shown.
bool IsPictureWithoutResource(int number);
// Every number the tables hold at either scale, except the ones above.
std::set<int> PictureNumbersInTables();
// The numbers the table window loads by a fixed number rather than through a
// table (frame pictures, phrase buttons, warehouse button, chat marks).
std::set<int> FixedPictureNumbers();

}  // namespace table_window
