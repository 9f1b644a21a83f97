/*
 * Sends the plug-in's notices to the chat history and the system message area, and drives the item
 * label LbProp. A label command places, styles and shows the label. TimerProp then hides it after
 * a tick count, unless a prize count-up runs, in which case every tick goes to the count-up
 * instead.
 */
#include "items/item_label.h"

#include <algorithm>

#include "chat/system_message.h"
#include "chat/talk_window.h"
#include "items/prize_countup.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace items {

using namespace shared;
using table_window::MainForm;

namespace {

constexpr int kSystemLineChars = 45;

}  // namespace

int16_t MeasureTextWidth(const QString& text) {
  int width = 0;
  // Each code point is measured on its own, so a character outside the BMP counts once and not as
  // two UTF-16 halves.
  for (const uint cp : text.toUcs4()) {
    const QString c = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
    width += table_window::IsSingleByteChar(c) ? 1 : 2;
  }
  // Clamped to the int16_t range: a text of 40000 one-column characters gives 32767.
  return static_cast<int16_t>(std::min(width, 32767));
}

void ShowPropMessage(const QString& text) {
  chat::AddChatHistoryText(text, chat::kHistoryWrapColumns);
  chat::AddSystemMessageLine(text.left(kSystemLineChars));
}

void ShowPropLabel(const QString& text, const std::vector<int32_t>& layout,
                   const std::array<int32_t, 5>& style) {
  auto& label = MainForm->LbProp;
  label.SetVisible(false);
  label.Move(layout[2], layout[3], layout[0], layout[1]);
  label.SetFontSize(style[2]);
  label.SetForeColor(static_cast<uint32_t>(style[3]));
  label.SetAlignment(style[4]);
  label.SetCaption(text);
  label.SetVisible(true);
  label.ZOrder(0);
  // Only a positive interval together with a positive tick count arms the auto-hide; if either is
  // 0, the label stays up until something clears it.
  if (style[0] > 0 && style[1] > 0) {
    MainForm->TimerProp.SetInterval(style[0]);
    g_nItemLabelTicksMax = static_cast<int16_t>(std::min(style[1], 32767));
    g_nItemLabelTicks = 0;
    g_bItemLabelTimed = true;
    MainForm->TimerProp.SetEnabled(true);
  }
}

void ClearPropLabel() {
  auto& label = MainForm->LbProp;
  label.SetCaption(QString());
  label.SetVisible(false);
}

void TimerProp_Timer() {
  auto& timer = MainForm->TimerProp;
  timer.SetEnabled(false);
  if (g_bPrizeCounting) return PrizeCountTick();
  // With style {500, 4, ...} the label clears on the fourth tick, about 2 s after it was shown;
  // before that the timer is switched back on each tick.
  if (g_bItemLabelTimed && ++g_nItemLabelTicks == g_nItemLabelTicksMax) {
    ClearPropLabel();
    g_nItemLabelTicks = 0;
    g_bItemLabelTimed = false;
    return;
  }
  timer.SetEnabled(true);
}

}  // namespace items
