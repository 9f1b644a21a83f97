/*
 * Empties one seat of its user after checking that the seat lies in 0..kSeatCount-1. It clears the
 * account, the user record and its voice number, then blanks the head picture and the name, gold
 * and level labels.
 */
#include "table_window/clear_seat_user.h"

#include "shared/table_state.h"
#include "table_window/main_form.h"

namespace table_window {

void ClearSeatUser(int seat) {
  shared::CheckIndex(seat, 0, shared::kSeatCount - 1, "seat");
  auto& f = *MainForm;
  shared::UserInfo& u = shared::g_atUserInfo[seat];
  u.voiceNo.clear();
  shared::ClearUserRecord(u);
  shared::g_atSeatHand[seat].account.clear();
  f.Tou[seat].ClearPicture();
  f.Nid[seat].SetCaption(QString());
  f.Cash[seat].SetCaption(QString());
  f.Level[seat].SetCaption(QString());
}

}  // namespace table_window
