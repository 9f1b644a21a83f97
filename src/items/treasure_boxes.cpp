/*
 * Runs the treasure-box phase. StartTreasureBoxes lays out either the player's own row of
 * clickable boxes or a disabled row with a random pick for each other winner, and shows a prompt
 * with a countdown. BoxCountdownStep, called by the pump, counts down and opens boxes when time
 * runs out; ImgProp_Click opens the clicked box. OpenBoxes flies the opened boxes to the centre
 * and starts the count-up. Flights wait between steps, so events run meanwhile: if g_bBoxPhaseOn
 * turns false under a flight, the rest of the phase is skipped, and g_nBoxFlights keeps ClearBoxes
 * from unloading a moving element.
 */
#include "items/treasure_boxes.h"

#include <QImage>
#include <cmath>

#include "items/abi/item_calls.h"
#include "items/intervals.h"
#include "items/item_label.h"
#include "items/logging.h"
#include "items/prize_countup.h"
#include "items/result_frames.h"
#include "platform/host.h"
#include "platform/wait.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/main_form.h"

namespace items {

using namespace shared;
using table_window::MainForm;

namespace {

const QString kChoosePrompt = QStringLiteral("请选择一个宝箱打开");
const QString kWaitOthersPrompt = QStringLiteral("请等待其他玩家打开宝箱");
const QString kWaitPrompt = QStringLiteral("请等待玩家打开宝箱");
constexpr int kPromptStartWidthPx = 330;

// An empty or undecodable array gives a null image.
QImage Picture(const QByteArray& gif) { return QImage::fromData(gif, "GIF"); }

// A box of its row at random, the end boxes half as likely as the middle three.
int16_t RandomBoxOfRow() { return static_cast<int16_t>(RoundHalfEven(4 * platform::CurrentHost().Rnd())); }

void PlaceBox(int k, bool clickable) {
  auto& box = MainForm->ImgProp[k];
  // All boxes share one size and one picture; only the position comes from g_anBoxPos.
  box.Move(g_anBoxPos[k][0], g_anBoxPos[k][1], g_anBoxSize[0], g_anBoxSize[1]);
  box.SetPicture(Picture(g_oBoxPicture));
  box.SetVisible(true);
  box.ZOrder(0);
  box.SetEnabled(clickable);
}

// The label sizes itself to each caption; the prompt's own width, centred on
// the plug-in's anchor, is set after the caption so that the phase starts
// where the plug-in placed it.
void ShowPrompt(const QString& prompt) {
  auto& label = MainForm->LbProp;
  const int w = MeasureTextWidth(prompt) * kLabelCharWidthPx;
  label.SetCaption(prompt + platform::kLineBreak + QString::number(kBoxCountdownStart));
  label.SetAlignment(platform::Label::vbCenter);
  label.SetWidth(kPromptStartWidthPx);
  label.Move(g_anPrizeLabelAnchor[0] - w / 2.0, g_anPrizeLabelAnchor[1], w, kBoxPromptHeightPx);
  label.SetForeColor(platform::kRed);
  label.SetVisible(true);
}

void HideAndDisable(int k) {
  auto& box = MainForm->ImgProp[k];
  box.SetVisible(false);
  box.SetEnabled(false);
}

// The phase ended under a flight (the plug-in stopped): nothing more of it runs.
bool PhaseEnded() { return !g_bBoxPhaseOn; }

}  // namespace

bool SeatTakesPart(int seat) {
  // A seat with neither line set gets no row.
  return !g_asPrizeLines[0][seat].isEmpty() || !g_asPrizeLines[1][seat].isEmpty();
}

void StartTreasureBoxes() {
  try {
    MainForm->LbProp.SetCaption(QString());
    g_anBoxPick.fill(-1);
    int first = -1;
    // The first seat that takes part decides the layout: when seat 0 takes part, only its own row
    // appears, even if other seats won too.
    for (int r = 0; r < 4 && first < 0; ++r)
      if (SeatTakesPart(r)) first = r;
    // With no seat taking part there are no boxes, and the frames go straight to the settlement.
    if (first < 0) return DeliverResultFrames();
    g_bBoxPhaseOn = true;
    qCInfo(lcItems, "treasure boxes: %s", first == 0 ? "the own row" : "the other winners' rows");
    if (first == 0) {
      for (int k = 0; k < kBoxesPerRow; ++k) PlaceBox(k, true);
      ShowPrompt(kChoosePrompt);
    } else {
      int row = 0;
      for (int r = 1; r < 4; ++r) {
        if (!SeatTakesPart(r)) continue;
        // Rows are packed: winners at seats 1 and 3 get rows 0 and 1 (elements 0 to 4 and 5 to 9),
        // and each pick is a box of that seat's row.
        for (int k = kBoxesPerRow * row; k < kBoxesPerRow * (row + 1); ++k) PlaceBox(k, false);
        g_anBoxPick[r] = static_cast<int16_t>(kBoxesPerRow * row + RandomBoxOfRow());
        ++row;
      }
      ShowPrompt(kWaitOthersPrompt);
    }
    g_bItemLabelTimed = false;
    g_bBoxSelecting = true;
    g_nBoxTicks = 0;
    g_nBoxCountdown = kBoxCountdownStart;
  } catch (const RunTimeError&) {
    // Stops where it failed; boxes and label stay as far as they were set.
  }
}

void BoxCountdownStep() {
  auto& f = *MainForm;
  // Element 0 of imgDipai, and element 1 with it, are hidden on any tick that finds element 0
  // visible.
  if (f.imgDipai.Exists(0) && f.imgDipai[0].Visible()) {
    f.imgDipai[0].SetVisible(false);
    if (f.imgDipai.Exists(1)) f.imgDipai[1].SetVisible(false);
  }
  // The countdown drops one second only every kBoxTicksPerSecond pump ticks.
  if (++g_nBoxTicks < kBoxTicksPerSecond) return;
  g_nBoxTicks = 0;
  --g_nBoxCountdown;
  // After a click the countdown only ends selection, because the click has already opened the box.
  if (g_bBoxChosen) {
    g_bBoxSelecting = false;
  } else if (SeatTakesPart(0)) {
    f.LbProp.SetCaption(kChoosePrompt + platform::kLineBreak + QString::number(g_nBoxCountdown));
    if (g_nBoxCountdown < 1) {
      g_bBoxSelecting = false;
      // When the countdown reaches 0 without a click, a random box of the own row opens.
      OpenBoxes(RandomBoxOfRow());
    }
  } else {
    f.LbProp.SetCaption(kWaitPrompt + platform::kLineBreak + QString::number(g_nBoxCountdown));
    // The other seats' picks open once the countdown reaches kOthersOpenAt.
    if (g_nBoxCountdown <= kOthersOpenAt) {
      g_bBoxSelecting = false;
      OpenBoxes(-1);
    }
  }
}

void ImgProp_Click(int index) {
  // A click while the plug-in is not in state 2 takes the boxes down instead.
  if (g_nItemDllState != 2) return ClearBoxes();
  // Only the first click counts; later clicks do nothing.
  if (g_bBoxChosen) return;
  g_bBoxChosen = true;
  OpenBoxes(static_cast<int16_t>(index));
}

void OpenBoxes(int16_t choice) {
  auto& f = *MainForm;
  if (choice == -1) {
    for (int r = 1; r < 4; ++r)
      if (g_anBoxPick[r] != -1) FlyBox(g_anBoxPick[r], true, r);
  } else {
    g_anBoxPick[0] = choice;
    FlyBox(choice, true, 0);
  }
  // Rechecked after every call that flies or waits, because the plug-in may have stopped in the
  // meantime.
  if (PhaseEnded()) return;
  // The opened boxes are hidden and disabled; an element unloaded meanwhile is skipped.
  for (const int16_t pick : g_anBoxPick)
    if (pick != -1 && f.ImgProp.Exists(pick)) HideAndDisable(pick);
  if (g_nItemDllState == 2) ShowGif(1, true);
  if (PhaseEnded()) return;
  StartPrizeCountUp();
}

void FlyBox(int box, bool opening, int seat) {
  auto& f = *MainForm;
  if (!f.ImgProp.Exists(box)) return;
  auto& element = f.ImgProp[box];
  if (opening) {
    element.SetEnabled(false);
    // For box 7 the row starts at 5, so boxes 5, 6, 8 and 9 are hidden while 7 flies.
    const int rowStart = box / kBoxesPerRow * kBoxesPerRow;
    for (int k = rowStart; k < rowStart + kBoxesPerRow; ++k)
      if (k != box && f.ImgProp.Exists(k) && f.ImgProp[k].Visible()) HideAndDisable(k);
    // The box flies so that its centre lands on the anchor.
    const auto x1 = static_cast<int32_t>(RoundHalfEven(g_anBoxAnchor[0] - g_anBoxSize[0] / 2.0));
    const auto y1 = static_cast<int32_t>(RoundHalfEven(g_anBoxAnchor[1] - g_anBoxSize[1] / 2.0));
    MoveInSteps(CLng(element.Left()), CLng(element.Top()), x1, y1, box);
    // Rechecked because the flight's waits let the element be unloaded.
    if (f.ImgProp.Exists(box)) f.ImgProp[box].SetVisible(false);
    return;
  }
  // The same element, now showing the prize picture, is centred on the anchor and flies to the
  // seat's target.
  element.SetPicture(Picture(g_oPrizePicture));
  element.Move(g_anBoxAnchor[0] - g_anPrizeSize[0] / 2.0, g_anBoxAnchor[1] - g_anPrizeSize[1] / 2.0,
               g_anPrizeSize[0], g_anPrizeSize[1]);
  element.SetVisible(true);
  MoveInSteps(CLng(element.Left()), CLng(element.Top()), g_anPrizeTarget[seat][0], g_anPrizeTarget[seat][1],
              box);
}

bool MoveInSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int index) {
  // The step size is held as a float: from x0 100 to x1 200 in 5 steps, each step adds 20.
  const float dx = static_cast<float>((x1 - x0) / static_cast<double>(kFlightSteps));
  const float dy = static_cast<float>((y1 - y0) / static_cast<double>(kFlightSteps));
  // While this count is above 0, ClearBoxes hides elements instead of unloading them.
  ++g_nBoxFlights;
  bool flown = true;
  try {
    for (int i = 1; i <= kFlightSteps; ++i) {
      // Looked up at every step: the waits let the element go away.
      MainForm->ImgProp[index].Move(x0 + i * static_cast<double>(dx), y0 + i * static_cast<double>(dy));
      platform::WaitMilliseconds(kFlightStepWaitMs);
    }
  } catch (const RunTimeError&) {
    flown = false;
  }
  --g_nBoxFlights;
  return flown;
}

void ClearBoxes() {
  auto& boxes = MainForm->ImgProp;
  // Element 0 is never unloaded here; it is only hidden and disabled after the loop.
  for (int k = boxes.UBound(); k >= 1; --k) {
    if (!boxes.Exists(k)) continue;
    if (g_nBoxFlights > 0)
      HideAndDisable(k);
    else
      boxes.Unload(k);
  }
  HideAndDisable(0);
}

}  // namespace items
