/*
 * Builds the record windows. ScoreWindow and HeroWindow are borderless, draggable windows filled
 * by a design picture, each with two close pictures. ScoreWindow shows four avatars, four names
 * and eight record lists. HeroWindow keeps its five lists selected and scrolled together; a
 * double-click loads that row's hand into ScoreWindow and brings it forward. InformationWindow is
 * borderless but not draggable and holds nine caption and value label pairs. CreateRecordWindows
 * makes each missing window, and ReplayHandOf needs Score to exist.
 */
#include "settlement/record_windows.h"

#include <QMouseEvent>

#include "platform/guard.h"
#include "platform/screen_place.h"
#include "platform/window_drag.h"
#include "settlement/hand_record.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"

namespace settlement {

// Null until CreateRecordWindows runs.
ScoreWindow* Score = nullptr;
HeroWindow* Hero = nullptr;
InformationWindow* Information = nullptr;

namespace {

constexpr uint32_t kListBack = platform::Rgb(255, 192, 128);

// Adopts element 0, loads and shows elements 1 to count-1, then calls place for every element with
// its index. Element 0's visibility is not set here.
template <typename T>
void MakeArray(QWidget* parent, platform::ControlArray<T>& array, int count,
               const std::function<void(T&, int)>& place) {
  array.Adopt(new T(parent));
  for (int i = 1; i < count; ++i) array.Load(i).SetVisible(true);
  for (int i = 0; i < count; ++i) place(array[i], i);
}

void NameLabel(platform::Label& label) {
  label.SetBackStyle(0);
  label.SetAutoSize(true);
  label.SetFontName(QStringLiteral("宋体"));
  label.SetFontSize(10.5);
  label.SetFontBold(true);
  label.SetForeColor(kNameColour);
}

// The font starts at size 1 because the QFont constructor takes whole points; setPointSizeF then
// allows sizes such as 10.5.
void RecordList(platform::ListBox& list, double points) {
  QFont f(QStringLiteral("宋体"), 1);
  f.setPointSizeF(points);
  f.setBold(true);
  list.Inner()->setFont(f);
  list.SetBackColor(kListBack);
}

// The window's design picture fills it; without one the window keeps its colour.
void Background(QWidget* window, const QString& design) {
  auto* back = new platform::Image(window);
  back->SetPicture(table_window::DesignPictureObject(design));
  back->Move(0, 0);
  back->SetVisible(true);
  back->setAttribute(Qt::WA_TransparentForMouseEvents);  // presses reach the window: the drag
  // The picture goes beneath every sibling, so controls made later draw over it.
  back->lower();
}

void Borderless(QWidget* window, const QString& text, int width, int height) {
  // Qt::Tool makes these tool windows without a system frame.
  window->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
  window->setWindowTitle(text);
  window->setFixedSize(width, height);
  window->setWindowOpacity(table_window::kLayeredOpacity);
}

// The two close pictures over the drawn buttons, with the pointing hand.
void CloseImages(QWidget* window, platform::ControlArray<platform::Image>& images, const QRect (&places)[2],
                 const std::function<void(int)>& click) {
  // Static, so the picture loads once for every window. The system pointing hand is used when it
  // is missing, and the hotspot is at (12, 4).
  static const QImage hand = table_window::DesignPicture(QStringLiteral("HandPointer"));
  MakeArray<platform::Image>(window, images, 2, [&](platform::Image& img, int i) {
    img.Move(places[i].x(), places[i].y(), places[i].width(), places[i].height());
    img.setCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(hand), 12, 4));
    img.Click = [click, i] { click(i); };
  });
}

}  // namespace

RecordWindow::RecordWindow(const QString& text, const QString& design, int width, int height) {
  Borderless(this, text, width, height);
  Background(this, design);
  StartDrag = [this] { platform::StartWindowDrag(*this); };
}

void RecordWindow::Form_MouseDown(int button) {
  if (button == 1 && StartDrag) StartDrag();
}

void RecordWindow::mousePressEvent(QMouseEvent* event) {
  // Left maps to 1, right to 2 and any other button to 4. Only 1 starts a drag.
  const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
  platform::RunGuarded("RecordWindow.MouseDown", [&] { Form_MouseDown(button); });
}

ScoreWindow::ScoreWindow() : RecordWindow(QStringLiteral("战绩板"), QStringLiteral("Score"), 615, 429) {
  // First at (256, 174), on a small screen as near to it as the whole board shows.
  platform::MoveOnScreen(*this, {256, 174}, table_window::MainForm);
  // Left positions of the four seats' avatars and names.
  const double left[] = {8, 168, 318, 472}, idLeft[] = {64, 216, 364, 520};
  const double stateLeft[] = {8, 160, 315, 466, 8, 162, 315, 467};
  MakeArray<platform::Image>(this, Tou, 4, [&](platform::Image& img, int i) {
    img.SetStretch(true);
    img.Move(left[i], 48, 45, 41);
  });
  MakeArray<platform::Label>(this, ID, 4, [&](platform::Label& l, int i) {
    NameLabel(l);
    l.Move(idLeft[i], 72);
  });
  MakeArray<platform::ListBox>(this, State, 8, [&](platform::ListBox& l, int i) {
    RecordList(l, 9);
    // Lists 0 to 3 form the tall upper row; lists 4 to 7 form the shorter lower row.
    if (i < 4)
      l.Move(stateLeft[i], 104, 145, 206);
    else
      l.Move(stateLeft[i], 331, 142, 86);
  });
  // Both rectangles sit at the top right, overlap, and both hide the window.
  const QRect close[2] = {{568, 0, 49, 17}, {592, 0, 25, 25}};
  CloseImages(this, Image1, close, [this](int i) { Image1_Click(i); });
}

void ScoreWindow::Image1_Click(int) { hide(); }

HeroWindow::HeroWindow()
    : RecordWindow(QStringLiteral("英雄榜"), QStringLiteral("Hero"), 659, 385), Num(this) {
  RecordList(Num, 10.5);
  Num.Move(8, 96, 121, 226);
  Num.Click = [this] { Num_Click(); };
  Num.DblClick = [this] { Num_DblClick(); };
  const double left[] = {142, 274, 403, 536}, touLeft[] = {144, 280, 408, 536},
               idLeft[] = {193, 328, 456, 584};
  MakeArray<platform::ListBox>(this, Grade, 4, [&](platform::ListBox& l, int i) {
    RecordList(l, 10.5);
    l.Move(left[i], 96, 115, 226);
    l.Click = [this, i] { Grade_Click(i); };
    l.DblClick = [this, i] { Grade_DblClick(i); };
  });
  MakeArray<platform::Image>(this, Tou, 4, [&](platform::Image& img, int i) {
    img.SetStretch(true);
    img.Move(touLeft[i], 42, 41, 41);
  });
  MakeArray<platform::Label>(this, ID, 4, [&](platform::Label& l, int i) {
    NameLabel(l);
    l.Move(idLeft[i], 64);
  });
  MakeArray<platform::Label>(this, sunScore, 4, [&](platform::Label& l, int i) {
    l.SetBackStyle(0);
    l.SetFontName(QStringLiteral("宋体"));
    l.SetFontSize(12);
    l.SetForeColor(platform::kYellow);
    l.Move(touLeft[i], 344, 113, 33);
  });
  const QRect close[2] = {{616, 0, 41, 17}, {640, 0, 17, 17}};
  CloseImages(this, Image1, close, [this](int i) { Image1_Click(i); });
  for (int i = 0; i < 4; ++i)
    if (Grade[i].ListCount() > 0) Grade[i].SetTopIndex(Grade[i].ListCount() - 1);
}

void HeroWindow::Image1_Click(int) { hide(); }

// Copies the clicked list's selected row and top row to the other four lists, so a row lines up
// across all five.
void HeroWindow::FollowList(const platform::ListBox& clicked) {
  const int row = clicked.ListIndex(), top = clicked.TopIndex();
  std::vector<platform::ListBox*> lists = {&Num};
  for (int i = 0; i < 4; ++i) lists.push_back(&Grade[i]);
  for (platform::ListBox* list : lists) {
    if (list == &clicked) continue;
    list->SetListIndex(row);
    list->SetTopIndex(top);
  }
}

void HeroWindow::Num_Click() { FollowList(Num); }
void HeroWindow::Grade_Click(int index) { FollowList(Grade[index]); }

void HeroWindow::ReplayHandOf(const platform::ListBox& clicked) {
  // A 0-based row gives a 1-based hand: row 0 loads hand 1. An index of -1 gives hand 0, which
  // LoadHandRecord ignores.
  LoadHandRecord(static_cast<int16_t>(clicked.ListIndex() + 1));
  Score->show();
  Score->raise();
}

void HeroWindow::Num_DblClick() { ReplayHandOf(Num); }
void HeroWindow::Grade_DblClick(int index) { ReplayHandOf(Grade[index]); }

InformationWindow::InformationWindow() {
  // Not a RecordWindow, so this window has no drag.
  Borderless(this, QStringLiteral("Form1"), 220, 331);
  setAutoFillBackground(true);
  QPalette pal = palette();
  // Teal shows wherever the design picture does not cover the window.
  pal.setColor(QPalette::Window, QColor(0, 128, 128));
  setPalette(pal);
  Background(this, QStringLiteral("Information"));
  static const char16_t* const kCaptions[] = {u"玩家昵称", u"性    别", u"所 在 地", u"积    分", u"信 用 度",
                                              u"登录次数", u"掉线次数", u"胜场次数", u"败场次数"};
  MakeArray<platform::Label>(this, Caption, 9, [&](platform::Label& l, int i) {
    l.SetBackStyle(0);
    l.SetAutoSize(true);
    l.SetFontName(QStringLiteral("隶书"));
    l.SetFontSize(14.25);
    l.SetFontBold(true);
    l.SetCaption(QString::fromUtf16(kCaptions[i]));
    // Rows are 32 apart from y 40, so the ninth caption sits at y 296. The value labels below use
    // the same rows at x 128.
    l.Move(23, 40 + 32 * i);
  });
  MakeArray<platform::Label>(this, Inf, 9, [&](platform::Label& l, int i) {
    l.SetBackStyle(0);
    l.SetAutoSize(true);
    l.SetFontSize(12);
    l.Move(128, 40 + 32 * i);
  });
}

void CreateRecordWindows() {
  // Each window is created only if missing, so a repeat call keeps the existing ones.
  if (!Score) Score = new ScoreWindow;
  if (!Hero) Hero = new HeroWindow;
  if (!Information) Information = new InformationWindow;
}

}  // namespace settlement
