/*
 * OpenReadingChooser closes any earlier chooser, creates a new one, lays it out with Form_Load,
 * captions one label per shown reading and disables the table window. A label click plays that
 * reading through PlayChosenReading and closes the chooser; cancel re-enables the table first. Two
 * shared flags track the hover pictures, and a move over the background or the window resets them.
 * Paging swaps label visibility between indexes 0 to 3 and 4 on, and lbNext's caption records the
 * page.
 */
#include "turn/reading_chooser.h"

#include <QMouseEvent>

#include "services/leave_dialog.h"
#include "shared/table_state.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "turn/chosen_reading.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

QPointer<ReadingChooserWindow> frmSelect;

namespace {

const QString kGif = QStringLiteral("GIF");
const QString kNextPage = QStringLiteral("下一页");
const QString kPreviousPage = QStringLiteral("上一页");

constexpr int16_t kNextGif = 890, kNextHoverGif = 891, kCancelGif = 892, kCancelHoverGif = 893;
constexpr int16_t kPreviousGif = 894, kPreviousHoverGif = 895;

constexpr QSize kFullSize(277, 199);     // 4155 x 2985 twips
constexpr QSize kReducedSize(216, 155);  // 3240 x 2325 twips
constexpr double kRowStep = 1.2;         // rows of labels, in label heights
constexpr uint32_t kGreyBgr = 0x808080;

// With ten readings only nine labels are captioned and shown.
int ShownReadings() { return g_nReadingCount < kChooserLabels ? g_nReadingCount : kChooserLabels; }

bool OnFirstPage(const ReadingChooserWindow& w) { return w.lbNext.Caption() == kNextPage; }

void ShowLabels(ReadingChooserWindow& w, int from, int to, bool on) {
  for (int k = from; k <= to; ++k) {
    w.lbSelect[k].SetEnabled(on);
    w.lbSelect[k].SetVisible(on);
  }
}

}  // namespace

ReadingChooserWindow::ReadingChooserWindow()
    : QWidget(nullptr),
      Background(this),
      Pic1(this),
      imgnext(this),
      imgCancel(this),
      lbNext(this),
      lbCancel(this) {
  // A window of its own, which the table window owns as it owns every window
  // it shows (so it stays in front): the table is disabled while the chooser
  // is open, and a child widget of the table would be too.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("Form1"));
  setFixedSize(kFullSize);
  // The chooser has no Qt parent. Deleting it with the table window keeps it from outliving the
  // table and also clears frmSelect through the QPointer.
  if (MainForm) connect(MainForm, &QObject::destroyed, this, [this] { delete this; });

  Background.Move(0, 0, kFullSize.width(), kFullSize.height());
  Background.SetPicture(table_window::DesignPictureObject(QStringLiteral("frmSelect")));
  Background.setMouseTracking(true);
  Background.MouseMove = [this](int, int, double, double) { Form_MouseMove(); };
  Pic1.SetPicture(table_window::DesignPictureObject(QStringLiteral("frmSelect.Pic1")));
  Pic1.SetVisible(false);

  // Only label 0 is built here; Form_Load loads labels 1 to 8 and sets their place and state.
  auto* label = new platform::Label(this);
  lbSelect.Adopt(label);
  label->Move(16, 40, 245, 24);
  label->SetBackStyle(1);
  label->SetBackColor(kGreyBgr);
  label->SetForeColor(platform::kWhite);
  label->SetFontName(QStringLiteral("隶书"));
  label->SetFontSize(14.25);
  label->SetAlignment(platform::Label::vbCenter);
  label->SetBorderStyle(1);
  label->setCursor(Qt::PointingHandCursor);
  label->SetEnabled(false);
  label->SetVisible(false);
  lbSelect.Click = [this](int index) { lbSelect_Click(static_cast<int16_t>(index)); };

  imgnext.Move(48, 152, 73, 27);
  imgCancel.Move(160, 152, 73, 27);
  table_window::LoadGifResourceInto(kNextGif, kGif, imgnext);
  table_window::LoadGifResourceInto(kCancelGif, kGif, imgCancel);
  for (platform::Image* img : {&imgnext, &imgCancel}) {
    img->setMouseTracking(true);
    img->setCursor(Qt::PointingHandCursor);
  }
  imgnext.MouseMove = [this](int, int, double, double) { imgnext_MouseMove(); };
  imgCancel.MouseMove = [this](int, int, double, double) { imgCancel_MouseMove(); };
  imgnext.Click = [this] { imgnext_Click(); };
  imgCancel.Click = [this] { imgCancel_Click(); };

  lbNext.Move(56, 160, 65, 19);
  lbNext.SetCaption(kNextPage);
  lbCancel.Move(168, 160, 64, 19);
  lbCancel.SetCaption(QStringLiteral("取 消"));
  for (platform::Label* l : {&lbNext, &lbCancel}) {
    l->SetVisible(false);
    l->SetEnabled(false);
  }
  setMouseTracking(true);
}

void ReadingChooserWindow::Form_Load() {
  const double sx = g_fScaleX, sy = g_fScaleY;
  platform::Label& first = lbSelect[0];
  // Example at sx 0.8: label 0 moves from (16, 40) to (10.4, 29.6) and becomes 198 px wide. Later
  // labels take their left from label 0.
  if (sx < 1.0) {
    setFixedSize(kReducedSize);
    Background.Move(0, 0, kReducedSize.width(), kReducedSize.height());
    Background.ClearPicture();
    Background.SetPicture(Pic1.PictureObject());
    first.Move(first.Left() - 7 * sx, first.Top() - 13 * sx, first.Width() * sx + 2, first.Height() * sy + 1);
    imgnext.Move(30 * sx, 155 * sy);
    imgCancel.Move(150 * sx, 155 * sy);
  }
  if (MainForm) services::CentreOverTable(this);
  for (int k = 1; k < kChooserLabels; ++k) {
    if (!lbSelect.Exists(k)) lbSelect.Load(k);
    platform::Label& l = lbSelect[k];
    l.SetEnabled(false);
    l.SetVisible(false);
    // At full scale the step is 28.8 px, so the first page sits at 40, 68.8, 97.6 and 126.4. Label
    // 4 starts at 40, or at 11.2 when nine readings are shown.
    l.SetLeft(lbSelect[k - 1].Left());
    // A full second page starts a row higher, clear of the page and cancel
    // pictures; a tenth reading is not offered, so ten fill it as nine do.
    if (k == kFirstPageLabels)
      l.SetTop(first.Top() - (ShownReadings() == kChooserLabels ? kRowStep * l.Height() : 0));
    else
      l.SetTop(lbSelect[k - 1].Top() + kRowStep * l.Height());
  }
  imgnext.SetVisible(g_nReadingCount > 3);
}

void ReadingChooserWindow::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  // Moves over the window clear the hover pictures just as moves over the background do, and the
  // base handler still runs.
  QWidget::mouseMoveEvent(event);
}

void ReadingChooserWindow::Form_MouseMove() {
  // Leaving a picture shows up as a move elsewhere: each set hover flag is cleared and its normal
  // picture restored, and the page picture matches the current page.
  if (g_bSelectNextHover) {
    g_bSelectNextHover = false;
    table_window::LoadGifResourceInto(OnFirstPage(*this) ? kNextGif : kPreviousGif, kGif, imgnext);
  }
  if (g_bSelectCancelHover) {
    g_bSelectCancelHover = false;
    table_window::LoadGifResourceInto(kCancelGif, kGif, imgCancel);
  }
}

void ReadingChooserWindow::imgnext_MouseMove() {
  if (g_bSelectNextHover) return;
  g_bSelectNextHover = true;
  table_window::LoadGifResourceInto(OnFirstPage(*this) ? kNextHoverGif : kPreviousHoverGif, kGif, imgnext);
}

void ReadingChooserWindow::imgCancel_MouseMove() {
  if (g_bSelectCancelHover) return;
  g_bSelectCancelHover = true;
  table_window::LoadGifResourceInto(kCancelHoverGif, kGif, imgCancel);
}

// With six readings, the second page shows labels 4 and 5.
void ReadingChooserWindow::imgnext_Click() {
  const int last = ShownReadings() - 1;
  if (OnFirstPage(*this)) {
    lbNext.SetCaption(kPreviousPage);
    table_window::LoadGifResourceInto(kPreviousGif, kGif, imgnext);
    ShowLabels(*this, 0, kFirstPageLabels - 1, false);
    ShowLabels(*this, kFirstPageLabels, last, true);
  } else {
    lbNext.SetCaption(kNextPage);
    table_window::LoadGifResourceInto(kNextGif, kGif, imgnext);
    ShowLabels(*this, kFirstPageLabels, last, false);
    ShowLabels(*this, 0, kFirstPageLabels - 1, true);
  }
}

void ReadingChooserWindow::imgCancel_Click() {
  // Cancel undoes the disabling done by OpenReadingChooser; the label path closes without
  // re-enabling the table here.
  if (MainForm && !MainForm->isEnabled()) MainForm->setEnabled(true);
  UnloadReadingChooser();
}

void ReadingChooserWindow::lbSelect_Click(int16_t index) {
  // One pick only: a second click in the bomb effect's wait finds the labels off.
  for (int k = 0; k < kChooserLabels; ++k)
    if (lbSelect.Exists(k)) lbSelect[k].SetEnabled(false);
  PlayChosenReading(index);
  UnloadReadingChooser();
}

QString ReadingCaption(const PlayReading& reading, int n) {
  // Example: n 2 with ranks kLowestRank and kLowestRank + 1 in the first two card rows gives "34";
  // n is also capped at kCardRows.
  static const char* const kRankText[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  QString caption;
  for (int j = 0; j < n && j < PlayReading::kCardRows; ++j) {
    const int rank = reading.rows[PlayReading::kFirstCardRow + j];
    if (rank >= kLowestRank && rank <= kHighestRank) caption += QLatin1String(kRankText[rank - kLowestRank]);
  }
  return caption;
}

void OpenReadingChooser(int n) {
  // Any open chooser is closed first, so frmSelect names only the newly shown one.
  UnloadReadingChooser();
  frmSelect = new ReadingChooserWindow;
  ReadingChooserWindow& w = *frmSelect;
  w.Form_Load();
  for (int r = 0; r < ShownReadings(); ++r) {
    w.lbSelect[r].SetCaption(ReadingCaption(g_anReadings[r], n));
    // Every shown reading gets its caption, but only the first four labels are turned on;
    // imgnext_Click turns on the rest.
    if (r < kFirstPageLabels) {
      w.lbSelect[r].SetEnabled(true);
      w.lbSelect[r].SetVisible(true);
    }
  }
  w.lbNext.SetEnabled(g_nReadingCount > 3);
  if (MainForm) MainForm->setEnabled(false);
  w.show();
  w.raise();
  w.activateWindow();
}

void UnloadReadingChooser() {
  if (!frmSelect) return;
  ReadingChooserWindow* w = frmSelect;
  // frmSelect is cleared before the deferred delete, so a following OpenReadingChooser sees no
  // chooser while the old one is still alive.
  frmSelect = nullptr;
  // Later: the pick that closes it runs inside the click of one of its labels.
  w->hide();
  w->deleteLater();
}

}  // namespace turn
