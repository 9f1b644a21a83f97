#include "chat/chat_entry.h"

#include "services/net_rings.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"

namespace chat {

using namespace shared;
using table_window::MainForm;

namespace {

// Spaces at both ends removed, as the chat box's check counts them.
QString TrimSpaces(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == QLatin1Char(' ')) ++b;
  while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

}  // namespace

bool SendChatEntry() {
  MessageFrame frame = MessageFrame::WithMsgNo(MsgChat);
  frame[kSeatBitOffset] = g_atSeatHand[0].seatBit;
  QString text = MainForm->Chat.Text();
  MainForm->Chat.SetText(QString());
  if (text.isEmpty() || TrimSpaces(text) == g_sChatPrefix) return false;
  const qsizetype at = g_sChatPrefix.isEmpty() ? -1 : text.indexOf(g_sChatPrefix);
  if (at >= 0) {
    // Removed where it stands: the player may have typed before it.
    text.remove(at, g_sChatPrefix.size());
    frame[wire::chat::kTarget] = static_cast<uint8_t>(g_nChatTarget);
    if (g_nChatTarget == 0) text = g_atUserInfo[0].nickname + g_sChatPrefix.mid(1) + text;
  } else {
    text = g_atUserInfo[0].nickname + QStringLiteral("说道： ") + text;
  }
  g_sChatPrefix.clear();
  g_sChatText = text;
  return services::QueueMessage(frame);
}

}  // namespace chat
