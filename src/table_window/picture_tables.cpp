/*
 * Builds the tables of picture resource numbers, each entry a decimal string, for the full or the
 * reduced horizontal scale. MakeImageTables fills each table of a shared::PictureTables, mostly
 * with runs of consecutive numbers through Fill. BuildImageTables stores the tables for g_fScaleX
 * in shared::g_pictureTables, and GifNumberOf turns an entry back into a number.
 * PictureNumbersInTables builds the tables at both scales and gathers every number in them except
 * the ones IsPictureWithoutResource flags. FixedPictureNumbers gives the numbers loaded directly.
 */
#include "table_window/picture_tables.h"

#include "shared/display_state.h"
#include "shared/vb_number.h"

namespace table_window {

namespace {

// Entries from..to inclusive get consecutive numbers starting at firstNumber; for example, Fill(t,
// 8, 13, 738) writes "738" to "743". The index to must be below N.
template <size_t N>
void Fill(std::array<QString, N>& table, int from, int to, int firstNumber) {
  for (int i = from; i <= to; ++i) table[i] = QString::number(firstNumber + i - from);
}

// Reduced card faces are numbered per suit in the order ace, two, three ... king.
int ReducedFaceNumber(int suit, int rank) {
  // Ranks 14 and 15 take the first two places of a suit's run of 13, and ranks 3..13 the places
  // after them. For suit 1 that gives 314 and 315, then 316 for rank 3 up to 326 for rank 13.
  if (rank == 14) return 301 + 13 * suit;
  if (rank == 15) return 302 + 13 * suit;
  return 300 + 13 * suit + rank;
}

void FillCardFaces(shared::PictureTables& t, bool full) {
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 3; rank <= 15; ++rank) {
      // Each suit owns 16 slots: suit 0 uses indices 3..15 and suit 1 uses 19..31. This leaves 16,
      // 17 and 18 between them for the entries set below.
      const int index = rank + 16 * suit;
      t.asCardGif[index] = QString::number(full ? index : ReducedFaceNumber(suit, rank));
    }
  // At the reduced scale, 353 and 354 follow suit 3's last reduced face, 352 (rank 13).
  t.asCardGif[16] = QString::number(full ? 16 : 353);
  t.asCardGif[17] = QString::number(full ? 17 : 354);
  t.asCardGif[18] = QStringLiteral("18");  // one back serves both scales
}

// Uses the same slot scheme as the card faces but one numbering at both scales: suit 0 rank 3 is
// 930, and suit 3 rank 15 is 981.
void FillSmallCards(shared::PictureTables& t) {
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 3; rank <= 15; ++rank)
      t.asSmallCardGif[rank + 16 * suit] = QString::number(927 + 13 * suit + rank);
  t.asSmallCardGif[16] = QStringLiteral("982");
  t.asSmallCardGif[17] = QStringLiteral("983");
}

}  // namespace

shared::PictureTables MakeImageTables(float scaleX) {
  // An exact comparison: any scale other than exactly 1.0 gives the reduced tables.
  const bool full = scaleX == 1.0f;
  shared::PictureTables t;
  // Entries 6 and 7 of the bid bubble table are never filled and stay empty.
  Fill(t.asBidBubbleGif, 0, 5, 730);
  Fill(t.asBidBubbleGif, 8, 13, 738);
  FillSmallCards(t);
  Fill(t.asBidBubbleGif, 14, 19, 650);
  FillCardFaces(t, full);
  if (full) {
    Fill(t.asButtonGif, 0, 19, 150);
  } else {
    // At the reduced scale, buttons 0 and 1 are 524 and 525, and buttons 2..19 are 283..300.
    Fill(t.asButtonGif, 0, 1, 524);
    Fill(t.asButtonGif, 2, 19, 283);
  }
  Fill(t.asButtonDownGif, 0, 9, full ? 400 : 420);
  Fill(t.asDialogButtonGif, 0, 7, 170);
  Fill(t.asOperationGif, 0, 14, full ? 178 : 478);
  Fill(t.asBidButtonGif, 0, 5, full ? 750 : 760);
  Fill(t.asBombBubbleGif, 0, 15, 860);
  t.asBombBubbleGif[16] = QStringLiteral("471");
  t.asBombBubbleGif[17] = QStringLiteral("472");
  Fill(t.asAvatarGif, 0, 19, 240);
  // The fourth entry repeats the first picture.
  t.asReadyGif = {QStringLiteral("280"), QStringLiteral("281"), QStringLiteral("282"), QStringLiteral("280")};
  Fill(t.asFanGifPos1, 0, 3, full ? 441 : 433);
  Fill(t.asFanGifPos3, 0, 3, full ? 445 : 437);
  Fill(t.asFanGifPos2, 0, 3, full ? 633 : 643);
  // The three runs give entries 0..11 the numbers 897..908, entries 18..23 the numbers 909..914,
  // and entries 12..17 the numbers 915..920.
  Fill(t.asBonusBubbleGif, 0, 11, 897);
  Fill(t.asBonusBubbleGif, 12, 17, 915);
  Fill(t.asBonusBubbleGif, 18, 23, 909);
  return t;
}

void BuildImageTables() { shared::g_pictureTables = MakeImageTables(shared::g_fScaleX); }

int16_t GifNumberOf(const QString& entry) { return shared::CInt(shared::CDbl(entry.toStdString())); }

// These are asOperationGif entries 2, 5 and 8 at each scale, because that table starts at 178
// (full) or 478 (reduced): the numbers are 180, 183, 186, 480, 483 and 486.
bool IsPictureWithoutResource(int number) {
  for (int base : {178, 478})
    for (int k : {2, 5, 8})
      if (number == base + k) return true;
  return false;
}

namespace {
template <size_t N>
void Collect(std::set<int>& out, const std::array<QString, N>& table) {
  for (const QString& entry : table)
    if (!entry.isEmpty() && !IsPictureWithoutResource(entry.toInt())) out.insert(entry.toInt());
}
}  // namespace

std::set<int> PictureNumbersInTables() {
  std::set<int> out;
  // Any scale other than 1.0 yields the reduced tables, so these two values cover both sets.
  for (float scale : {1.0f, 0.78125f}) {
    const shared::PictureTables t = MakeImageTables(scale);
    Collect(out, t.asCardGif);
    Collect(out, t.asSmallCardGif);
    Collect(out, t.asButtonGif);
    Collect(out, t.asButtonDownGif);
    Collect(out, t.asDialogButtonGif);
    Collect(out, t.asOperationGif);
    Collect(out, t.asBidButtonGif);
    Collect(out, t.asBombBubbleGif);
    Collect(out, t.asBonusBubbleGif);
    Collect(out, t.asBidBubbleGif);
    Collect(out, t.asAvatarGif);
    Collect(out, t.asReadyGif);
    Collect(out, t.asFanGifPos1);
    Collect(out, t.asFanGifPos2);
    Collect(out, t.asFanGifPos3);
  }
  return out;
}

std::set<int> FixedPictureNumbers() {
  std::set<int> out{kBankNormalGif, kBankHoverGif, kReducedLocationFrameGif};
  for (const ScaledGif& g : {kWord1NormalGif, kWord1HoverGif, kWord1DownGif, kWord2NormalGif, kWord2HoverGif,
                             kWord2DownGif, kChatMark0Gif, kChatMark1Gif}) {
    out.insert(g.full);
    out.insert(g.reduced);
  }
  return out;
}

}  // namespace table_window
