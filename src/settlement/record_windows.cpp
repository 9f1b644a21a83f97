#include "settlement/record_windows.h"

namespace settlement {

ScoreWindow* Score = nullptr;
HeroWindow* Hero = nullptr;

namespace {

constexpr uint32_t kLightYellow = 0x80FFFF;  // (255, 255, 128)
constexpr uint32_t kListBack = 0x80C0FF;     // (255, 192, 128)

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
  label.SetForeColor(kLightYellow);
}

void RecordList(platform::ListBox& list, double points) {
  QFont f(QStringLiteral("宋体"), 1);
  f.setPointSizeF(points);
  f.setBold(true);
  list.Inner()->setFont(f);
  list.SetBackColor(kListBack);
}

void Borderless(QWidget* window, const QString& text, int width, int height) {
  window->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
  window->setWindowTitle(text);
  window->resize(width, height);
}

}  // namespace

ScoreWindow::ScoreWindow() {
  Borderless(this, QStringLiteral("战绩板"), 615, 429);
  move(256, 174);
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
    if (i < 4)
      l.Move(stateLeft[i], 104, 145, 206);
    else
      l.Move(stateLeft[i], 331, 142, 86);
  });
}

HeroWindow::HeroWindow() : Num(this) {
  Borderless(this, QStringLiteral("英雄榜"), 659, 385);
  RecordList(Num, 10.5);
  Num.Move(8, 96, 121, 226);
  const double left[] = {142, 274, 403, 536}, touLeft[] = {144, 280, 408, 536},
               idLeft[] = {193, 328, 456, 584};
  MakeArray<platform::ListBox>(this, Grade, 4, [&](platform::ListBox& l, int i) {
    RecordList(l, 10.5);
    l.Move(left[i], 96, 115, 226);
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
    l.SetForeColor(0x00FFFF);  // (255, 255, 0)
    l.Move(touLeft[i], 344, 113, 33);
  });
}

void CreateRecordWindows() {
  if (!Score) Score = new ScoreWindow;
  if (!Hero) Hero = new HeroWindow;
}

}  // namespace settlement
