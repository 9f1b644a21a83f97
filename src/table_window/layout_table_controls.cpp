/*
 * Builds the rest of the table window's start-up layout. It loads the extra members of the head,
 * action-bar, label, ready-mark and warning arrays, places everything by the display scale, and
 * gives the action bar and phrase buttons their first pictures. Full scale means a horizontal
 * scale of exactly 1, where several positions take fixed pixels. It also resets the action-bar
 * lock and hover flags, leaving only the ready button locked, and clears the dialect INI name and
 * the item settling count.
 */
#include "shared/display_state.h"
#include "shared/window_state.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/table_layout.h"

namespace table_window {

namespace {

using namespace shared;

struct Scale {
  double x, y;
  bool full;
};

struct Spot {
  double left, top;
};

// Scales a design position to the window; the size is left as it is.
void Place(platform::Control& c, const Scale& s, Spot at) { c.Move(at.left * s.x, at.top * s.y); }

void LayoutSeats(MainFormWindow& f, const Scale& s) {
  f.Tou[0].Move(10 * s.x, 666 * s.y, 85 * s.x, 90 * s.y);
  f.Tou[0].ZOrder(0);
  const double tou2Left = s.full ? 347 : 352;
  // Entry 0 is unused, because head 0 is placed above with its own larger size.
  const Spot tou[] = {{}, {7, 15}, {tou2Left, 15}, {694, 15}};
  for (int k = 1; k <= 3; ++k) {
    platform::Image& head = f.Tou.Load(k);
    head.Move(tou[k].left * s.x, tou[k].top * s.y, 70 * s.x, 62 * s.y);
    head.SetVisible(true);
    head.ZOrder(0);
  }
}

void LayoutActionBar(MainFormWindow& f, const Scale& s) {
  for (int i = 1; i <= 8; ++i) {
    f.AnNiu.Load(i).SetVisible(true);
    f.AnNiu[i].ZOrder(0);
  }
  for (int i = 0; i <= 8; ++i) f.AnNiu[i].SetStretch(false);
  for (int i = 0; i <= 8; ++i) {
    // Every lock and hover flag is reset before the single lock below is set.
    g_abAnNiuLocked[i] = false;
    g_avAnNiuHover[i] = false;
    f.AnNiu[i].SetWidth((i == 0 ? 50 : 60) * s.x);
    f.AnNiu[i].SetHeight(30 * s.y);
    // Button 2 starts with its start picture; stretching off, each button
    // takes its picture's size.
    LoadGifResourceInto(GifNumberAt(g_asButtonGif, i < 3 ? 2 * i : 2 * i + 2), QStringLiteral("GIF"),
                        f.AnNiu[i]);
  }
  g_abAnNiuLocked[kReadyButton] = true;  // the start button waits for a later unlock

  auto& b = f.AnNiu;
  // Button 0 stands apart; buttons 1..4 form the top row and 5..8 a row 31 scaled below, starting
  // 1 scaled left of button 1.
  b[0].Move(570 * s.x, (s.full ? 730 : 735) * s.y);
  b[1].Move(648 * s.x, 706 * s.y);
  b[2].Move(b[1].Left() + 68 * s.x, b[1].Top() - 0.5 * s.y);
  b[3].Move(b[2].Left() + 66 * s.x, b[1].Top() - 2 * s.y);
  b[4].Move(b[3].Left() + 65 * s.x, b[1].Top() - 2 * s.y);
  b[5].Move(b[1].Left() - 1 * s.x, b[1].Top() + 31 * s.y);
  b[6].Move(b[5].Left() + 68 * s.x, b[5].Top());
  b[7].Move(b[6].Left() + 66 * s.x, b[6].Top() - 2 * s.y);
  b[8].Move(b[7].Left() + 66 * s.x, b[7].Top() + 1 * s.y);
}

void LayoutSeatLabels(MainFormWindow& f, const Scale& s) {
  for (int k = 1; k <= 3; ++k) {
    f.Nid.Load(k).SetVisible(true);
    f.Cash.Load(k).SetVisible(true);
    f.Level.Load(k).SetVisible(true);
  }
  if (!s.full) {
    for (int k = 1; k <= 3; ++k) f.Cash[k].SetFontSize(8);
    for (int k = 0; k <= 3; ++k) f.Level[k].SetFontSize(8);
  }
  struct Column {
    double left, nid, cash, level;
  };
  // Per seat: the labels' left, then the tops of name, gold and level; seat 0 sits at the bottom,
  // seats 1..3 along the top.
  const Column column[] = {{181, 698, 722, 745}, {165, 13, 38, 62}, {509, 13, 40, 62}, {852, 13, 40, 62}};
  for (int k = 0; k <= 3; ++k) {
    Place(f.Nid[k], s, {column[k].left, column[k].nid});
    Place(f.Cash[k], s, {column[k].left, column[k].cash});
    Place(f.Level[k], s, {column[k].left, column[k].level});
  }
}

void LayoutLocationAndWords(MainFormWindow& f, const Scale& s) {
  Place(f.Location, s, {760, 669});
  f.Location.ZOrder(0);
  const double w = s.full ? 57 : 60, h = s.full ? 13 : 20;
  f.imgword1.Move(635.5 * s.x, 658 * s.y, w * s.x, h * s.y);
  f.imgword2.Move(636 * s.x, 681 * s.y, w * s.x, h * s.y);
  if (s.full) {
    Place(f.imgLocation, s, {626, 653});
  } else {
    Place(f.imgLocation, s, {625, 654});
    // Only the reduced scale replaces the location frame's picture.
    LoadGifResourceInto(kReducedLocationFrameGif, QStringLiteral("GIF"), f.imgLocation);
  }
}

void LayoutReadyMarks(MainFormWindow& f, const Scale& s) {
  for (int k = 1; k <= 3; ++k) f.OK.Load(k);
  const Spot ok[] = {{460, 610}, {60, 280}, {460, 115}, {900, 280}};
  for (int k = 0; k <= 3; ++k) Place(f.OK[k], s, ok[k]);
}

void LayoutClock(MainFormWindow& f, const Scale& s) {
  f.Time_Img.Move(f.Vesko.Left(), f.Vesko.Top() + f.Vesko.Height() + 20 * s.y);
  // Drops any clock animation, so the clock shows nothing until a countdown loads one.
  ClearAnimation(f.Time_Img);
  f.Time_Img.ZOrder(0);
  // The same per-scale offsets as the card layout's, placing Number over the clock's face.
  f.Number.Move(f.Time_Img.Left() + (s.full ? 26 : 33) * s.x, f.Time_Img.Top() + (s.full ? 26 : 31) * s.y);
  f.Number.ZOrder(0);
  f.Time_Img.SetVisible(false);
}

// At the full scale a bubble shows at its picture's size; at the reduced
// scale it keeps its design size, 81 x 81, unscaled.
void LayoutBubbles(MainFormWindow& f, const Scale& s) {
  for (int k = 1; k <= 3; ++k) {
    if (s.full) f.Speak[k].SetStretch(false);
    f.Speak[k].SetVisible(false);
  }
  if (s.full) {
    f.Speak[1].Move(70, 355);
    f.Speak[2].Move(440, 140);
    f.Speak[3].Move(760, 355);
  } else {
    // Reduced positions mix a scaled base with fixed pixel nudges (plus 4.5, minus 10).
    f.Speak[1].Move(110 * s.x + 4.5, 355 * s.y);
    f.Speak[2].Move(450 * s.x, 130 * s.y);
    f.Speak[3].Move(790 * s.x - 10, 355 * s.y);
  }
}

}  // namespace

void LayoutTableControls() {
  MainFormWindow& f = *MainForm;
  const Scale s{g_fScaleX, g_fScaleY, g_fScaleX == 1.0f};

  // Warning pictures 1 and 2 are created here; picture 0 is hidden at the end.
  f.Waring.Load(1);
  f.Waring.Load(2);
  f.Vesko.Move(920 * s.x, 92 * s.y, f.Vesko.Width() * s.x,
               f.Vesko.Height() * s.y);  // its design size, scaled
  LayoutSeats(f, s);
  f.lblShow.SetVisible(false);
  LayoutActionBar(f, s);
  LayoutSeatLabels(f, s);
  LayoutLocationAndWords(f, s);
  LayoutReadyMarks(f, s);
  LayoutClock(f, s);
  LayoutBubbles(f, s);

  // Stretching off: the phrase buttons end at their pictures' size.
  LoadGifResourceInto(kWord1NormalGif.For(s.full), QStringLiteral("GIF"), f.imgword1);
  LoadGifResourceInto(kWord2NormalGif.For(s.full), QStringLiteral("GIF"), f.imgword2);
  f.imgword1.ZOrder(0);
  f.imgword2.ZOrder(0);

  g_sDialectIni.clear();
  g_nItemSettling = 0;

  if (!s.full) {
    f.Bank.SetWidth(f.Bank.Width() * s.x);  // its design size, scaled
    f.Bank.SetHeight(f.Bank.Height() * s.y);
  }
  // At full scale Bank keeps its design size; the position is scaled either way.
  Place(f.Bank, s, {690, 666});
  f.Bank.SetVisible(true);
  f.Bank.ZOrder(0);

  f.bombPlayer.SetVisible(false);
  f.UcDiZhu.SetVisible(false);
  f.Waring[0].SetVisible(false);
}

}  // namespace table_window
