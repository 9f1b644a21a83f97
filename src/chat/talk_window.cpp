/*
 * Builds the chat history window on first need and feeds lines into its list. Every entry point
 * calls CreateTalkWindow and then EnsureLoaded before it touches the window, so the
 * scale-dependent layout in Form_Load runs once, before the first line is added or the window is
 * shown. Lines are added to Text1 whether the window is visible or not, and each add scrolls to
 * the last row. Alt-C tracking keeps its flags in the shared g_anAltCKeys.
 */
#include "chat/talk_window.h"

#include "chat/phrase_window.h"
#include "shared/table_state.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace chat {

using namespace shared;

TalkWindow* Talk = nullptr;

namespace {
// Wrap width at the reduced scale, where Form_Load shrinks Text1 to Pic1's size less its margins.
constexpr int16_t kWrapReduced = 31;

// The history list, its window created and laid out first.
platform::ListBox& History() {
  // Creating and loading the window here lets lines be logged before the window has ever been
  // shown.
  CreateTalkWindow();
  Talk->EnsureLoaded();
  return Talk->Text1;
}

void ScrollToEnd(platform::ListBox& list) {
  // An empty list has no last row to scroll to.
  if (list.ListCount() > 0) list.SetTopIndex(list.ListCount() - 1);
}
}  // namespace

TalkWindow::TalkWindow()
    : PopupWindow(QStringLiteral("聊天")), Background(this), Text1(this), Pic1(this), Label1(this) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(p);
  Resize(4845, 2580);
  Background.Move(0, 0);
  Background.SetPicture(table_window::DesignPictureObject(QStringLiteral("Talk")));
  Pic1.Move(0, 0, 249, 141);
  Pic1.SetPicture(table_window::DesignPictureObject(QStringLiteral("Talk.Pic1")));
  Pic1.SetVisible(false);
  Text1.Move(20, 20.5, 280, 132);
  Label1.Move(8, 0, 305, 17);
  Label1.SetBackStyle(0);
  Label1.setCursor(Qt::PointingHandCursor);
  Label1.Click = [this] { Label1_Click(); };
  Text1.KeyDown = [this](int& keyCode, int) { Text1_KeyDown(keyCode); };
}

void TalkWindow::Form_Load() {
  m_loaded = true;
  // Full scale keeps the constructor's layout. The reduced scale shrinks the window and sizes
  // Text1 from Pic1, so 249 by 141 gives 219 by 106.
  if (g_fScaleX >= 1.0f) {
    Text1.Move(20, 20.5, 280, 132);
  } else {
    Resize(3765, 2040);
    Text1.Move(14, 18.5, Pic1.Width() - 30, Pic1.Height() - 35);
    Background.SetPicture(Pic1.PictureObject());
  }
  setWindowOpacity(table_window::kLayeredOpacity);
  const QPointF at = PhrasePopupPlace();
  Move(at.x(), at.y());
}

void TalkWindow::Text1_KeyDown(int keyCode) {
  if (AltCPairComplete(keyCode)) Hide();
}

bool AltCPairComplete(int keyCode) {
  if (keyCode == kKeyAlt)
    g_anAltCKeys[0] = 1;
  else if (keyCode == kKeyC)
    g_anAltCKeys[1] = 1;
  else
    g_anAltCKeys = {0, 0};
  // For example, Alt then C returns true, but Alt, Shift, C returns false because Shift clears the
  // Alt flag.
  if (g_anAltCKeys[0] != 1 || g_anAltCKeys[1] != 1) return false;
  g_anAltCKeys = {0, 0};
  return true;
}

void CreateTalkWindow() {
  // There is one window per run; later calls keep the existing one.
  if (!Talk) Talk = new TalkWindow;
}

void ShowTalk() {
  CreateTalkWindow();
  Talk->EnsureLoaded();
  ShowAtPhrasePopupPlace(*Talk);
}

void HideTalk() {
  if (Talk) Talk->Hide();
}

void ToggleTalk() {
  if (huifu && huifu->Visible()) huifu->Hide();
  CreateTalkWindow();
  Talk->EnsureLoaded();
  if (Talk->Visible()) {
    Talk->Hide();
    return;
  }
  ShowTalk();
}

void AddChatHistoryText(const QString& text, int16_t columns) {
  platform::ListBox& list = History();
  table_window::AddWrappedTextToList(list, text, columns);
  ScrollToEnd(list);
}

void AddChatHistoryLine(const QString& line) {
  AddChatHistoryText(line, g_fScaleX >= 1.0f ? kHistoryWrapColumns : kWrapReduced);
}

void AddChatHistoryItem(const QString& line) {
  platform::ListBox& list = History();
  list.AddItem(line);
  ScrollToEnd(list);
}

}  // namespace chat
