/*
 * Sends the own answer to the offered bid and closes the bid: the countdown stops and all four bid
 * buttons are hidden and disabled.
 */
#include "turn/bid_buttons.h"

#include "services/net_rings.h"
#include "shared/client_messages.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

namespace {
constexpr int16_t kDecline = 3;
}

void btnJiaofen_Click(int16_t index) {
  if (!g_bLoggedIn) return;
  g_bMyBid = false;
  MainForm->Number.SetVisible(false);
  MainForm->Time_Img.SetVisible(false);
  g_vWaitClockOn = false;
  // Indexes 0 to 2 all send a bid that takes the offer, and only index 3 declines.
  MessageFrame bid = BuildBid(g_atSeatHand[0].seatBit, index != kDecline);
  services::QueueMessage(bid);
  for (int i = 0; i <= 3; ++i) {
    MainForm->btnJiaofen[i].SetVisible(false);
    MainForm->btnJiaofen[i].SetEnabled(false);
  }
}

}  // namespace turn
