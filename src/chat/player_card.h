#pragma once
// The player card Information that a hover over a seated player's head,
// name, gold or level opens beside the seat. This is the card's smallest
// form: nine caption labels and the nine value labels Inf(0..8); the record
// windows give it its full look.
#include "chat/popup_window.h"
#include "platform/control_array.h"
#include "platform/controls.h"

namespace chat {

class PlayerCardWindow : public PopupWindow {
  Q_OBJECT

 public:
  PlayerCardWindow();

  platform::Image Background;
  platform::ControlArray<platform::Label> Caption;  // 0..8: 昵称 .. 输局
  platform::ControlArray<platform::Label> Inf;      // 0..8: the values
};

// The card of this run; null until first used.
extern PlayerCardWindow* Information;
PlayerCardWindow& InformationCard();
void HideInformation();

// The pointer over head seat [0-3] (also its name, gold and level labels):
// opens the card with that seat's record unless a card is open already or
// the seat is empty.
void Tou_MouseMove(int seat);

// A whole number without a decimal part; other values as they are.
QString WholeNumberText(double value);

}  // namespace chat
