#pragma once
// A seat's user leaving what the table knows and shows of it.

namespace table_window {

// Empties the seat [0-3] of its user: the account, the user record
// (shared::ClearUserRecord) with its voice number, the head picture Tou and
// the name, gold and level labels Nid, Cash and Level. The seat bit, the
// ready mark, the system lines and the item plug-in are the callers'.
void ClearSeatUser(int seat);

}  // namespace table_window
