/*
 * Turns the chat box's text into queued chat frames and arms private lines from head clicks. Enter
 * is rate-limited through g_bChatAllowed, which Chat_KeyPress clears and starts TimerChat for and
 * TimerChat_Timer sets again. A head click stores the seat bit in g_nChatTarget and puts the
 * prefix g_sChatPrefix in front of the box text. When the line is sent, the prefix is cut out and
 * the line is composed, and SendOwnChatLine then clears the prefix while the target stays set.
 */
#include "chat/chat_entry.h"

#include "chat/talk_window.h"
#include "services/net_rings.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace chat {

using namespace shared;
using table_window::MainForm;

namespace {
constexpr int kEnter = 13;
constexpr int kMaxHistoryLines = 100;
}  // namespace

// Removes the first occurrence wherever it stands, not only at the start: "ab" + prefix + "hi"
// gives "abhi".
QString WithoutPrefix(const QString& text, const QString& prefix) {
  if (prefix.isEmpty()) return text;
  const qsizetype at = text.indexOf(prefix);
  if (at < 0) return text;
  return text.left(at) + text.mid(at + prefix.size());
}

// With no prefix armed, no line can be private, so every line is public until a head is clicked.
bool AddressesChatTarget(const QString& boxText) {
  return !g_sChatPrefix.isEmpty() && boxText.contains(g_sChatPrefix);
}

bool SendOwnChatLine(const QString& words, bool toTarget, ChatFields phrase) {
  phrase.seatBit = g_atSeatHand[0].seatBit;
  // A public line carries target byte 0, which receivers read as public.
  phrase.target = toTarget ? static_cast<uint8_t>(g_nChatTarget) : 0;
  const QString own = g_atUserInfo[0].nickname;
  if (!toTarget)
    g_sChatText = own + QStringLiteral("说道： ") + words;
  else if (g_nChatTarget == 0)
    g_sChatText = own + g_sChatPrefix.mid(1) + words;
  else
    g_sChatText = words;
  // Only the prefix is dropped, so the next line is public unless a head is clicked again.
  g_sChatPrefix.clear();
  MessageFrame frame = BuildChat(phrase);
  return services::QueueMessage(frame);
}

bool SendChatEntry() {
  auto& box = MainForm->Chat;
  QString text = box.Text();
  // The box is emptied before the check, so an empty or prefix-only line is discarded as well.
  box.SetText(QString());
  if (text.isEmpty() || table_window::TrimSpaces(text) == g_sChatPrefix)
    return false;  // the turn is used, nothing leaves
  const bool toTarget = AddressesChatTarget(text);
  // The prefix is removed where it stands: the player may have typed before it.
  if (toTarget) text = WithoutPrefix(text, g_sChatPrefix);
  return SendOwnChatLine(text, toTarget);
}

void Chat_KeyPress(int keyAscii) {
  // Runs on every key, not only Enter: once the history holds more than 100 lines, it is wiped
  // whole.
  if (Talk && Talk->Text1.ListCount() > kMaxHistoryLines) Talk->Text1.Clear();
  if (keyAscii != kEnter || g_bSpectator) return;
  auto& box = MainForm->Chat;
  // While rate-limited, a non-empty line is thrown away with a note in the history, and an empty
  // box stays silent.
  if (!g_bChatAllowed) {
    if (box.Text().isEmpty()) return;
    AddChatHistoryItem(QStringLiteral("（发送消息太快！）"));
    box.SetText(QString());
    return;
  }
  // The slot is taken before sending, so even a line that sends nothing waits out the timer.
  g_bChatAllowed = false;
  MainForm->TimerChat.SetEnabled(true);
  SendChatEntry();
}

void TimerChat_Timer() {
  // One-shot: the timer turns itself off on its first tick.
  MainForm->TimerChat.SetEnabled(false);
  g_bChatAllowed = true;
}

void Tou_Click(int seat) {
  // Seat 0 is the player's own seat, so only seats 1 to kSeatCount-1 can be addressed.
  if (!g_bLoggedIn || seat < 1 || seat >= kSeatCount) return;
  const QString name = g_atUserInfo[seat].nickname;
  if (name.isEmpty()) return;
  const QString prefix = QStringLiteral("你对") + name + QStringLiteral("说 ：");
  g_nChatTarget = g_atSeatHand[seat].seatBit;
  auto& box = MainForm->Chat;
  // The old prefix is taken out first, so switching targets replaces it instead of stacking, and
  // the typed words follow the new prefix.
  const QString typed = WithoutPrefix(box.Text(), g_sChatPrefix);
  g_sChatPrefix = prefix;
  box.SetText(prefix + typed);
  box.SetSelStart(static_cast<int>(box.Text().size()));
  box.SetFocus();
}

void Chat_GotFocus() { g_bChatHasFocus = true; }
void Chat_LostFocus() { g_bChatHasFocus = false; }

}  // namespace chat
