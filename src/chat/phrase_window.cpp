/*
 * Shows the quick-phrase popup and sends its phrases. Huifu() creates the window on first use and
 * runs Form_Load, which lays it out for the display scale and fills both lists from chat.ini.
 * imgword_Click opens, switches or closes the window. A double-click sends the phrase through
 * SendOwnChatLine, the same path a typed line takes, adding the list and the 1-based phrase
 * number. It is private when the chat box holds the armed prefix.
 */
#include "chat/phrase_window.h"

#include <QFileInfo>
#include <QFont>
#include <algorithm>

#include "chat/chat_entry.h"
#include "chat/talk_window.h"
#include "platform/host.h"
#include "shared/table_state.h"
#include "table_window/gif_loader.h"
#include "table_window/ini_file.h"
#include "table_window/main_form.h"

namespace chat {

using namespace shared;

// Set by Huifu() and read by HideHuifu.
HuifuWindow* huifu = nullptr;

namespace {

void StyleList(platform::ListBox& list, double points) {
  list.SetBackColor(0xFFFFC0);  // RGB (192, 255, 255)
  QFont font(QStringLiteral("华文新魏"));
  font.setPointSizeF(points);
  list.setFont(font);
  // The font is set on both the list and its inner widget.
  list.Inner()->setFont(font);
}

// How many phrases a "num" value asks for, within what one byte can number.
int PhraseCount(const table_window::classIniFile& ini, const QString& section) {
  return std::clamp<int32_t>(table_window::GetIniWholeNumber(ini, section, QStringLiteral("num")), 0,
                             kMaxPhrases);
}

}  // namespace

HuifuWindow::HuifuWindow()
    : PopupWindow(QStringLiteral("huifu")),
      Background(this),
      List1(this),
      List2(this),
      Pic1(this),
      Label1(this) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(192, 255, 255));
  setPalette(p);
  // Sizes and places go through PopupWindow in twips.
  Resize(4845, 2595);
  Background.Move(0, 0);
  Background.SetPicture(table_window::DesignPictureObject(QStringLiteral("huifu")));
  Pic1.Move(0, 0, 249, 141);
  Pic1.SetPicture(table_window::DesignPictureObject(QStringLiteral("huifu.Pic1")));
  Pic1.SetVisible(false);
  StyleList(List1, 14.25);
  StyleList(List2, 14.25);
  List2.setToolTip(QStringLiteral("双击后发送你想说的话"));
  List2.SetVisible(false);
  Label1.Move(16, 8, 305, 17);
  Label1.SetBackStyle(0);
  Label1.setCursor(Qt::PointingHandCursor);
  Label1.Click = [this] { Label1_Click(); };
  List1.Click = [this] { List_Click(1); };
  List2.Click = [this] { List_Click(2); };
  List1.DblClick = [this] { List_DblClick(1); };
  List2.DblClick = [this] { List_DblClick(2); };
}

void HuifuWindow::Form_Load() {
  // At a scale below 1, the window shrinks, the lists fit the hidden Pic1 less margins at a
  // 12-point font, and Pic1's picture becomes the background.
  if (g_fScaleX >= 1.0f) {
    List1.Move(20, 20.5, 280, 150);
    List2.Move(20, 20.5, 280, 150);
  } else {
    Resize(3765, 2040);
    for (platform::ListBox* list : {&List1, &List2}) {
      list->Move(14, 18.5, Pic1.Width() - 30, Pic1.Height() - 20);
      StyleList(*list, 12);
    }
    Background.SetPicture(Pic1.PictureObject());
  }
  setWindowOpacity(table_window::kLayeredOpacity);
  const QString path = platform::CurrentHost().ProgramFolder() + QStringLiteral("/chat.ini");
  // Without the file, both lists stay empty.
  if (!QFileInfo::exists(path)) return;
  ReadPhraseList(path, 1, List1);
  ReadPhraseList(path, 2, List2);
}

void ReadPhraseList(const QString& iniPath, int list, platform::ListBox& target) {
  table_window::classIniFile ini;
  ini.INIFileName(iniPath);
  const QString section = QStringLiteral("Phrase%1").arg(list);
  const int count = PhraseCount(ini, section);
  // Key k lands at index k-1, which matches phraseNo = index + 1 on the sending side and
  // List(number - 1) on the receiving side.
  for (int k = 1; k <= count; ++k) target.AddItem(ini.GetIniKey(section, QString::number(k)));
}

void HuifuWindow::List_Click(int list) {
  platform::ListBox& box = ListOf(list);
  // The tooltip carries the whole selected phrase, which may be wider than the list.
  if (box.ListIndex() >= 0) box.setToolTip(box.List(box.ListIndex()));
}

void HuifuWindow::List_DblClick(int list) {
  platform::ListBox& box = ListOf(list);
  const int index = box.ListIndex();
  if (index < 0) return;
  // The largest phrase number is index 254 + 1 = 255, which fits the byte because PhraseCount caps
  // the list at 255.
  const ChatFields numbers{.phraseList = static_cast<uint8_t>(list),
                           .phraseNo = static_cast<uint8_t>(index + 1)};
  // Whatever was typed goes: the phrase takes its place.
  auto& chatBox = table_window::MainForm->Chat;
  // No rate limit applies here, unlike Enter in the chat box.
  const bool toTarget = AddressesChatTarget(chatBox.Text());
  chatBox.SetText(QString());
  SendOwnChatLine(box.List(index), toTarget, numbers);
  Hide();
}

HuifuWindow& Huifu() {
  if (!huifu) {
    huifu = new HuifuWindow;
    huifu->Form_Load();
  }
  return *huifu;
}

void HideHuifu() {
  if (huifu) huifu->Hide();
}

// The chat history is hidden first. If the window shows the same list, it closes. If it shows the
// other list, it switches in place. If it is hidden, it opens at the popup place.
void imgword_Click(int list) {
  HideTalk();
  HuifuWindow& w = Huifu();
  platform::ListBox& mine = w.ListOf(list);
  platform::ListBox& other = w.ListOf(list == 1 ? 2 : 1);
  if (w.Visible() && mine.Visible()) {
    w.Hide();
    return;
  }
  mine.SetVisible(true);
  other.SetVisible(false);
  // A shown window switches its list where it stands.
  if (!w.Visible()) ShowAtPhrasePopupPlace(w);
}

}  // namespace chat
