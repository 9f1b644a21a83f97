/*
 * Runs the dialect picker popup and its hover tip. DialectList creates the list window on first
 * use and loads names and codes from dialect.ini in the program folder. Labels are shown in pages
 * of kDialectsPerPage; ShowPageOf and the two Img_scr arrows move between pages, and
 * g_nDialectFirst and g_nDialectLast track which labels are visible. Hovering a label shows the
 * tip beside its row. A double click sends the chosen code as a raw chat frame and saves the
 * choice.
 */
#include "settings/dialect_list.h"

#include <QFileInfo>
#include <QFont>
#include <QMouseEvent>
#include <algorithm>

#include "platform/host.h"
#include "services/net_rings.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/gif_loader.h"
#include "table_window/ini_file.h"

namespace settings {

using namespace shared;

DialectListWindow* FrmDialect = nullptr;
DialectTipWindow* frmTiShi = nullptr;

namespace {

using platform::kRed;
using platform::kYellow;

// Gives the number of labels loaded so far, 0 before the list window exists; the loops over labels
// are bounded by it.
int LabelCount() { return FrmDialect ? FrmDialect->Lbl_dialect.UBound() + 1 : 0; }

}  // namespace

DialectTipWindow::DialectTipWindow() : PopupWindow(QStringLiteral("frmTiShi")), Background(this) {
  Resize(1725, 390);
  Background.Move(0, 0);
  Background.SetPicture(table_window::DesignPictureObject(QStringLiteral("frmTiShi")));
  // The tip hides as soon as the pointer moves over it and clears the hover index, so the next
  // label hover shows it again.
  Background.MouseMove = [](int, int, double, double) {
    frmTiShi->Hide();
    g_nDialectHover = -1;
  };
}

DialectListWindow::DialectListWindow() : PopupWindow(QStringLiteral("FrmDialect")), Background(this) {
  Resize(156 * 15, 332 * 15);
  setMouseTracking(true);
  Background.Move(0, 0);
  Background.SetPicture(table_window::DesignPictureObject(QStringLiteral("FrmDialect")));
  Background.MouseMove = [this](int, int, double, double) { Form_MouseMove(); };
  // Label 0 is the template: it starts hidden, and Form_Load copies its left edge and height into
  // each label it loads.
  auto* label = new platform::Label(this);
  label->Move(16, 32, 97, 25);
  label->SetBackStyle(0);
  label->SetFontName(QStringLiteral("华文新魏"));
  label->SetFontSize(14.25);
  label->SetCaption(QStringLiteral("鹤汀话"));
  label->SetVisible(false);
  label->setCursor(Qt::PointingHandCursor);
  Lbl_dialect.Adopt(label);
  Lbl_dialect.Click = [this](int i) { Lbl_dialect_Click(i); };
  Lbl_dialect.DblClick = [this](int i) { Lbl_dialect_DblClick(i); };
  Lbl_dialect.MouseMove = [this](int i, int, int, double, double) { Lbl_dialect_MouseMove(i); };
  Img_scr.Adopt(new platform::Image(this));
  Img_scr[0].Move(128, 16, 17, 17);
  Img_scr[0].SetStretch(true);
  // Index 1 is the lower arrow; Img_scr_Click treats index 1 as the next page and any other index
  // as the previous page.
  Img_scr.Load(1).Move(128, 304, 17, 17);
  Img_scr[1].SetVisible(true);
  Img_scr.Click = [this](int i) { Img_scr_Click(i); };
}

void DialectListWindow::Form_Load() {
  const QString path = platform::CurrentHost().ProgramFolder() + QStringLiteral("/dialect.ini");
  if (!QFileInfo::exists(path)) return;
  table_window::classIniFile ini;
  ini.INIFileName(path);
  // Clamped to 0..kMaxDialects, so no more labels load than the code table has slots for.
  const int n = std::clamp<int32_t>(
      table_window::GetIniWholeNumber(ini, QStringLiteral("dialect1"), QStringLiteral("num")), 0,
      kMaxDialects);
  const int32_t chosen =
      table_window::GetIniWholeNumber(ini, QStringLiteral("default"), QStringLiteral("num"));
  g_nDialectCount = static_cast<int16_t>(n);
  const platform::Label& first = Lbl_dialect[0];
  // On the first page each label sits under the one before it; a later label takes the top of
  // label k % kDialectsPerPage, so every page lines up with the first.
  for (int k = 1; k < n; ++k) {
    platform::Label& label = Lbl_dialect.Load(k);
    label.SetLeft(first.Left());
    if (k < kDialectsPerPage)
      label.SetTop(Lbl_dialect[k - 1].Top() + first.Height() + 5.5 * g_fScaleY);
    else
      label.SetTop(Lbl_dialect[k % kDialectsPerPage].Top());
  }
  for (int k = 1; k <= n; ++k) {
    Lbl_dialect[k - 1].SetCaption(ini.GetIniKey(QStringLiteral("dialect1"), QString::number(k)));
    Lbl_dialect[k - 1].SetForeColor(kYellow);
  }
  // The default is 1-based; a default out of range marks no label red, but it is still passed to
  // ShowPageOf.
  if (chosen >= 1 && chosen <= n) Lbl_dialect[chosen - 1].SetForeColor(kRed);
  ShowPageOf(chosen, n);
  const int codes = std::min<int32_t>(
      table_window::GetIniWholeNumber(ini, QStringLiteral("dialect2"), QStringLiteral("num")), n);
  for (int k = 1; k <= codes; ++k)
    g_asDialectCode[k - 1] = ini.GetIniKey(QStringLiteral("dialect2"), QString::number(k));
}

void DialectListWindow::ShowPageOf(int chosen, int count) {
  count = std::clamp(count, 0, LabelCount() < 1 ? 0 : std::min(LabelCount(), kMaxDialects));
  for (int k = 0; k < LabelCount(); ++k) Lbl_dialect[k].SetVisible(false);
  int first = 0;
  int last = std::min(count, kDialectsPerPage) - 1;
  // Example: with 5 per page, count 12 and chosen 7, first becomes 5 and last becomes 11, so
  // labels 5..11 are shown.
  if (chosen > kDialectsPerPage && chosen <= count) {
    first = kDialectsPerPage;
    last = count - 1;
  }
  for (int k = first; k <= last; ++k) Lbl_dialect[k].SetVisible(true);
  g_nDialectFirst = static_cast<int16_t>(first);
  g_nDialectLast = static_cast<int16_t>(last);
}

void DialectListWindow::Img_scr_Click(int index) {
  const int n = std::min<int>(g_nDialectCount, LabelCount());
  if (n <= kDialectsPerPage) return;
  if (index == 1) {
    // Example: with n 12 and 5 per page, showing 0..4 steps to 5..9, then to 10..11, and then
    // stops.
    if (g_nDialectLast >= n - 1) return;
    for (int k = g_nDialectFirst; k <= g_nDialectLast; ++k) Lbl_dialect[k].SetVisible(false);
    g_nDialectFirst = static_cast<int16_t>(g_nDialectLast + 1);
    g_nDialectLast = static_cast<int16_t>(std::min(g_nDialectLast + kDialectsPerPage, n - 1));
    for (int k = g_nDialectFirst; k <= g_nDialectLast; ++k) Lbl_dialect[k].SetVisible(true);
  } else {
    if (g_nDialectFirst == 0) return;
    for (int k = g_nDialectFirst; k <= g_nDialectLast; ++k) Lbl_dialect[k].SetVisible(false);
    // Steps back one whole page from the first label shown, for example from 10..11 to 5..9.
    g_nDialectFirst = static_cast<int16_t>(g_nDialectFirst - kDialectsPerPage);
    g_nDialectLast = static_cast<int16_t>(g_nDialectFirst + kDialectsPerPage - 1);
    for (int k = g_nDialectFirst; k <= g_nDialectLast; ++k) Lbl_dialect[k].SetVisible(true);
  }
}

void DialectListWindow::MarkRed(int index) {
  for (int k = 0; k < LabelCount(); ++k) Lbl_dialect[k].SetForeColor(k == index ? kRed : kYellow);
}

void DialectListWindow::Lbl_dialect_Click(int index) {
  MarkRed(index);
  if (frmTiShi && frmTiShi->Visible()) frmTiShi->setFocus();
}

void DialectListWindow::Lbl_dialect_DblClick(int index) {
  const std::optional<uint32_t> code =
      index >= 0 && index < kMaxDialects ? DialectCodeOf(g_asDialectCode[index]) : std::nullopt;
  // A missing or odd code sends nothing: the server would take any number.
  if (code) {
    MessageFrame frame = BuildDialectChat(g_atSeatHand[0].seatBit, *code);
    // The raw flag keeps QueueMessage from packing g_sChatText over the bytes of the dialect
    // frame.
    g_bRawFrame = true;
    services::QueueMessage(frame);
    // The choice is saved 1-based, matching how Form_Load reads default/num.
    if (!g_sDialectIni.isEmpty() && QFileInfo::exists(g_sDialectIni)) {
      table_window::classIniFile ini;
      ini.INIFileName(g_sDialectIni);
      ini.WriteIniKey(QStringLiteral("default"), QStringLiteral("num"), QString::number(index + 1));
    }
  }
  HideDialectList();
}

void DialectListWindow::Lbl_dialect_MouseMove(int index) {
  // Moving within the same label does nothing, so the tip is not hidden and reshown on every move.
  if (index == g_nDialectHover) return;
  DialectTipWindow& tip = DialectTip();
  tip.SetTopMost(true);
  if (tip.Visible()) tip.Hide();
  // The tip's place follows the label's row on its page; row 2 sits 900 scaled units below row 0
  // on any page.
  const int row = index % kDialectsPerPage;
  tip.Move(Left() + 1700 * g_fScaleX, Top() + (350 + 450 * row) * g_fScaleY);
  tip.Show();
  g_nDialectHover = static_cast<int16_t>(index);
}

void DialectListWindow::Form_MouseMove() {
  if (frmTiShi && frmTiShi->Visible()) {
    frmTiShi->Hide();
    g_nDialectHover = -1;
  }
}

void DialectListWindow::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  PopupWindow::mouseMoveEvent(event);
}

// The first call creates and loads the window; later calls reuse it, so dialect.ini is read once.
DialectListWindow& DialectList() {
  if (!FrmDialect) {
    FrmDialect = new DialectListWindow;
    FrmDialect->Form_Load();
  }
  return *FrmDialect;
}

DialectTipWindow& DialectTip() {
  if (!frmTiShi) frmTiShi = new DialectTipWindow;
  return *frmTiShi;
}

void ShowDialectList() { DialectList().Show(); }

void HideDialectList() {
  DialectList().Hide();
  if (frmTiShi && frmTiShi->Visible()) frmTiShi->Hide();
}

// Turns the label red without clearing other labels, unlike MarkRed.
void MarkChosenDialect(int index) {
  DialectListWindow& list = DialectList();
  if (index >= 0 && index < LabelCount()) list.Lbl_dialect[index].SetForeColor(kRed);
}

std::optional<uint32_t> DialectCodeOf(const QString& text) {
  // Takes the leading whole number of the text; a negative value or one above kMaxDialectCode
  // gives no code.
  const std::optional<int32_t> code = LeadingWholeNumber(text.toStdString());
  if (!code || *code < 0 || static_cast<uint32_t>(*code) > kMaxDialectCode) return std::nullopt;
  return static_cast<uint32_t>(*code);
}

}  // namespace settings
