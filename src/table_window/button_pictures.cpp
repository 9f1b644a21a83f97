/*
 * Maps each picture button's index to the GIF numbers of its normal, hover and pressed pictures in
 * the scale-dependent tables, and loads them as the pointer moves. A button's hover flag lets the
 * hover picture load only once per hover, and presses and releases swap pictures only while that
 * flag is set. Moving over the table surface or the location frame clears each set flag and
 * restores the normal picture. It also puts back a lifted card, and Pic1 further hides the info
 * label and ends a shown seat video.
 */
#include "table_window/button_pictures.h"

#include "items/abi/item_calls.h"
#include "shared/display_state.h"
#include "shared/flow_state.h"
#include "shared/play_state.h"
#include "shared/window_state.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"

namespace table_window {

namespace {

using namespace shared;

// Only an exact scale of 1.0 picks the full-scale member of each two-scale picture pair; any other
// scale takes the reduced one.
bool FullScale() { return g_fScaleX == 1.0f; }

// True before the first hand while the start button is wanted; it chooses the ready button's start
// pictures over its continue pictures.
bool StartPictures() { return g_nHandCount < 1 && g_bShowStartButton; }

void Show(int16_t gif, platform::Image& button) { LoadGifResourceInto(gif, QStringLiteral("GIF"), button); }

template <size_t N>
bool& Flag(std::array<bool, N>& flags, int index) {
  // The index is checked against 0..N-1 before the flag array is read.
  CheckIndex(index, 0, static_cast<long long>(N) - 1, "hover flag");
  return flags[index];
}

// Pointer over a button: the hover picture, once per hover.
void Hover(bool& flag, int16_t gif, platform::Image& button) {
  // Further moves over the same button load nothing until a reset clears the flag.
  if (flag) return;
  flag = true;
  Show(gif, button);
}

void ResetBank(MainFormWindow& f) {
  if (!g_bBankHover) return;
  g_bBankHover = false;
  Show(kBankNormalGif, f.Bank);
}

// The card lifted by the hover goes back into the hand.
void ResetCardHover(MainFormWindow& f) {
  // Only a card still sitting 5 pixels above g_nHoverTop is lowered back; the last-lowered index
  // is cleared either way.
  if (g_nHoverCard >= 0 && f.cardImage0[g_nHoverCard].Top() == g_nHoverTop - 5) {
    f.cardImage0[g_nHoverCard].SetTop(g_nHoverTop);
    g_nHoverCard = -1;
  }
  g_nLastLowered = -1;
}

void ResetWords(MainFormWindow& f) {
  if (g_bWord1Hover) {
    g_bWord1Hover = false;
    Show(kWord1NormalGif.For(FullScale()), f.imgword1);
  }
  if (g_bWord2Hover) {
    g_bWord2Hover = false;
    Show(kWord2NormalGif.For(FullScale()), f.imgword2);
  }
}

// Each set hover flag of the action bar, play controls and bid slots is cleared, and that button
// gets its normal picture back.
void ResetButtons(MainFormWindow& f) {
  for (int i = 0; i <= 8; ++i)
    if (g_avAnNiuHover[i]) {
      g_avAnNiuHover[i] = false;
      Show(AnNiuNormalGif(i), f.AnNiu[i]);
    }
  for (int b = 0; b <= 5; ++b)
    if (g_avOperationHover[b]) {
      g_avOperationHover[b] = false;
      Show(OperationNormalGif(b), f.Operation[b]);
    }
  for (int k = 0; k <= 6; ++k)
    if (g_avJiaofenHover[k]) {
      g_avJiaofenHover[k] = false;
      if (k <= 3) Show(JiaofenNormalGif(k), f.btnJiaofen[k]);  // 4..6 have no button
    }
}

}  // namespace

int16_t AnNiuNormalGif(int index) {
  CheckIndex(index, 0, 8, "AnNiu");
  if (index == kReadyButton)
    return GifNumberAt(g_asButtonGif, StartPictures() ? kStartButtonGif : kContinueButtonGif);
  // Non-ready buttons own a normal/hover pair: index 0 reads entry 0 and index 1 reads entry 2,
  // but from index 3 on the pair is two entries further, so index 3 reads normal 8 and hover 9.
  return GifNumberAt(g_asButtonGif, index < 2 ? 2 * index : 2 * index + 2);
}

int16_t AnNiuHoverGif(int index) {
  CheckIndex(index, 0, 8, "AnNiu");
  if (index == kReadyButton)
    return GifNumberAt(g_asButtonGif, (StartPictures() ? kStartButtonGif : kContinueButtonGif) + 1);
  return GifNumberAt(g_asButtonGif, index < 2 ? 2 * index + 1 : 2 * index + 3);
}

int16_t AnNiuDownGif(int index) {
  CheckIndex(index, 0, 8, "AnNiu");
  // The pressed table is indexed directly by button; the ready button reads entry 9 before the
  // first hand, else entry 2.
  if (index == kReadyButton) return GifNumberAt(g_asButtonDownGif, StartPictures() ? 9 : 2);
  return GifNumberAt(g_asButtonDownGif, index);
}

// Play, hint and pass have three entries each (the third unused), the others two.
int16_t OperationNormalGif(int index) {
  CheckIndex(index, 0, 5, "Operation");
  // Worked numbers: index 2 reads 6, index 3 reads 9 and index 5 reads 13; the hover picture is
  // always the next entry.
  return GifNumberAt(g_asOperationGif, index <= 2 ? 3 * index : 2 * index + 3);
}

int16_t OperationHoverGif(int index) {
  CheckIndex(index, 0, 5, "Operation");
  return GifNumberAt(g_asOperationGif, (index <= 2 ? 3 * index : 2 * index + 3) + 1);
}

// The decline button (3) takes the pass pictures of the play controls.
int16_t JiaofenNormalGif(int index) {
  CheckIndex(index, 0, 3, "btnJiaofen");
  // Bid buttons 0..2 read entries 2k and 2k+1 of the bid table; the decline button reads entries 6
  // and 7 of the operation table, which are the pass button's normal and hover pair.
  return index == 3 ? GifNumberAt(g_asOperationGif, 6) : GifNumberAt(g_asBidButtonGif, 2 * index);
}

int16_t JiaofenHoverGif(int index) {
  CheckIndex(index, 0, 3, "btnJiaofen");
  return index == 3 ? GifNumberAt(g_asOperationGif, 7) : GifNumberAt(g_asBidButtonGif, 2 * index + 1);
}

void AnNiu_MouseMove(int index, int, int, double, double) {
  Hover(Flag(g_avAnNiuHover, index), AnNiuHoverGif(index), MainForm->AnNiu[index]);
}

void AnNiu_MouseDown(int index, int, int, double, double) {
  // A press changes the picture only while the hover picture is up, so a press without a preceding
  // move keeps the normal picture.
  if (Flag(g_avAnNiuHover, index)) Show(AnNiuDownGif(index), MainForm->AnNiu[index]);
}

void AnNiu_MouseUp(int index, int, int, double, double) {
  if (Flag(g_avAnNiuHover, index)) Show(AnNiuHoverGif(index), MainForm->AnNiu[index]);
}

void Operation_MouseMove(int index, int, int, double, double) {
  Hover(Flag(g_avOperationHover, index), OperationHoverGif(index), MainForm->Operation[index]);
}

void btnJiaofen_MouseMove(int index, int, int, double, double) {
  Hover(Flag(g_avJiaofenHover, index), JiaofenHoverGif(index), MainForm->btnJiaofen[index]);
}

void imgword1_MouseMove(int, int, double, double) {
  Hover(g_bWord1Hover, kWord1HoverGif.For(FullScale()), MainForm->imgword1);
}
void imgword1_MouseDown(int, int, double, double) {
  if (g_bWord1Hover) Show(kWord1DownGif.For(FullScale()), MainForm->imgword1);
}
void imgword1_MouseUp(int, int, double, double) {
  if (g_bWord1Hover) Show(kWord1HoverGif.For(FullScale()), MainForm->imgword1);
}
void imgword2_MouseMove(int, int, double, double) {
  Hover(g_bWord2Hover, kWord2HoverGif.For(FullScale()), MainForm->imgword2);
}
void imgword2_MouseDown(int, int, double, double) {
  if (g_bWord2Hover) Show(kWord2DownGif.For(FullScale()), MainForm->imgword2);
}
void imgword2_MouseUp(int, int, double, double) {
  if (g_bWord2Hover) Show(kWord2HoverGif.For(FullScale()), MainForm->imgword2);
}

void Bank_MouseMove(int, int, double, double) { Hover(g_bBankHover, kBankHoverGif, MainForm->Bank); }

void Pic1_MouseMove(int, int, double, double) {
  MainFormWindow& f = *MainForm;
  ResetBank(f);
  ResetButtons(f);
  if (f.lblShow.Visible()) f.lblShow.SetVisible(false);
  // The neighbour hook is optional and is called only when set.
  if (f.neighbours.HideInformation) f.neighbours.HideInformation();
  ResetCardHover(f);
  ResetWords(f);
  g_bVideoHover = false;
  // A shown video on seat 1..3 is hidden through the item plug-in only while that plug-in is
  // loaded (state above 0); the remembered seat is reset either way.
  if (g_nVideoSeat >= 1 && g_nVideoSeat <= 3) {
    if (g_nItemDllState > 0) items::ShowVkVideo(static_cast<int16_t>(g_nVideoSeat - 1), false, 0);
    g_nVideoSeat = 0;
  }
}

// A lighter reset than Pic1's: the action-bar, play and bid buttons keep their hover pictures
// here.
void imgLocation_MouseMove(int, int, double, double) {
  MainFormWindow& f = *MainForm;
  ResetBank(f);
  ResetCardHover(f);
  ResetWords(f);
}

}  // namespace table_window
