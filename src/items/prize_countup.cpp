/*
 * Runs the prize count-up in LbProp on TimerProp. StartPrizeCountUp sets the interval and the step
 * count, and Prepare sizes and places the label. Each PrizeCountTick shows the next step until the
 * count is reached; then the exact amounts and extra lines are shown and added to the chat, the
 * prize pictures fly to their seats, and the waiting result frames go to the settlement.
 * g_bPrizeCounting makes TimerProp_Timer route its ticks here, and the label's own auto-hide is
 * switched off while the count-up runs.
 */
#include "items/prize_countup.h"

#include <QStringList>
#include <algorithm>

#include "chat/system_message.h"
#include "chat/talk_window.h"
#include "items/abi/item_calls.h"
#include "items/intervals.h"
#include "items/item_label.h"
#include "items/result_frames.h"
#include "items/treasure_boxes.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace items {

using namespace shared;
using table_window::MainForm;

namespace {

const QString kCoins = QStringLiteral("金币");
const QChar kPartSeparator = QLatin1Char('|');
constexpr int kOneLineHeightPx = 50;
constexpr int kLineHeightPx = 30;
constexpr int kLabelMarginColumns = 4;

// The name, then the amount padded on the left to g_nPrizeAmountWidth, then the coins word;
// Prepare must have set that width first.
QString AmountLine(int seat, double amount) {
  return g_asPrizeNames[seat] +
         table_window::PadLeftSpaces(table_window::AmountText(amount), g_nPrizeAmountWidth) + kCoins;
}

// A seat's extra text holds several display lines separated by '|'. They replace
// g_asPrizeLineParts, so the caller reads them before the next split.
void SplitExtraText(int seat) {
  const QStringList parts = g_asPrizeLines[1][seat].split(kPartSeparator);
  g_asPrizeLineParts.assign(parts.begin(), parts.end());
}

void Prepare() {
  for (int r = 0; r < 4; ++r) g_asPrizeNames[r] = g_asPrizeLines[0][r];
  int nameWidth = 0;
  for (const QString& name : g_asPrizeNames) nameWidth = std::max<int>(nameWidth, MeasureTextWidth(name));
  g_nPrizeNameWidth = static_cast<int16_t>(nameWidth);
  g_afPrizeIncrement.fill(0);
  g_adPrizeShown.fill(0);
  double largest = 0;
  int lines = 0;
  int widestPart = 0;
  // A seat with a positive amount adds two lines and an increment of amount divided by steps: 1000
  // over 10 steps grows by 100 a tick. Each extra part adds one line.
  for (int r = 0; r < 4; ++r) {
    if (g_adPrizeAmount[r] > 0) {
      largest = std::max(largest, g_adPrizeAmount[r]);
      g_afPrizeIncrement[r] = static_cast<float>(g_adPrizeAmount[r] / g_nPrizeSteps);
      lines += 2;
    }
    if (!g_asPrizeLines[1][r].isEmpty()) {
      SplitExtraText(r);
      for (const QString& part : g_asPrizeLineParts) {
        widestPart = std::max<int>(widestPart, MeasureTextWidth(part));
        ++lines;
      }
    }
  }
  // Up to two lines get a fixed 50 px; four lines give 120 px.
  const int height = lines <= 2 ? kOneLineHeightPx : kLineHeightPx * lines;
  g_nPrizeAmountWidth = static_cast<int16_t>(table_window::AmountText(largest).size());
  // The wider of name plus amount and the widest extra part, plus 4 margin columns, in label
  // character widths; the label is centred on the anchor's x.
  const int width = (std::max(g_nPrizeNameWidth + g_nPrizeAmountWidth, widestPart) + kLabelMarginColumns) *
                    kLabelCharWidthPx;
  auto& label = MainForm->LbProp;
  label.SetCaption(QString());
  label.Move(g_anPrizeLabelAnchor[0] - width / 2.0, g_anPrizeLabelAnchor[1], width, height);
  label.SetAlignment(platform::Label::vbCenter);
  label.SetForeColor(platform::kRed);
  label.SetVisible(true);
  label.ZOrder(0);
}

void ShowStep() {
  QStringList lines;
  for (int r = 0; r < 4; ++r) {
    if (g_adPrizeAmount[r] == 0) continue;
    // The shown value is rounded before it grows, so the first step after Prepare shows 0.
    lines << AmountLine(r, RoundHalfEven(g_adPrizeShown[r]));
    g_adPrizeShown[r] += g_afPrizeIncrement[r];
  }
  MainForm->LbProp.SetCaption(lines.join(platform::kLineBreak));
  MainForm->LbProp.ZOrder(0);
}

// Shows the exact amounts and every extra part, each also added to the chat history, and the whole
// text as one system message line.
void ShowFinal() {
  QStringList lines;
  for (int r = 0; r < 4; ++r) {
    if (g_adPrizeAmount[r] != 0) {
      const QString line = AmountLine(r, g_adPrizeAmount[r]);
      chat::AddChatHistoryText(line, chat::kHistoryWrapColumns);
      lines << line;
    }
    if (!g_asPrizeLines[1][r].isEmpty()) {
      SplitExtraText(r);
      for (const QString& part : g_asPrizeLineParts) {
        lines << part;
        chat::AddChatHistoryText(part, chat::kHistoryWrapColumns);
      }
    }
  }
  const QString text = lines.join(platform::kLineBreak);
  chat::AddSystemMessageLine(text);
  g_afPrizeIncrement.fill(0);
  g_adPrizeShown.fill(0);
  MainForm->LbProp.SetCaption(text);
  MainForm->LbProp.ZOrder(0);
}

}  // namespace

void StartPrizeCountUp() {
  auto& timer = MainForm->TimerProp;
  timer.SetInterval(g_anPrizeCountTiming[0]);
  g_nPrizeStep = 0;
  g_bPrizeCounting = true;
  g_bItemLabelTimed = false;
  // Fewer than one step counts as one: the amounts are divided by the count.
  g_nPrizeSteps = std::max<int16_t>(g_anPrizeCountTiming[1], 1);
  ShowPrizes(-1);
  timer.SetEnabled(true);
}

void ShowPrizes(int16_t step) {
  if (step == -1)
    Prepare();
  else if (step < g_nPrizeSteps)
    ShowStep();
  else
    ShowFinal();
}

void PrizeCountTick() {
  ++g_nPrizeStep;
  // With 10 steps, ticks 1 to 9 show steps and tick 10 ends the count-up with the final amounts.
  if (g_nPrizeStep < g_nPrizeSteps) {
    ShowPrizes(g_nPrizeStep);
    MainForm->TimerProp.SetEnabled(true);
    return;
  }
  g_bPrizeCounting = false;
  g_nPrizeStep = 0;
  ShowPrizes(g_nPrizeSteps);
  if (g_nItemDllState > 0) ShowGif(1, false);
  // The own pick flies alone; otherwise each other seat's pick flies to its seat in turn.
  if (g_anBoxPick[0] != -1) {
    FlyBox(g_anBoxPick[0], false, 0);
  } else {
    // A stop during a flight ends the phase: no further prize shows.
    for (int r = 1; r < 4 && g_bBoxPhaseOn; ++r)
      if (g_anBoxPick[r] != -1) FlyBox(g_anBoxPick[r], false, r);
  }
  if (!g_bBoxPhaseOn) return;  // the plug-in stopped during a flight and handed the frames over
  // The phase and the pending mark are cleared before delivery, so the score-info step does not
  // hand over the same frames a second time.
  g_bBoxPhaseOn = false;
  g_bScoreInfoPending = false;
  DeliverResultFrames();
}

}  // namespace items
