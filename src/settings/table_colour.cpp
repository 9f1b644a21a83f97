/*
 * Switches the table between green and blue. ApplyTableColour sets g_bBlueTable, swaps Pic1's
 * background, and moves the shown bid or bomb bubble to its counterpart entry in the other colour.
 * It then restarts the visible alarm animations of seats 0 to 2 with the new colour's gif and
 * reloads the settings row label. BidBubbleIn and BombBubbleIn map an index between the green and
 * blue halves of their tables and write nothing.
 */
#include "settings/table_colour.h"

#include "settings/settings_dialog.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"

namespace settings {

using namespace shared;
using table_window::MainForm;

namespace {

// Alarm gif numbers for full and reduced scale in each colour.
constexpr int kAlarmGreenFull = 852, kAlarmBlueFull = 854;
constexpr int kAlarmGreenReduced = 856, kAlarmBlueReduced = 858;
// The top seat's alarm over a background cut from another place of the table.
constexpr int kTopAlarmGreenReduced = 857, kTopAlarmBlueReduced = 859;
constexpr int kRowLabelGreen = 176;  // 蓝底: a click makes the table blue
constexpr int kRowLabelBlue = 177;   // 绿底

// Full scale only when g_fScaleX is exactly 1.
bool FullScale() { return g_fScaleX == 1.0f; }

// Only at reduced scale, when called from the row, does seat 1 get the top-seat gif. From Cancel,
// seat 1 uses the ordinary reduced gif.
int AlarmGif(int k, bool blue, bool fromRow) {
  if (FullScale()) return blue ? kAlarmBlueFull : kAlarmGreenFull;
  if (fromRow && k == 1) return blue ? kTopAlarmBlueReduced : kTopAlarmGreenReduced;
  return blue ? kAlarmBlueReduced : kAlarmGreenReduced;
}

void Recolour(platform::Image& bubble, const QString& entry) {
  table_window::LoadGifResourceInto(table_window::GifNumberOf(entry), QStringLiteral("GIF"), bubble);
}

void SetBackground(bool blue) {
  auto& f = *MainForm;
  // Four background boxes, chosen by scale and then by colour.
  platform::PictureBox& box = FullScale() ? (blue ? f.Pic3 : f.Pic5) : (blue ? f.Pic4 : f.Pic2);
  f.Pic1.ClearPicture();
  f.Pic1.SetPicture(box.PictureObject());
  f.Pic1.ZOrder(1);
}

// The new entry goes back into g_nBubbleImage, so a later switch maps from the recoloured index.
void RecolourBidBubble(bool blue) {
  auto& f = *MainForm;
  if (!f.Speak.Exists(g_nBubbleSeat) || !f.Speak[g_nBubbleSeat].Visible() || !g_bBidBubbles ||
      !g_bHandInProgress)
    return;
  const int entry = BidBubbleIn(g_nBubbleImage, blue);
  if (entry < 0) return;
  g_nBubbleImage = static_cast<int16_t>(entry);
  Recolour(f.Speak[g_nBubbleSeat], g_asBidBubbleGif[entry]);
}

void RestartAlarm(int k, bool blue, bool fromRow) {
  auto& alarm = MainForm->Waring[k];
  // Restarts only an alarm that is visible during a hand with bid bubbles off.
  if (!alarm.Visible() || !g_bHandInProgress || g_bBidBubbles) return;
  alarm.SetVisible(false);
  table_window::ClearAnimation(alarm);
  alarm.SetVisible(true);
  alarm.ZOrder(0);
  alarm.LoadAnimatedGIF_Array(
      table_window::ReadGifResource(static_cast<int16_t>(AlarmGif(k, blue, fromRow))));
  alarm.Setloops(0);
}

// Only the seat that shows the bubble changes: the one bubble index belongs to it.
void RecolourPlayBubble(bool blue) {
  auto& f = *MainForm;
  const int seat = g_nBubbleSeat;
  // Seat 0 is never recoloured here; only seats 1 to 3 are.
  if (seat < 1 || seat > 3 || !f.Speak[seat].Visible() || !g_bHandInProgress || g_bBidBubbles) return;
  const int entry = BombBubbleIn(g_nBubbleImage, blue);
  if (entry < 0) return;
  g_nBubbleImage = static_cast<int16_t>(entry);
  Recolour(f.Speak[seat], g_asBombBubbleGif[entry]);
}

void SetRowLabel(bool blue) {
  // Does nothing until the settings window exists.
  if (!VosSet) return;
  table_window::LoadGifResourceInto(static_cast<int16_t>(blue ? kRowLabelBlue : kRowLabelGreen),
                                    QStringLiteral("GIF"), VosSet->Command2[3]);
}

}  // namespace

// Green 0..5 pairs with blue 8..13, and green 17..19 with blue 14..16. For example, 3 becomes 11
// for blue, 18 becomes 15, and 11 becomes 3 for green. An index already in the wanted colour comes
// back unchanged, and 6, 7 or anything above 19 gives -1.
int BidBubbleIn(int index, bool blue) {
  if (index >= 0 && index <= 5) return blue ? index + 8 : index;
  if (index >= 8 && index <= 13) return blue ? index : index - 8;
  if (index >= 17 && index <= 19) return blue ? index - 3 : index;
  if (index >= 14 && index <= 16) return blue ? index : index + 3;
  return -1;
}

// 0..7 pairs with 8..15, so 5 becomes 13 for blue. 16 and 17 both give 16 for blue and 17 for
// green.
int BombBubbleIn(int index, bool blue) {
  if (index >= 0 && index <= 7) return blue ? index + 8 : index;
  if (index >= 8 && index <= 15) return blue ? index : index - 8;
  if (index == 16 || index == 17) return blue ? 16 : 17;
  return -1;
}

void ApplyTableColour(bool blue, bool fromRow) {
  // From the row every step is guarded on its own; from Cancel none is
  // expected to fail.
  const auto step = [fromRow](auto&& f) {
    if (fromRow)
      SkipOnError(f);
    else
      f();
  };
  g_bBlueTable = blue;
  // imgLocation moves to 654 × g_fScaleY only on a row click at full scale.
  if (fromRow && FullScale()) step([] { MainForm->imgLocation.SetTop(654 * g_fScaleY); });
  step([blue] { SetBackground(blue); });
  step([blue] { RecolourBidBubble(blue); });
  // Each seat's alarm is its own step, so a guarded failure on one seat still lets the others
  // restart.
  for (int k = 0; k <= 2; ++k) step([k, blue, fromRow] { RestartAlarm(k, blue, fromRow); });
  step([blue] { RecolourPlayBubble(blue); });
  step([blue] { SetRowLabel(blue); });
}

}  // namespace settings
