/*
 * Sizes, places and hides the card pictures, clock, play and bid buttons, bottom cards, stake
 * captions, message lines, chat entry and advert pane at start-up. One Scale value carries the
 * display scales, and its full flag picks fixed-pixel branches. Control arrays grow through Load
 * before their new members are sized. Several positions derive from a neighbour's size once its
 * picture has set it, so the step order matters. Hover flags of the play and bid buttons are
 * cleared, and every seat's wealth starts at 0.
 */
#include "shared/display_state.h"
#include "shared/seat_state.h"
#include "table_window/button_pictures.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/table_layout.h"

namespace table_window {

namespace {

using namespace shared;
using platform::Image;

// x and y are the display scales; full is set only when x is exactly 1.
struct Scale {
  double x, y;
  bool full;
};

const QString kGif = QStringLiteral("GIF");

void LayoutWildCards(MainFormWindow& f, const Scale& s) {
  // At the reduced scale the moving card stretches its picture to the scaled 80 x 108 box.
  if (!s.full) f.imgCardMove.SetStretch(true);
  f.imgCardMove.Move(f.imgCardMove.Left(), f.imgCardMove.Top(), 80 * s.x, 108 * s.y);
  f.imgCardMove.SetVisible(false);

  // Four wild-card pictures overlap like a fanned hand inside the panel.
  f.imgVesko[0].Move(f.Vesko.Left() + 5 * s.x, f.Vesko.Top() + 64 * s.y, 50 * s.x, 75 * s.y);
  for (int k = 1; k <= 3; ++k) {
    Image& card = f.imgVesko.Load(k);
    card.SetWidth(50 * s.x);
    card.SetHeight(75 * s.y);
    // Each card starts a quarter of its width right of the previous one; at 50 pixels wide that is
    // a step of 12.5.
    card.Move(f.imgVesko[k - 1].Left() + card.Width() / 4, f.imgVesko[0].Top());
  }
}

void LayoutClock(MainFormWindow& f, const Scale& s) {
  // Full scale gets a fixed 62 x 58 clock, the reduced scale 70 x 66 scaled; the clock then moves
  // to 20 scaled pixels below Vesko's current position.
  if (s.full)
    f.Time_Img.Move(f.Time_Img.Left(), f.Time_Img.Top(), 62, 58);
  else
    f.Time_Img.Move(f.Time_Img.Left(), f.Time_Img.Top(), 70 * s.x, 66 * s.y);
  f.Time_Img.Move(f.Vesko.Left(), f.Vesko.Top() + f.Vesko.Height() + 20 * s.y);
  f.Time_Img.SetVisible(false);
  f.Number.SetWidth(27 * s.x);
  f.Number.SetHeight(24 * s.y);
  if (s.full) {
    // Number overlays the clock's face at an offset that differs per scale; the reduced one is
    // also 28 scaled high, not 24.
    f.Number.Move(f.Time_Img.Left() + 26 * s.x, f.Time_Img.Top() + 26 * s.y);
  } else {
    f.Number.Move(f.Time_Img.Left() + 33 * s.x, f.Time_Img.Top() + 31 * s.y);
    f.Number.SetHeight(28 * s.y);
  }
  f.Number.SetVisible(false);
}

// 出牌, 提示, 过 in a row in the middle; 排序, 上一轮, 恢复 in a column at the
// right edge, 恢复 on top. Positions follow the pictures' sizes.
void LayoutPlayControls(MainFormWindow& f, const Scale& s) {
  auto& op = f.Operation;
  op[0].Move(400 * s.x, 470 * s.y);
  // Button 0's picture is set first because its width spaces the middle row.
  LoadGifResourceInto(GifNumberAt(g_asOperationGif, 0), kGif, op[0]);
  for (int b = 1; b <= 5; ++b) op.Load(b);
  for (int b = 0; b <= 5; ++b) {
    g_avOperationHover[b] = false;
    if (b == 1 || b == 2) {
      LoadGifResourceInto(OperationNormalGif(b), kGif, op[b]);
      // Hint and pass sit 1.3 widths of button 0 right of the button before.
      op[b].Move(op[b - 1].Left() + 1.3 * op[0].Width(), op[0].Top());
    } else if (b >= 3) {
      LoadGifResourceInto(OperationNormalGif(b), kGif, op[b]);
      // The column stacks upward from 650 scaled: button 3 sits one height above that line, button
      // 5 three heights.
      op[b].Move(970 * s.x, 650 * s.y - (b - 2) * op[b].Height());
    }
    // All six start disabled and hidden, whatever picture they hold.
    op[b].SetEnabled(false);
    op[b].SetVisible(false);
  }
}

void LayoutBottomCards(MainFormWindow& f, const Scale& s) {
  for (int k = 1; k <= 7; ++k) f.imgDipai.Load(k);
  // Bottom-card array grows to 0..7, but only 0 and 1 are placed here.
  f.imgDipai[0].Move(415 * s.x, 305 * s.y, 82 * s.x, 108 * s.y);
  f.imgDipai[0].SetVisible(false);
  f.imgDipai[1].SetWidth(82 * s.x);
  f.imgDipai[1].SetHeight(108 * s.y);
  f.imgDipai[1].SetVisible(false);
  // The gap between the two is 30 pixels at both scales.
  f.imgDipai[1].Move(f.imgDipai[0].Left() + f.imgDipai[0].Width() + 30, f.imgDipai[0].Top());

  f.imgDipaiTask.Move(480 * s.x, 113 * s.y, 90 * s.x, 60 * s.y);
  if (!s.full) f.imgDipaiTask.SetStretch(true);
}

void LayoutCards(MainFormWindow& f, const Scale& s) {
  // Each hand array grows to 27 pictures, 0..26; the own hand is 90 x 120 and the others 80 x 108,
  // all scaled and hidden.
  for (int k = 1; k <= 26; ++k)
    for (auto* cards : {&f.cardImage0, &f.cardImage1, &f.cardImage2, &f.cardImage3}) cards->Load(k);
  for (int k = 0; k <= 26; ++k) {
    f.cardImage0[k].Move(f.cardImage0[k].Left(), f.cardImage0[k].Top(), 90 * s.x, 120 * s.y);
    f.cardImage0[k].SetVisible(false);
    for (auto* cards : {&f.cardImage1, &f.cardImage2, &f.cardImage3}) {
      Image& card = (*cards)[k];
      card.Move(card.Left(), card.Top(), 80 * s.x, 108 * s.y);
      card.SetVisible(false);
    }
  }
  // Small cards are 48 x 62 at both scales; a small picture sets its own size later.
  for (auto* cards : {&f.SmallcardImage0, &f.SmallcardImage1, &f.SmallcardImage2, &f.SmallcardImage3}) {
    for (int k = 1; k <= 12; ++k) cards->Load(k);
    for (int k = 0; k <= 12; ++k) {
      (*cards)[k].Move((*cards)[k].Left(), (*cards)[k].Top(), 48, 62);
      (*cards)[k].SetVisible(false);
    }
  }
}

void LayoutBidButtons(MainFormWindow& f, const Scale& s) {
  auto& bid = f.btnJiaofen;
  // Bid buttons share the play row's top, so LayoutPlayControls must run first.
  bid[0].Move(360 * s.x, f.Operation[0].Top(), 60 * s.x, 40 * s.y);
  LoadGifResourceInto(JiaofenNormalGif(0), kGif, bid[0]);
  bid[0].SetEnabled(false);
  bid[0].SetVisible(false);
  for (int k = 0; k <= 6; ++k) g_avJiaofenHover[k] = false;
  for (int k = 1; k <= 3; ++k) {
    Image& button = bid.Load(k);
    button.SetEnabled(false);
    button.SetVisible(false);
    LoadGifResourceInto(JiaofenNormalGif(k), kGif, button);  // 3: the 过 picture, filled to size
    // Each next bid button sits 1.2 of its own picture's width right of the previous one, then
    // takes button 0's box.
    button.Move(bid[k - 1].Left() + 1.2 * button.Width(), bid[0].Top(), bid[0].Width(), bid[0].Height());
  }
}

void LayoutMultiplierAndStake(MainFormWindow& f, const Scale& s) {
  for (int k = 0; k <= 3; ++k) {
    // Frame 0 already exists and keeps its visibility; frames 1..3 are loaded here and hidden.
    Image& frame = k == 0 ? f.imgVkkuang[0] : f.imgVkkuang.Load(k);
    frame.Move(frame.Left(), frame.Top(), 80 * s.x, 108 * s.y);
    if (k > 0) frame.SetVisible(false);
  }

  f.imgBeishu_o.Move(8 * s.x, 608 * s.y, 80 * s.x, 40 * s.y);
  f.imgBeishu_o.SetVisible(true);
  f.imgBeishu_o.ZOrder(0);
  f.lblBeishu.Move(48 * s.x, 616 * s.y, 36 * s.x, 28 * s.y);
  f.lblBeishu.SetCaption(QStringLiteral("1"));
  f.lblBeishu.SetVisible(true);
  f.lblBeishu.ZOrder(0);

  f.imgDifen.SetWidth(80 * s.x);
  f.imgDifen.SetHeight(40 * s.y);
  // The base-stake picture sits 1.05 of its own height above the multiplier picture; at 40 high
  // that is 42 pixels.
  f.imgDifen.Move(8 * s.x, f.imgBeishu_o.Top() - 1.05 * f.imgDifen.Height());
  f.lblDifen_o.Move(40 * s.x, 576 * s.y, 36 * s.x, 28 * s.y);
  f.imgDifen.SetVisible(false);
  f.lblDifen_o.SetVisible(false);
  if (!s.full) {
    f.lblBeishu.SetFontSize(12);
    f.lblDifen_o.SetFontSize(12);
  }

  // The wealth picture takes the multiplier picture's left and size, so that picture must be
  // placed first.
  f.Imgwealth.Move(f.imgBeishu_o.Left(), 558 * s.y, f.imgBeishu_o.Width(), f.imgBeishu_o.Height());
  f.lbwealth.SetFontSize(18);
  f.lbwealth.Move(58 * s.x, 570 * s.y, f.lblBeishu.Width(), f.lblBeishu.Height());
  f.Imgwealth.ZOrder(0);
  f.lbwealth.ZOrder(0);
  f.Imgwealth.SetVisible(false);
  f.lbwealth.SetVisible(false);
}

void LayoutMessageLines(MainFormWindow& f, const Scale& s) {
  auto& line = f.Sysmsg;
  // At full scale both lines are 12 pixels high and overlap by 1; reduced, each is 11 scaled high
  // with 3 scaled of overlap.
  if (s.full) {
    line[0].SetHeight(12);
    line[1].SetHeight(line[0].Height());
    line[0].SetTop(693);
    line[1].SetTop(line[0].Top() + line[0].Height() - 1);
  } else {
    line[0].SetHeight(22 * s.y / 2);
    line[1].SetHeight(22 * s.y / 2);
    line[0].SetTop(690 * s.y);
    line[1].SetTop(line[0].Top() + line[0].Height() - 3 * s.y);
  }
  LoadGifResourceInto(kChatMark0Gif.For(s.full), kGif, f.sc_chat[0]);
  LoadGifResourceInto(kChatMark1Gif.For(s.full), kGif, f.sc_chat[1]);
  // The two chat marks differ slightly in position between the scales.
  f.sc_chat[0].Move((s.full ? 594 : 595) * s.x, 695 * s.y);
  f.sc_chat[1].Move(594 * s.x, (s.full ? 717.5 : 723) * s.y);
  f.Lbchat.Move(594 * s.x, 695 * s.y, 25 * s.x, 33 * s.y);
  f.sc_chat[0].ZOrder(0);
  f.sc_chat[1].ZOrder(0);
  f.Lbchat.ZOrder(0);
  for (int k = 0; k <= 1; ++k) {
    line[k].SetWidth(281 * s.x);
    line[k].SetLeft(312 * s.x);
    line[k].SetVisible(true);
  }
}

void LayoutChatAndAdvert(MainFormWindow& f, const Scale& s) {
  f.Chat.SetVisible(true);
  f.Chat.SetWidth(250 * s.x);
  f.Chat.SetLeft(312 * s.x);
  // The reduced entry is 7.8125 pixels high, as designed.
  f.Chat.SetHeight((s.full ? 26 : 10) * s.y);
  f.Chat.SetTop((s.full ? 728 : 730) * s.y);

  // Bird must be placed before the pane, whose box is derived from it.
  f.Bird.Move(938 * s.x, 682 * s.y, 75 * s.x, 74 * s.y);
  f.Bird.ZOrder(0);
  // A margin around Bird; the pane shows once its page has loaded.
  f.WebBrowser1.Move(f.Bird.Left() + 1 * s.x, f.Bird.Top() + 1 * s.y, 79 * s.x, 78 * s.y);

  const double top[] = {280, 312, 344};
  for (int k = 0; k <= 2; ++k) {
    f.lbfont[k].SetVisible(false);
    // At full scale the captions' left is a fixed 424; reduced, it is 424 scaled less 10 pixels.
    f.lbfont[k].Move(s.full ? 424 : 424 * s.x - 10, top[k] * s.y);
  }
}

}  // namespace

void LayoutCardAndInfoControls() {
  MainFormWindow& f = *MainForm;
  const Scale s{g_fScaleX, g_fScaleY, g_fScaleX == 1.0f};
  LayoutWildCards(f, s);
  LayoutClock(f, s);
  LayoutPlayControls(f, s);
  LayoutBottomCards(f, s);
  LayoutCards(f, s);
  LayoutBidButtons(f, s);
  LayoutMultiplierAndStake(f, s);
  LayoutMessageLines(f, s);
  f.SetFontSize(10);
  LayoutChatAndAdvert(f, s);
  g_anSeatWealth.fill(0);
}

}  // namespace table_window
