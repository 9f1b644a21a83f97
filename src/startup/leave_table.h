#pragma once
// Every road away from a table ends in these: the leave frame while the
// connection is up, the tear-down back to the no-table state, and the
// server-side end that shows the notice.

namespace startup {

// Tells the server the player leaves (message 16 with action 0, written to
// the socket directly when connected), stops the pump and the keep-alive,
// waits a moment for the frame to leave and disallows reconnects.
void SendLeaveTable();
// Back to the no-table state: socket closed, seats and chat emptied, every
// game flag cleared, the table window minimised.
void TearDownTable();
// The server ended the table: socket closed, the other seats cleared, then
// the notice dialog (its text set by the caller) shown over the table.
void DisconnectAndReset();

// After a table was left: the table display and the seats reset for the next
// one (g_bTableReset cleared, TearDownTable, the seat and table resets).
void ClearLeftTable();
// Minimises the table window and restores the lobby window; with the lobby
// window gone the program ends at once.
void ReturnToLobby();

}  // namespace startup
