/*
 * Builds and runs the settings window. The constructor makes the first OK/Cancel picture
 * (Command1) and the first row picture (Command2), and Form_Load adds the rest. A click on a row
 * applies its change at once and flips that row's flag in m_abRowChanged. Cancel replays the
 * toggle for rows 1 to 3 whose flag is set, then OK and Cancel both clear the flags. Settings()
 * creates and loads the one window on first use. The dialect row places the dialect list and marks
 * the current dialect from the dialect ini file.
 */
#include "settings/settings_dialog.h"

#include <QFileInfo>
#include <algorithm>

#include "items/abi/item_calls.h"
#include "settings/dialect_list.h"
#include "settings/table_colour.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/gif_loader.h"
#include "table_window/ini_file.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/sound_playback.h"

namespace settings {

using namespace shared;
using table_window::kTwipsPerPixel;
using table_window::MainForm;

// Only Settings() sets this; HideVosSet checks it for null and so never creates the window.
SettingsWindow* VosSet = nullptr;

namespace {

// Row buttons in Command2, indices 0 to 4.
constexpr int kRows = 5;
// A gif resource number loaded directly, not looked up through g_asDialogButtonGif as the other
// rows are.
constexpr int kDialectRowGif = 877;
// The kind passed to the plug-in's rec_state for the system sound switch.
constexpr int kSystemSoundKind = 1;

// Entry positions in g_asDialogButtonGif, passed to Load.
enum DialogGif { kOk = 0, kCancel = 2, kSwitchOff = 4, kSwitchOn = 5, kBlueLabel = 6, kGreenLabel = 7 };

// Turns a g_asDialogButtonGif entry into its gif number and loads that picture into target.
void Load(platform::Image& target, int entry) {
  table_window::LoadGifResourceInto(table_window::GifNumberAt(g_asDialogButtonGif, entry),
                                    QStringLiteral("GIF"), target);
}

// The plug-in hears about the switch only when g_nItemDllState is at least 1.
void TellPlugIn() {
  if (g_nItemDllState >= 1) items::rec_state(kSystemSoundKind, g_bSystemSoundOn);
}

}  // namespace

SettingsWindow::SettingsWindow() : PopupWindow(QStringLiteral("音效设置")), Background(this) {
  Resize(3105, 4710);
  Background.Move(0, 0);
  Background.SetPicture(table_window::DesignPictureObject(QStringLiteral("VosSet")));
  // Only element 0 of each array exists after construction, so Form_Load must run before any
  // higher index is used.
  Command1.Adopt(new platform::Image(this));
  Command2.Adopt(new platform::Image(this));
  for (auto* a : {&Command1, &Command2}) {
    (*a)[0].SetStretch(true);
    (*a)[0].setCursor(Qt::PointingHandCursor);
  }
  Command1.Click = [this](int i) { Command1_Click(i); };
  Command2.Click = [this](int i) { Command2_Click(i); };
}

void SettingsWindow::Form_Load() {
  setWindowOpacity(table_window::kLayeredOpacity);
  platform::Image& ok = Command1[0];
  ok.Move(34, 280, 65, 30);
  Load(ok, kOk);
  // If Cancel already exists it is reused rather than loaded a second time.
  platform::Image& cancel = Command1.Exists(1) ? Command1[1] : Command1.Load(1);
  // Cancel sits 1.4 OK-widths to the right of OK: 34 + 1.4 × 65 = 125.
  cancel.Move(ok.Left() + 1.4 * ok.Width(), ok.Top(), 65, 30);
  Load(cancel, kCancel);
  cancel.SetVisible(true);
  for (int row = 0; row < kRows; ++row) {
    platform::Image& button = row == 0 ? Command2[0] : Command2.Load(row);
    button.SetVisible(true);
    // Row 0 sits at y 56 and the later rows 3 higher than the 48-step spacing gives: row 1 at 101,
    // row 4 at 245.
    button.Move(136, 56 + 48 * row - (row > 0 ? 3 : 0), 65, 30);
  }
  // A fresh load forgets any pending Cancel undo.
  m_abRowChanged = {};
  table_window::LoadGifResourceInto(kDialectRowGif, QStringLiteral("GIF"), Command2[0]);
  Load(Command2[1], kSwitchOff);
  Load(Command2[2], kSwitchOff);
  Load(Command2[3], g_bBlueTable ? kGreenLabel : kBlueLabel);
  // Command2_Click has no case for row 4, so this picture only shows g_bVideoOn.
  Load(Command2[4], g_bVideoOn ? kSwitchOff : kSwitchOn);
}

// SetMusic and SetSystemSound load kSwitchOff when the setting is turned on and kSwitchOn when it
// is turned off.
void SettingsWindow::SetMusic(bool on) {
  g_bMusicOn = on;
  if (on) {
    table_window::PlaySoundFile(g_asMusicFiles[1], true, 0);
    table_window::SetSoundVolume(table_window::kFullVolume);
    Load(Command2[1], kSwitchOff);
  } else {
    table_window::StopSound();
    Load(Command2[1], kSwitchOn);
  }
}

void SettingsWindow::SetSystemSound(bool on) {
  g_bSystemSoundOn = on;
  Load(Command2[2], on ? kSwitchOff : kSwitchOn);
}

// A second click on the row hides the list and its tip instead of reopening the list.
void SettingsWindow::DialectRow() {
  DialectListWindow& list = DialectList();
  if (list.Visible()) {
    HideDialectList();
    return;
  }
  list.SetTopMost(true);
  const auto& f = *MainForm;
  const double sx = g_fScaleX;
  const bool full = sx == 1.0f;
  // Counted from the top of the screen, not of the table window.
  const double top = (full ? 0.298 : 0.14) * f.Height();
  // Example at full scale with a table 9000 wide: two thirds rounds to 6000, and 1750 is added.
  const double left = f.Left() + f.Pic1.Left() * kTwipsPerPixel +
                      static_cast<long long>(RoundHalfEven(2 * f.Width())) / 3 + (full ? 1750 : 780) * sx;
  list.Move(left, top);
  // Without a dialect file the list opens with no label marked and its page left as it was.
  if (g_sDialectIni.isEmpty() || !QFileInfo::exists(g_sDialectIni)) {
    list.Show();
    return;
  }
  table_window::classIniFile ini;
  ini.INIFileName(g_sDialectIni);
  const int32_t count =
      table_window::GetIniWholeNumber(ini, QStringLiteral("dialect1"), QStringLiteral("num"));
  const int32_t current =
      table_window::GetIniWholeNumber(ini, QStringLiteral("default"), QStringLiteral("num"));
  // The stored count is clamped to 0..18, but the test below uses the raw count. A count of 25
  // stores 18, and -3 stores 0 and takes the else branch.
  g_nDialectCount = static_cast<int16_t>(std::clamp(count, 0, kMaxDialects));
  if (count > 0) {
    list.MarkRed(std::max(current, 0) - 1);  // none red for a number below 1
    list.ShowPageOf(current, g_nDialectCount);
  } else {
    // First above last leaves an empty range.
    g_nDialectFirst = 0;
    g_nDialectLast = -1;
  }
  list.Show();
}

void SettingsWindow::Command2_Click(int index) {
  // At 16-bit colour depth the table colour row neither flips its flag nor changes anything.
  const bool blocked = index == 3 && g_nColorDepth == 16;
  // Row 0's flag also flips, but Command1_Click never reads it.
  if (index >= 0 && index <= 3 && !blocked) m_abRowChanged[index] = !m_abRowChanged[index];
  switch (index) {
    case 0:
      // Each step runs under SkipOnError by itself.
      SkipOnError([this] { DialectRow(); });
      break;
    case 1:
      // Every row except the dialect row closes the dialect list first.
      SkipOnError([] { HideDialectList(); });
      SkipOnError([this] { SetMusic(!g_bMusicOn); });
      break;
    case 2:
      SkipOnError([] { HideDialectList(); });
      SkipOnError([this] { SetSystemSound(!g_bSystemSoundOn); });
      SkipOnError(TellPlugIn);
      break;
    case 3:
      if (blocked) break;
      SkipOnError([] { HideDialectList(); });
      SkipOnError([] { ApplyTableColour(!g_bBlueTable, true); });
      break;
    default:
      break;
  }
}

// Cancel calls each setter with the negation of the current value, which undoes a row clicked an
// odd number of times. Here ApplyTableColour runs with fromRow false, so its steps are not
// guarded.
void SettingsWindow::Command1_Click(int index) {
  Hide();
  HideDialectList();
  if (index == 1) {
    if (m_abRowChanged[1]) SetMusic(!g_bMusicOn);
    if (m_abRowChanged[2]) {
      SetSystemSound(!g_bSystemSoundOn);
      TellPlugIn();
    }
    if (m_abRowChanged[3]) ApplyTableColour(!g_bBlueTable, false);
  }
  m_abRowChanged = {};
}

SettingsWindow& Settings() {
  if (!VosSet) {
    VosSet = new SettingsWindow;
    VosSet->Form_Load();
  }
  return *VosSet;
}

void ShowVosSet() {
  SettingsWindow& w = Settings();
  const auto& f = *MainForm;
  const double picRight = (f.Pic1.Left() + f.Pic1.Width()) * kTwipsPerPixel;
  const double picBottom = (f.Pic1.Top() + f.Pic1.Height()) * kTwipsPerPixel;
  // The window's right edge meets Pic1's right edge, and its bottom sits 1700 × g_fScaleX above
  // Pic1's bottom. Pic1's pixel coordinates are converted to twips.
  w.Move(f.Left() + picRight - w.Width(), f.Top() + picBottom - w.Height() - 1700 * g_fScaleX);
  w.Show();
}

void HideVosSet() {
  if (VosSet) VosSet->Hide();
}

// Settings() creates the window on the first call, so the first toggle always shows it.
void ToggleVosSet() {
  if (Settings().Visible())
    HideVosSet();
  else
    ShowVosSet();
}

}  // namespace settings
