/*
 * Shows ready marks at named seats whose account matches the frame's.
 * ResetTableWhenLeftAndTopReady, also used by OnUserInfo, resets the table whenever seats 1 and 2
 * show marks before a hand is dealt.
 */
#include "dispatch/branches.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_view/table_reset.h"
#include "table_window/main_form.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;

void ResetTableWhenLeftAndTopReady() {
  auto& f = *MainForm;
  if (!f.OK[1].Visible() || !f.OK[2].Visible() || g_bHandDealt) return;
  table_view::ResetTableForNewHand();
  table_view::ResetSeatHands();
  g_bTableReset = true;
}

// Message 23: a user's ready mark, found by the account.
void OnUserReady(MessageFrame& frame) {
  auto& f = *MainForm;
  const QString account =
      QString::fromLatin1(frame.Text(wire::user_ready::kAccount, wire::user_ready::kAccountWidth));
  if (frame[wire::user_ready::kReady] == 1) {
    for (int i = 0; i < kSeatCount; ++i) {
      // Seats without a name caption are skipped, so an account left over from an emptied seat
      // cannot match.
      if (f.Nid[i].Caption().isEmpty() || account != g_atSeatHand[i].account) continue;
      f.OK[i].SetVisible(true);
      f.OK[i].ZOrder(0);
    }
  }
  ResetTableWhenLeftAndTopReady();
}

}  // namespace dispatch
