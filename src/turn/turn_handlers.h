#pragma once
// Connecting the turn's handlers to the table window's events.

namespace turn {

// Sets the handlers of the play controls, the bid buttons, the action bar,
// the own card pictures, the table surface, the bomb animation and the keys
// of the table window (start-up).
void InstallTurnHandlers();

}  // namespace turn
