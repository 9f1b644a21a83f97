/*
 * Drains the plug-in's outbox. OutboxStep asks CheckSendBuff how many items wait, and for each one
 * GetSendBuff fills the shared outbox variables: kind, text, layout, style and frame.
 * ActOnOutboxItem then acts according to the kind. The kind is set to -1 before each fetch, so an
 * item whose kind the plug-in leaves unset falls to the default case and does nothing.
 */
#include "items/outbox.h"

#include "chat/chat_entry.h"
#include "chat/player_card.h"
#include "items/abi/item_calls.h"
#include "items/abi/plugin_failure.h"
#include "items/abi/plugin_ranges.h"
#include "items/item_label.h"
#include "services/net_rings.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "turn/keyboard.h"

namespace items {

using namespace shared;

namespace {

enum OutboxKind : int16_t { kMessage = 0, kLabel = 1, kFrame = 2, kPrivateChat = 3, kKey = 4, kCard = 5 };
constexpr size_t kLabelLayoutValues = 4;
// The text's leading number, rounded halves to even; 0 when there is none.
int32_t TextNumber() { return LeadingWholeNumber(g_sItemOutText.toStdString()).value_or(0); }

}  // namespace

void ActOnOutboxItem() {
  switch (g_nItemOutKind) {
    case kMessage:
      if (g_sItemOutText.isEmpty()) return;
      ShowPropMessage(g_sItemOutText);
      g_sItemOutText.clear();
      return;
    case kLabel:
      // A label command needs exactly four layout values; otherwise it is ignored and the text,
      // layout and style stay as they are.
      if (g_sItemOutText.isEmpty() || g_anItemOutLayout.size() != kLabelLayoutValues) return;
      ShowPropLabel(g_sItemOutText, g_anItemOutLayout, g_anItemOutStyle);
      g_sItemOutText.clear();
      g_anItemOutLayout.clear();
      g_anItemOutStyle.fill(0);
      return;
    case kFrame:
      services::QueueMessage(g_abyItemOutFrame);
      return;
    case kPrivateChat: {
      const int32_t v = TextNumber();
      // A value outside 1 to 3, including a text with no leading number, is ignored without a
      // failure.
      if (InRange(v, 1, 3)) chat::Tou_Click(v);
      return;
    }
    case kKey: {
      const int32_t v = TextNumber();
      // A key code is a virtual-key code; anything else is the plug-in's fault.
      if (!InRange(v, 0, ITEMCLIENT_MAX_KEY_CODE))
        return FailPlugin("GetSendBuff", PluginFailure::OutOfRange, v);
      int16_t key = static_cast<int16_t>(v);
      turn::Pic1_KeyDown(key, 0);
      return;
    }
    case kCard: {
      const int32_t v = TextNumber();
      // Values outside 0 to 3 are ignored without a failure.
      if (InRange(v, 0, 3)) chat::Tou_MouseMove(v);
      return;
    }
    default:
      return;
  }
}

bool OutboxStep() {
  // A plug-in that is not up has nothing to drain, and true lets the later steps run.
  if (g_nItemDllState <= 0) return true;
  const int16_t n = CheckSendBuff();
  for (int k = 0; k < n; ++k) {
    g_nItemOutKind = -1;
    // Checked before every fetch because acting on the previous item can stop the plug-in, for
    // example through FailPlugin.
    if (g_nItemDllState <= 0) return false;
    GetSendBuff();
    ActOnOutboxItem();
  }
  return true;
}

}  // namespace items
