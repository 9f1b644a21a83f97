#pragma once
// The record windows over the table: the score board of one hand, the
// per-hand history and the player card. Borderless, out of the taskbar,
// translucent; their controls are per relative seat. Created once, then only
// hidden and shown, so their contents survive hiding.
#include <QWidget>
#include <functional>

#include "platform/control_array.h"
#include "platform/controls.h"

namespace settlement {

// The colour of a name on the score board (light yellow); a highlighted one is red.
constexpr uint32_t kNameColour = platform::Rgb(255, 255, 128);

// What the score board and the history share: the background, the
// translucency and the drag by the window's own surface.
class RecordWindow : public QWidget {
  Q_OBJECT

 public:
  RecordWindow(const QString& text, const QString& design, int width, int height);
  // A press on the window's own surface: the left button drags the window,
  // the others do nothing.
  void Form_MouseDown(int button);
  // Moves the window with the pointer; tests replace it.
  std::function<void()> StartDrag;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class ScoreWindow : public RecordWindow {
  Q_OBJECT

 public:
  ScoreWindow();
  platform::ControlArray<platform::Image> Tou;      // 0..3 avatars
  platform::ControlArray<platform::Label> ID;       // 0..3 nicknames
  platform::ControlArray<platform::ListBox> State;  // 0..3 scoring lines, 4..7 final lines
  platform::ControlArray<platform::Image> Image1;   // 0, 1 close the window
  void Image1_Click(int index);
};

class HeroWindow : public RecordWindow {
  Q_OBJECT

 public:
  HeroWindow();
  platform::ListBox Num;                             // hand numbers
  platform::ControlArray<platform::ListBox> Grade;   // 0..3 result per hand
  platform::ControlArray<platform::Image> Tou;       // 0..3 avatars
  platform::ControlArray<platform::Label> ID;        // 0..3 nicknames
  platform::ControlArray<platform::Label> sunScore;  // 0..3 running totals
  platform::ControlArray<platform::Image> Image1;    // 0, 1 close the window
  void Image1_Click(int index);
  // A click in Num or Grade(index) gives the other four lists its selected
  // row and top row.
  void Num_Click();
  void Grade_Click(int index);
  // A double-click brings the selected row's hand back into the score board.
  void Num_DblClick();
  void Grade_DblClick(int index);

 private:
  void FollowList(const platform::ListBox& clicked);
  void ReplayHandOf(const platform::ListBox& clicked);
};

// The player card: nine captions and their values Inf(0..8).
class InformationWindow : public QWidget {
  Q_OBJECT

 public:
  InformationWindow();
  platform::ControlArray<platform::Label> Caption;  // 0..8 the captions
  platform::ControlArray<platform::Label> Inf;      // 0..8 the values
};

// The windows of this run (created hidden by the start-up).
extern ScoreWindow* Score;
extern HeroWindow* Hero;
extern InformationWindow* Information;
void CreateRecordWindows();

}  // namespace settlement
