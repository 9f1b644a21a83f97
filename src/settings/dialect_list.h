#pragma once
// The dialect list FrmDialect: the dialects of "dialect.ini" in pages of
// nine, a tip window frmTiShi beside the name under the pointer, and a
// double-click that sends the choice to the server and keeps it in the
// player's own dialect file.
#include <cstdint>
#include <optional>

#include "chat/popup_window.h"
#include "platform/control_array.h"
#include "platform/controls.h"

namespace settings {

// Two pages of nine: the list never makes more labels.
constexpr int kMaxDialects = 18;
constexpr int kDialectsPerPage = 9;

class DialectTipWindow : public chat::PopupWindow {
  Q_OBJECT

 public:
  DialectTipWindow();
  platform::Image Background;  // 双击选择方言
};

class DialectListWindow : public chat::PopupWindow {
  Q_OBJECT

 public:
  DialectListWindow();

  // Reads the labels and codes from "dialect.ini" in the program folder; runs once.
  void Form_Load();
  void Img_scr_Click(int index);  // 0 page up, 1 page down
  void Lbl_dialect_Click(int index);
  void Lbl_dialect_DblClick(int index);
  void Lbl_dialect_MouseMove(int index);
  void Form_MouseMove();

  // Marks dialect index [0-based] red and every other label yellow.
  void MarkRed(int index);
  // Shows the page that holds dialect chosen [1-based] of count dialects.
  void ShowPageOf(int chosen, int count);

  platform::Image Background;
  platform::ControlArray<platform::Label> Lbl_dialect;
  platform::ControlArray<platform::Image> Img_scr;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

// The windows of this run; null until first touched.
extern DialectListWindow* FrmDialect;
extern DialectTipWindow* frmTiShi;
// FrmDialect, created and loaded on first touch.
DialectListWindow& DialectList();
DialectTipWindow& DialectTip();

// Entry points of the settings row, the boss key and the table click.
void ShowDialectList();
void HideDialectList();  // hides the list and its tip

// Colours the label of the chosen dialect [0-based] red in the dialect list.
void MarkChosenDialect(int index);

// The code that a code text of a dialect file names, read as a whole number
// as the file's other numbers are; nullopt when it names none (no number, or
// one outside 0..kMaxDialectCode).
std::optional<uint32_t> DialectCodeOf(const QString& text);

}  // namespace settings
