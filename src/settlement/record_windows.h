#pragma once
// The record windows over the table: the score board of one hand and the
// per-hand history. Their controls are per relative seat.
#include <QWidget>

#include "platform/control_array.h"
#include "platform/controls.h"

namespace settlement {

class ScoreWindow : public QWidget {
  Q_OBJECT

 public:
  ScoreWindow();
  platform::ControlArray<platform::Image> Tou;      // 0..3 avatars
  platform::ControlArray<platform::Label> ID;       // 0..3 nicknames
  platform::ControlArray<platform::ListBox> State;  // 0..3 scoring lines, 4..7 final lines
};

class HeroWindow : public QWidget {
  Q_OBJECT

 public:
  HeroWindow();
  platform::ListBox Num;                             // hand numbers
  platform::ControlArray<platform::ListBox> Grade;   // 0..3 result per hand
  platform::ControlArray<platform::Image> Tou;       // 0..3 avatars
  platform::ControlArray<platform::Label> ID;        // 0..3 nicknames
  platform::ControlArray<platform::Label> sunScore;  // 0..3 running totals
};

// The windows of this run (created by the start-up, hidden).
extern ScoreWindow* Score;
extern HeroWindow* Hero;
void CreateRecordWindows();

}  // namespace settlement
