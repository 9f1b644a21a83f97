#pragma once
// The settings window VosSet (caption "音效设置"): five rows (dialect, music,
// system sound, table colour, video), each a picture button that takes
// effect at once, and OK and Cancel; Cancel undoes every row clicked an odd
// number of times since the last OK or Cancel.
#include <array>

#include "chat/popup_window.h"
#include "platform/control_array.h"
#include "platform/controls.h"

namespace settings {

class SettingsWindow : public chat::PopupWindow {
  Q_OBJECT

 public:
  SettingsWindow();

  void Form_Load();
  void Command2_Click(int index);  // rows 0..4
  void Command1_Click(int index);  // 0 OK, 1 Cancel

  platform::Image Background;
  platform::ControlArray<platform::Image> Command1;
  platform::ControlArray<platform::Image> Command2;
  std::array<bool, 4> m_abRowChanged{};

 private:
  void DialectRow();
  void SetMusic(bool on);
  void SetSystemSound(bool on);
};

// The window of this run; null until first used.
extern SettingsWindow* VosSet;
// VosSet, created and loaded on first use.
SettingsWindow& Settings();

// Entry points of the action bar's settings button, the boss key and the
// minimise button. Toggle hides a shown window, or places a hidden one at the
// lower right of the table surface and shows it.
void ToggleVosSet();
void ShowVosSet();
void HideVosSet();

}  // namespace settings
